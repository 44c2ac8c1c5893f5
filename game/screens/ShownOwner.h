#pragma once
// One owner for what a screen registers while it is shown (bus listeners, timers, tweens): take
// ShownLife() when registering, call EndShown() at the close (and at the start of a show, so a
// show while shown does not register twice). When the screen base carries such an owner itself,
// this member goes and the screen's ShownLife() is the base's.
#include "engine/core/Ref.h"

class ShownOwner {
public:
    engine::LifetimeRef ShownLife() const { return life_.Life(); }
    void EndShown() { life_.Release(); }

private:
    engine::Lifetime life_;
};
