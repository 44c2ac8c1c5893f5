#pragma once
// A seedable pseudo-random generator with the drawing operations the game uses: the helpers'
// shared generator, the level's seeded generator and the effect simulators' own generators are
// each one of these.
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
    int32_t Next(int32_t minInclusive, int32_t maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        std::uniform_int_distribution<int64_t> d(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
        return static_cast<int32_t>(d(engine_));
    }
    // Real number in [0, 1).
    double NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937 engine_;
};
