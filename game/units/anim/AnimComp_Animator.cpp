/*
 * Forwards animation names to an animator that is looked up once, at construction.
 */
#include "units/anim/AnimComp_Animator.h"

namespace GameLogic {

AnimComp_Animator::AnimComp_Animator(engine::GameObject* gameObject) : AnimComp_Animator(gameObject, DeferInit{}) {
    InitAnimationComponent();
}

void AnimComp_Animator::InitAnimationComponent() {
    engine::GameObject* obj = _gameObject.Get();
    // A null object or a missing animator leaves the reference empty, which Play tests on each
    // call.
    _animator = obj ? obj->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

void AnimComp_Animator::Play(const std::string& name, bool /*loop*/) {
    if (engine::Animator* animator = _animator.Get()) animator->Play(name);
}

void AnimComp_Animator::PlayOnce(const std::string& /*name*/, AnimCallback /*onComplete*/) {}

}  // namespace GameLogic
