/*
 * Routes idling to the cycler when there is one and silences it before other clips take the track,
 * so its completion can't put an idle clip over them.
 */
#include "units/anim/AnimComp_RandomIdle.h"

#include "Config/Const.h"

namespace GameLogic {

AnimComp_RandomIdle::AnimComp_RandomIdle(engine::GameObject* gameObject) : AnimComp_RandomIdle(gameObject, DeferInit{}) {
    InitAnimationComponent();
}

void AnimComp_RandomIdle::InitAnimationComponent() {
    AnimComp_Skeletal::InitAnimationComponent();
    engine::GameObject* obj = _gameObject.Get();
    _idleRandom = obj ? obj->GetComponentInChildren<IdleAnimRandom>(true) : nullptr;
}

void AnimComp_RandomIdle::BeforePlay(const std::string& name) {
    if (IdleAnimRandom* idle = _idleRandom.Get(); idle && name != Const::AnimName::Idle) idle->StopIdle();
}

void AnimComp_RandomIdle::PlayIdle() {
    // The cycler sets the track itself, without BeforePlay, and so does not stop itself.
    if (IdleAnimRandom* idle = _idleRandom.Get()) idle->PlayIdle();
    else Play(Const::AnimName::Idle, true);
}

void AnimComp_RandomIdle::Reset() {
    // The cycler's completion lives under the cycler's own lifetime, so it is stopped explicitly.
    if (IdleAnimRandom* idle = _idleRandom.Get()) idle->StopIdle();
    AnimComp_Skeletal::Reset();
}

}  // namespace GameLogic
