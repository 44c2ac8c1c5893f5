#pragma once
// A seedable pseudo-random generator with the drawing operations the game uses: the helpers'
// shared generator, the level's seeded generator and the effect simulators' own generators are
// each one of these.
//
// The engine is std::mt19937, whose output the language fixes for every seed. The standard
// distributions are not fixed (each library maps the engine's words its own way), so the draws are
// mapped here with our own arithmetic: a seed gives the same numbers on every toolchain, which
// keeps pinned boards (a seeded level's first fill) the same everywhere.
#include <cstdint>
#include <random>

class GameRandom {
public:
    explicit GameRandom(int32_t seed) : engine_(static_cast<uint32_t>(seed)) {}

    // Whole number in [0, 2147483647).
    int32_t Next() { return Next(0, INT32_MAX); }
    // Whole number in [0, maxExclusive); 0 when maxExclusive <= 0.
    int32_t Next(int32_t maxExclusive) { return Next(0, maxExclusive); }
    // Whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    // Unbiased: a 32-bit word times the range, keeping the high half, and drawing again in the
    // rare case the low half falls in the short band that would favour some results.
    int32_t Next(int32_t minInclusive, int32_t maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);  // 1 .. 2^32-1
        uint64_t product = Word() * range;
        if ((product & 0xFFFFFFFFu) < range) {
            const uint64_t threshold = (0x100000000ull - range) % range;
            while ((product & 0xFFFFFFFFu) < threshold) product = Word() * range;
        }
        return static_cast<int32_t>(minInclusive + static_cast<int64_t>(product >> 32));
    }
    // Real number in [0, 1): 53 random bits from two words.
    double NextDouble() {
        const uint64_t high = Word() >> 5;  // 27 bits
        const uint64_t low = Word() >> 6;   // 26 bits
        return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
    }

private:
    uint64_t Word() { return static_cast<uint64_t>(engine_()); }

    std::mt19937 engine_;
};
