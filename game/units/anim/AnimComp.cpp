/*
 * Supplies the wrappers' default actions by reducing each one to Play or PlayOnce, which the
 * concrete kinds implement.
 */
#include "units/anim/AnimComp.h"

#include "Config/Const.h"

namespace GameLogic {

AnimComp::AnimComp(engine::GameObject* gameObject, DeferInit)
    : _gameObject(gameObject), _transform(gameObject ? gameObject->GetTransform() : nullptr) {}

void AnimComp::Reset() { life_.Release(); }

void AnimComp::PlayBeAttack(AnimCallback onComplete) { PlayOnce(Const::AnimName::BeAttack, std::move(onComplete)); }

void AnimComp::PlayAttack(AnimCallback onAttack, AnimCallback onComplete) {
    Play(Const::AnimName::Attack, false);
    // No hit moment is awaited: both callbacks run before PlayAttack returns, the hit first, so a
    // caller must be ready for them inside its own call.
    Call(onAttack);
    Call(onComplete);
}

void AnimComp::PlayIdle() { Play(Const::AnimName::Idle, true); }
void AnimComp::PlayScare() { Play(Const::AnimName::Scare, true); }
void AnimComp::PlayFall() { Play(Const::AnimName::Fall, true); }
void AnimComp::PlayAngry() { Play(Const::AnimName::Angry, true); }

}  // namespace GameLogic
