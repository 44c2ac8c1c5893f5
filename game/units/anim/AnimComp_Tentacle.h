#pragma once
// A vine segment's wrapper: attacks and angry poses by name. PlayAttack(name): the hit callback
// waits for the "attack" event (one call), onComplete at the end; PlayAngry(name) loops it.
#include "units/anim/AnimComp_Skeletal.h"

namespace GameLogic {

class AnimComp_Tentacle : public AnimComp_Skeletal {
public:
    explicit AnimComp_Tentacle(engine::GameObject* gameObject) : AnimComp_Skeletal(gameObject, DeferInit{}) { InitAnimationComponent(); }

    using AnimComp_Skeletal::PlayAngry;
    using AnimComp_Skeletal::PlayAttack;
    void PlayAttack(const std::string& name, AnimCallback onAttack, AnimCallback onComplete) {
        _onAttack = std::move(onAttack);
        PlayOnce(name, std::move(onComplete));
    }
    void PlayAngry(const std::string& name) { Play(name, true); }

protected:
    AnimComp_Tentacle(engine::GameObject* gameObject, DeferInit d) : AnimComp_Skeletal(gameObject, d) {}
};

}  // namespace GameLogic
