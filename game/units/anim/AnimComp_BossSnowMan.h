#pragma once
// The snowman door boss's wrapper: no scare pose; angry is "angry1" once, then "angry2" looped.
#include "units/anim/AnimComp_RandomIdle.h"

namespace GameLogic {

class AnimComp_BossSnowMan : public AnimComp_RandomIdle {
public:
    static constexpr const char* kAngryStart = "angry1";
    static constexpr const char* kAngryLoop = "angry2";

    explicit AnimComp_BossSnowMan(engine::GameObject* gameObject) : AnimComp_RandomIdle(gameObject, DeferInit{}) {
        InitAnimationComponent();
    }

    void PlayScare() override {}
    void PlayAngry() override;
    engine::GameObject* GetSkeletalObj() const { return SkeletalObject(); }

protected:
    AnimComp_BossSnowMan(engine::GameObject* gameObject, DeferInit d) : AnimComp_RandomIdle(gameObject, d) {}
};

}  // namespace GameLogic
