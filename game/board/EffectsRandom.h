#pragma once
// The random numbers of what only shows (camera shakes, hit debris): a stream of its own, seeded
// by --seed with the others, so no effect ever changes a roll that decides play.
#include <cstdint>

#include "framework/helpers/GameRandom.h"

namespace GameLogic {

GameRandom& EffectsRandom();
void SeedEffectsRandom(uint32_t seed);

}  // namespace GameLogic
