#pragma once
// The engine's shared random generator. Game code that the design says draws from "the engine's
// random numbers" uses this one; it is seedable so runs can be replayed.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // Whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Real number in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Real number in [0, 1].
    static float Value();
    static void InitState(uint32_t seed);

private:
    static std::mt19937& Engine();
};

}  // namespace engine
