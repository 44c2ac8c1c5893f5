#pragma once
// The skeletal wrapper of pieces with an idle cycler (IdleAnimRandom on the object or below it):
// PlayIdle hands over to the cycler, and anything else the wrapper plays stops it first. Without a
// cycler it behaves as the skeletal wrapper. Reset stops the cycler too, so a released piece's
// object is left without the wrapper's idle cycle running.
#include "units/anim/AnimComp_Skeletal.h"
#include "units/anim/IdleAnimRandom.h"

namespace GameLogic {

class AnimComp_RandomIdle : public AnimComp_Skeletal {
public:
    explicit AnimComp_RandomIdle(engine::GameObject* gameObject);

    void Reset() override;
    void PlayIdle() override;

    IdleAnimRandom* GetIdleRandom() const { return _idleRandom.Get(); }

protected:
    AnimComp_RandomIdle(engine::GameObject* gameObject, DeferInit d) : AnimComp_Skeletal(gameObject, d) {}
    void InitAnimationComponent() override;
    void BeforePlay(const std::string& name) override;

    engine::Ref<IdleAnimRandom> _idleRandom;
};

}  // namespace GameLogic
