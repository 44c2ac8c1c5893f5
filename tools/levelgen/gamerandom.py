"""The game's seeded generator (game/framework/helpers/GameRandom.h) in Python, draw for draw:
std::mt19937 words mapped by the same arithmetic, so the layout script can foresee a fill."""


class GameRandom:
    def __init__(self, seed):
        self._mt = [0] * 624
        self._mt[0] = seed & 0xFFFFFFFF
        for i in range(1, 624):
            prev = self._mt[i - 1]
            self._mt[i] = (1812433253 * (prev ^ (prev >> 30)) + i) & 0xFFFFFFFF
        self._index = 624

    def word(self):
        mt = self._mt
        if self._index >= 624:
            for i in range(624):
                y = (mt[i] & 0x80000000) | (mt[(i + 1) % 624] & 0x7FFFFFFF)
                mt[i] = mt[(i + 397) % 624] ^ (y >> 1) ^ (0x9908B0DF if y & 1 else 0)
            self._index = 0
        y = mt[self._index]
        self._index += 1
        y ^= y >> 11
        y ^= (y << 7) & 0x9D2C5680
        y ^= (y << 15) & 0xEFC60000
        y ^= y >> 18
        return y

    def next(self, lo, hi):
        if hi <= lo:
            return lo
        rng = hi - lo
        product = self.word() * rng
        if (product & 0xFFFFFFFF) < rng:
            threshold = (0x100000000 - rng) % rng
            while (product & 0xFFFFFFFF) < threshold:
                product = self.word() * rng
        return lo + (product >> 32)

    def next_double(self):
        high = self.word() >> 5
        low = self.word() >> 6
        return ((high << 26) | low) / 9007199254740992.0
