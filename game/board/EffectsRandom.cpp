/*
 * Keeps one shared random stream for visual effects, seeded with 0 until SeedEffectsRandom is
 * called.
 */
#include "board/EffectsRandom.h"

#include <memory>

namespace GameLogic {
namespace {
std::unique_ptr<GameRandom>& Stream() {
    static std::unique_ptr<GameRandom> stream = std::make_unique<GameRandom>(0);
    return stream;
}
}  // namespace

GameRandom& EffectsRandom() { return *Stream(); }

// Replaces the generator object, so do not keep a reference from EffectsRandom() across this call.
void SeedEffectsRandom(uint32_t seed) { Stream() = std::make_unique<GameRandom>(static_cast<int32_t>(seed)); }

}  // namespace GameLogic
