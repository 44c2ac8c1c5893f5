#pragma once
// What callers keep of a tween: a generation-checked handle. Every call on a handle whose tween
// has finished, was killed or whose manager is gone does nothing, so a stale handle is safe.
// The setters return the handle for chaining:
//   Tween::LocalMove(t, to, 0.3f).SetEase(Ease::OutSine).SetDelay(0.1f).OnComplete(done);
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"

namespace engine {

class TweenManager;

class TweenHandle {
public:
    TweenHandle() = default;

    // Still running or waiting for its delay.
    bool IsActive() const { return Resolve() != nullptr; }

    TweenHandle& SetEase(Ease ease);
    // A keyframed curve as the ease: the curve's value at (progress x its last key's time). The
    // curve is copied.
    TweenHandle& SetEase(const AnimationCurve& curve);
    // Seconds of game time before the tween starts and reads its start value. Only before it started.
    TweenHandle& SetDelay(float seconds);
    // Number of loops (-1: endless; 0 counts as 1). Only before it started.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value. Only before it started.
    TweenHandle& SetRelative(bool relative = true);
    // A second owner: the tween stops silently when it goes away (use it when the callbacks
    // belong to something other than the animated target).
    TweenHandle& SetLink(LifetimeRef owner);
    // Runs once when the last loop ends (or on Kill(true)); cleared before it runs, so it may
    // start a new tween on the same target. Never runs once the target or link is gone.
    TweenHandle& OnComplete(std::function<void()> callback);
    // Runs at the end of every loop, the last one included (before OnComplete).
    TweenHandle& OnStepComplete(std::function<void()> callback);

    // Stops the tween. With `complete`, first sets the final value and runs OnComplete.
    void Kill(bool complete = false);
    // Forgets the tween (it keeps running).
    void Reset() { *this = TweenHandle(); }

private:
    friend class TweenManager;
    TweenHandle(TweenManager* manager, LifetimeRef managerLife, uint32_t index, uint32_t generation)
        : manager_(manager), managerLife_(managerLife), index_(index), generation_(generation) {}
    Tweener* Resolve() const;

    TweenManager* manager_ = nullptr;
    LifetimeRef managerLife_;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
