#include "engine/tween/Tweener.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/system/Log.h"

namespace engine {

namespace {

// Loops a single Advance may run through; protects against endless tiny loops after a stall.
constexpr int kMaxLoopsPerAdvance = 10000;

void SafeCall(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("tween callback failed: ") + e.what());
    } catch (...) {
        Log::Error("tween callback failed");
    }
}

}  // namespace

Tweener::Tweener(LifetimeRef target, float duration)
    : target_(target), duration_(std::isfinite(duration) && duration > 0.0f ? duration : 0.0f) {}

void Tweener::EnsureStarted() {
    if (started_) return;
    started_ = true;
    Startup();
}

float Tweener::Eased(float linear) const {
    if (curve_) {
        // The curve's time axis runs from 0 to its last key.
        float end = curve_->EndTime();
        return curve_->Evaluate(linear * (end > 0.0f ? end : 1.0f));
    }
    return ApplyEase(ease_, linear);
}

void Tweener::ApplyAt(int loop, float f) {
    bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    Apply(Eased(backwards ? 1.0f - f : f));
}

void Tweener::Advance(float dt) {
    if (done_) return;
    if (!OwnersAlive()) {
        Stop();
        return;
    }
    if (!(dt >= 0.0f)) dt = 0.0f;
    if (!started_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_) return;
        dt = delayElapsed_ - delay_;
        EnsureStarted();
    }
    elapsed_ += dt;
    for (int guard = 0; guard < kMaxLoopsPerAdvance; ++guard) {
        if (elapsed_ < duration_) {
            ApplyAt(completedLoops_, elapsed_ / duration_);
            return;
        }
        ApplyAt(completedLoops_, 1.0f);
        ++completedLoops_;
        if (loops_ >= 0 && completedLoops_ >= loops_) {
            // Done before the callbacks run: they may start a new tween on the same target or
            // kill by target without meeting this one again.
            done_ = true;
            auto step = std::move(onStepComplete_);
            auto complete = std::move(onComplete_);
            onStepComplete_ = nullptr;
            onComplete_ = nullptr;
            if (step) SafeCall(step);
            if (complete) SafeCall(complete);
            return;
        }
        if (onStepComplete_) {
            auto step = onStepComplete_;  // the callback may replace it while it runs
            SafeCall(step);
            if (done_) return;
            if (!OwnersAlive()) {
                Stop();
                return;
            }
        }
        if (loopType_ == LoopType::Incremental) NextIncrement();
        if (duration_ <= 0.0f) {
            // Zero-length loops: one per tick.
            elapsed_ = 0.0f;
            return;
        }
        elapsed_ -= duration_;
    }
    elapsed_ = 0.0f;
}

void Tweener::Complete() {
    if (done_) return;
    if (!OwnersAlive()) {
        Stop();
        return;
    }
    EnsureStarted();
    int finalLoop = loops_ < 0 ? completedLoops_ : loops_ - 1;
    if (loopType_ == LoopType::Incremental) {
        for (int i = completedLoops_; i < finalLoop; ++i) NextIncrement();
    }
    ApplyAt(finalLoop, 1.0f);
    done_ = true;
    onStepComplete_ = nullptr;
    auto complete = std::move(onComplete_);
    onComplete_ = nullptr;
    if (complete) SafeCall(complete);
}

}  // namespace engine
