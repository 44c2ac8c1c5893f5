/*
 * Builds clip names from a direction and chains the opening clip of the attack to its loop; the
 * loop then runs until something else takes the track.
 */
#include "units/anim/AnimComp_EliteSnow.h"

namespace GameLogic {

const char* AnimComp_EliteSnow::DirectionLetter(EDirection direction) {
    switch (direction) {
        case EDirection::Left: return "L";
        case EDirection::Right: return "R";
        case EDirection::Up: return "U";
        case EDirection::Down: return "D";
        case EDirection::None: break;
    }
    return "N";
}

void AnimComp_EliteSnow::PlayAttack(EDirection direction, AnimCallback onStartAttack) {
    const std::string x = DirectionLetter(direction);
    // Facing up gives "attack_1_U" then "attack_2_U"; without an entry for the first, no loop is
    // queued.
    if (Play("attack_1_" + x, false, Then(std::move(onStartAttack)))) Queue("attack_2_" + x, true);
}

void AnimComp_EliteSnow::PlayAttackComplete(AnimCallback onComplete) { PlayOnce("attack_3", std::move(onComplete)); }

}  // namespace GameLogic
