#pragma once
// The main-line guide's input lock: a full-screen touch catcher shown for 0.5 s (game time) after
// every shown step, so the touch that brought the step up cannot also act on it. Once the game
// time passes CloseTime the lock hides itself (checked every frame while it is shown).
#include "engine/core/Component.h"

class GuideLockDelay : public engine::Component {
public:
    static constexpr float kLockSeconds = 0.5f;

    float CloseTime = 0.5f;  // game time (seconds) at which the lock lifts

    // The lock shows until kLockSeconds from now.
    void SetCloseTime();

    std::string TypeName() const override { return "GuideLockDelay"; }
    ENGINE_CLONEABLE(GuideLockDelay)
    GuideLockDelay() = default;

protected:
    GuideLockDelay(const GuideLockDelay&) = default;
    void Update() override;
};
