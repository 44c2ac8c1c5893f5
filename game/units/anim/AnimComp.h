#pragma once
// A board piece's animation wrapper over its scene object: plays named animations and reports the
// hit moment and the end of an animation through callbacks. Each piece kind picks its wrapper kind
// (NewAnimComp); the piece owns the wrapper (unique_ptr) and calls Reset when it is released.
//
// Owners: every callback, listener and timer a wrapper registers belongs to the wrapper's own
// lifetime token. Reset releases the token and the destructor ends it, so nothing a wrapper
// started runs after either; callbacks handed in by the piece are only ever called from those
// registrations.
//
// Binding: the constructor finds the back-end component (InitAnimationComponent). A C++ base
// constructor cannot reach an override, so each kind has a public constructor that binds and a
// protected one taking DeferInit for the kinds built on it; the most derived constructor calls
// InitAnimationComponent once, which then runs the most derived override.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace GameLogic {

// A callback handed to a wrapper; an empty one is skipped.
using AnimCallback = std::function<void()>;

class AnimComp {
public:
    virtual ~AnimComp() = default;
    AnimComp(const AnimComp&) = delete;
    AnimComp& operator=(const AnimComp&) = delete;

    engine::GameObject* GameObj() const { return _gameObject.Get(); }
    engine::Transform* Trans() const { return _transform.Get(); }

    // Virtual operations in the order the pieces rely on.
    // Ends what the wrapper registered; the base only releases its lifetime token.
    virtual void Reset();
    virtual void Play(const std::string& name, bool loop) = 0;
    virtual void PlayOnce(const std::string& name, AnimCallback onComplete) = 0;
    // PlayOnce("injured", onComplete).
    virtual void PlayBeAttack(AnimCallback onComplete);
    // Play("attack", false), then onAttack and onComplete at once.
    virtual void PlayAttack(AnimCallback onAttack, AnimCallback onComplete);
    virtual void PlayIdle();   // "idle" looped
    virtual void PlayScare();  // "chosen" looped
    virtual void PlayFall();   // "fall" looped
    virtual void PlayAngry();  // "angry" looped

protected:
    struct DeferInit {};
    AnimComp(engine::GameObject* gameObject, DeferInit);

    // Finds the back-end component; see "Binding" above.
    virtual void InitAnimationComponent() = 0;

    static void Call(const AnimCallback& callback) {
        if (callback) callback();
    }
    // The owner of this wrapper's registrations (see the header comment).
    engine::LifetimeRef Owner() const { return life_.Life(); }

    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::Transform> _transform;

private:
    engine::Lifetime life_;
};

}  // namespace GameLogic
