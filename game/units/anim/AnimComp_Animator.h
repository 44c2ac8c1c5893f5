#pragma once
// The wrapper of simple pieces (blocks, chests, the door, dropped materials) over the first
// state-machine animator on the object or below it. Play goes to the animator state of that name
// (looping belongs to the state, so the loop flag is not used). PlayOnce does nothing and never
// calls back: PlayBeAttack on these pieces never completes. Without an animator Play is ignored.
#include "engine/anim/Animator.h"
#include "units/anim/AnimComp.h"

namespace GameLogic {

class AnimComp_Animator : public AnimComp {
public:
    explicit AnimComp_Animator(engine::GameObject* gameObject);

    void Play(const std::string& name, bool loop) override;
    void PlayOnce(const std::string& name, AnimCallback onComplete) override;

    engine::Animator* GetAnimator() const { return _animator.Get(); }

protected:
    AnimComp_Animator(engine::GameObject* gameObject, DeferInit d) : AnimComp(gameObject, d) {}
    void InitAnimationComponent() override;

    engine::Ref<engine::Animator> _animator;
};

}  // namespace GameLogic
