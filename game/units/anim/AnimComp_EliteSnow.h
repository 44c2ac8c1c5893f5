#pragma once
// The snow elite's wrapper: a three-part directed attack. PlayAttack(direction) plays
// "attack_1_X" once (X the first letter of the direction's name: N, L, R, U, D), calls
// onStartAttack at its end and goes on with "attack_2_X" looped; PlayAttackComplete plays
// "attack_3" once and then calls onComplete.
#include "board/BoardEnums.h"
#include "units/anim/AnimComp_RandomIdle.h"

namespace GameLogic {

class AnimComp_EliteSnow : public AnimComp_RandomIdle {
public:
    explicit AnimComp_EliteSnow(engine::GameObject* gameObject) : AnimComp_RandomIdle(gameObject, DeferInit{}) {
        InitAnimationComponent();
    }

    using AnimComp_RandomIdle::PlayAttack;
    void PlayAttack(EDirection direction, AnimCallback onStartAttack);
    void PlayAttackComplete(AnimCallback onComplete);

    // "N", "L", "R", "U" or "D"; "N" for a value outside the enum.
    static const char* DirectionLetter(EDirection direction);

protected:
    AnimComp_EliteSnow(engine::GameObject* gameObject, DeferInit d) : AnimComp_RandomIdle(gameObject, d) {}
};

}  // namespace GameLogic
