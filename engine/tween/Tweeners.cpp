/*
 * Derives rotation, jump and shake values from a start that Startup reads once through the getter.
 * Apply works from that stored start rather than the current value, so rounding does not pile up
 * between ticks. The base class calls Startup before the first Apply.
 */
#include "engine/tween/Tweeners.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

RotationTweener::RotationTweener(LifetimeRef target, std::function<float()> getter, std::function<void(float)> setter,
                                 float end, float duration, RotateMode mode)
    : Tweener(target, duration), get_(std::move(getter)), set_(std::move(setter)), end_(end), mode_(mode) {}

void RotationTweener::Startup() {
    start_ = get_();
    if (IsRelative()) end_ = start_ + end_;
    else if (mode_ == RotateMode::Shortest) end_ = start_ + Mathf::DeltaAngle(start_, end_);
}

void RotationTweener::NextIncrement() {
    float change = end_ - start_;
    start_ = end_;
    end_ += change;
}

JumpTweener::JumpTweener(LifetimeRef target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                         Vector3 end, float power, int jumps, float duration)
    : Tweener(target, duration), get_(std::move(getter)), set_(std::move(setter)), end_(end), power_(power),
      jumps_(std::max(jumps, 1)) {}

void JumpTweener::Startup() {
    start_ = get_();
    if (IsRelative()) end_ = start_ + end_;
}

void JumpTweener::Apply(float eased) {
    Vector3 p = Vector3::LerpUnclamped(start_, end_, eased);
    // Clamped so that an ease going past 1 carries the straight move beyond end_ without starting
    // another hop. With 2 jumps, eased 0.25 gives hop 0.5, and 4 * 0.5 * 0.5 = 1 lifts y by the
    // full power_.
    float phase = Mathf::Clamp01(eased) * static_cast<float>(jumps_);
    float hop = phase - std::floor(phase);  // 0 at every landing, the end included
    p.y += power_ * 4.0f * hop * (1.0f - hop);
    set_(p);
}

ShakeTweener::ShakeTweener(LifetimeRef target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                           float duration, float strength, int vibrato, float randomness, bool fadeOut,
                           TweenManager::RandomRange random)
    : Tweener(target, duration), get_(std::move(getter)), set_(std::move(setter)),
      shakeDuration_(std::max(duration, 0.0f)), strength_(std::fabs(strength)),
      randomness_(Mathf::Clamp(randomness, 0.0f, 180.0f)), vibrato_(vibrato), fadeOut_(fadeOut),
      random_(std::move(random)) {}

void ShakeTweener::Startup() {
    start_ = get_();
    // A vibrato of 10 over 0.5 s gives 5 points. The loop stops one short, so the last offset
    // stays zero; with fadeOut_ and strength 1 the others reach 1, 0.8, 0.6 and 0.4.
    int points = std::max(2, static_cast<int>(static_cast<float>(vibrato_) * shakeDuration_));
    offsets_.assign(static_cast<size_t>(points), Vector3{});
    float angle = random_ ? random_(0.0f, 360.0f) : 0.0f;
    for (int i = 0; i + 1 < points; ++i) {
        if (i > 0) angle = angle - 180.0f + (random_ ? random_(-randomness_, randomness_) : 0.0f);
        float reach = fadeOut_ ? strength_ * static_cast<float>(points - i) / static_cast<float>(points) : strength_;
        float rad = angle * Mathf::Deg2Rad;
        offsets_[static_cast<size_t>(i)] = Vector3(std::cos(rad) * reach, std::sin(rad) * reach, 0.0f);
    }
}

void ShakeTweener::Apply(float eased) {
    if (offsets_.empty()) return;
    // With 5 offsets, eased 0.5 gives k = 2.5, halfway from offsets_[1] to offsets_[2].
    float k = Mathf::Clamp01(eased) * static_cast<float>(offsets_.size());
    auto seg = static_cast<size_t>(k);
    if (seg >= offsets_.size()) {
        set_(start_);
        return;
    }
    Vector3 from = seg == 0 ? Vector3{} : offsets_[seg - 1];
    set_(start_ + Vector3::LerpUnclamped(from, offsets_[seg], k - static_cast<float>(seg)));
}

}  // namespace engine
