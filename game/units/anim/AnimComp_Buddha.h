#pragma once
// The statue door boss's wrapper: no scare pose; PlayDie is the skeletal one ("dead" once, then
// its completion).
#include "units/anim/AnimComp_RandomIdle.h"

namespace GameLogic {

class AnimComp_Buddha : public AnimComp_RandomIdle {
public:
    explicit AnimComp_Buddha(engine::GameObject* gameObject) : AnimComp_RandomIdle(gameObject, DeferInit{}) { InitAnimationComponent(); }

    void PlayScare() override {}
    engine::GameObject* GetSkeletalObj() const { return SkeletalObject(); }

protected:
    AnimComp_Buddha(engine::GameObject* gameObject, DeferInit d) : AnimComp_RandomIdle(gameObject, d) {}
};

}  // namespace GameLogic
