#pragma once
// One running tween: its timing (delay, duration, loops), its ease and its callbacks. What it
// animates is up to the derived class, which reads its start values when the delay is over
// (Startup) and applies the eased progress of the current loop (Apply). Tweeners live inside a
// TweenManager; callers hold TweenHandles.
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenManager;
class TweenHandle;

// How a tween with several loops starts each loop after the first.
enum class LoopType {
    Restart,      // from the start value again
    Yoyo,         // backwards, then forwards, ...
    Incremental,  // on from where the previous loop ended, by the same change each time
};

class Tweener {
public:
    // `target` is what the tween animates: once it is destroyed or released the tween stops
    // without another call of its setter or callbacks. Kill-by-target matches it.
    Tweener(LifetimeRef target, float duration);
    virtual ~Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    LifetimeRef Target() const { return target_; }
    // Finished, killed or stopped because an owner went away.
    bool IsDone() const { return done_; }

protected:
    // Reads the start values (the delay is over; target and link are alive).
    virtual void Startup() = 0;
    // Sets the animated value for eased progress `eased` of the current loop (0 start, 1 end).
    virtual void Apply(float eased) = 0;
    // Incremental loops: the next loop runs from the current end by the same change.
    virtual void NextIncrement() {}
    bool IsRelative() const { return relative_; }

private:
    friend class TweenManager;
    friend class TweenHandle;

    // Advances by dt seconds; runs the loop and completion callbacks that fall in that time.
    void Advance(float dt);
    // Jumps to the final value and runs the completion callback (not the per-loop one).
    void Complete();
    // Stops at once, no callbacks.
    void Stop() { done_ = true; }
    bool OwnersAlive() const { return target_.Alive() && link_.Alive(); }
    void EnsureStarted();
    float Eased(float linear) const;
    // The eased value at linear progress f of loop number `loop` (0-based).
    void ApplyAt(int loop, float f);

    LifetimeRef target_;
    LifetimeRef link_;
    float duration_;
    float delay_ = 0.0f;
    float elapsed_ = 0.0f;  // within the current loop, after the delay
    float delayElapsed_ = 0.0f;
    int loops_ = 1;  // -1: endless
    int completedLoops_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    std::shared_ptr<const AnimationCurve> curve_;
    bool relative_ = false;
    bool started_ = false;
    bool done_ = false;
    std::function<void()> onComplete_;
    std::function<void()> onStepComplete_;
};

// Interpolates any value with +, - and * float (float, Vector2, Vector3, Color) through a getter
// and a setter.
template <class T>
class ValueTweener final : public Tweener {
public:
    ValueTweener(LifetimeRef target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : Tweener(target, duration), get_(std::move(getter)), set_(std::move(setter)), end_(end) {}

protected:
    void Startup() override {
        start_ = get_();
        if (IsRelative()) end_ = start_ + end_;
    }
    void Apply(float eased) override { set_(start_ + (end_ - start_) * eased); }
    void NextIncrement() override {
        T change = end_ - start_;
        start_ = end_;
        end_ = end_ + change;
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
};

}  // namespace engine
