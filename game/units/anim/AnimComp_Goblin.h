#pragma once
// The goblins' wrapper: the random-idle wrapper as it is (one hit per attack, idle cycling).
#include "units/anim/AnimComp_RandomIdle.h"

namespace GameLogic {

class AnimComp_Goblin : public AnimComp_RandomIdle {
public:
    explicit AnimComp_Goblin(engine::GameObject* gameObject) : AnimComp_RandomIdle(gameObject, DeferInit{}) { InitAnimationComponent(); }

protected:
    AnimComp_Goblin(engine::GameObject* gameObject, DeferInit d) : AnimComp_RandomIdle(gameObject, d) {}
};

}  // namespace GameLogic
