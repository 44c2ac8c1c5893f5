#pragma once
// Tweeners beyond plain interpolation: rotations about the view axis, jumps and shakes. Each
// works through a getter and a setter, so any placement (local or world) can be driven.
#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {

enum class RotateMode {
    Shortest,   // turns at most 180 degrees to reach the end angle (0 -> 270 turns -90)
    Beyond360,  // turns through the whole difference (0 -> 450 turns 450)
};

// An angle in degrees. Relative rotations always turn through the whole offset.
class RotationTweener final : public Tweener {
public:
    RotationTweener(LifetimeRef target, std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration, RotateMode mode);

protected:
    void Startup() override;
    void Apply(float eased) override { set_(start_ + (end_ - start_) * eased); }
    void NextIncrement() override;

private:
    std::function<float()> get_;
    std::function<void(float)> set_;
    float start_ = 0.0f, end_;
    RotateMode mode_;
};

// Moves to `end` while hopping `jumps` times `power` units up (each hop a parabola on y).
class JumpTweener final : public Tweener {
public:
    JumpTweener(LifetimeRef target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                float power, int jumps, float duration);

protected:
    void Startup() override;
    void Apply(float eased) override;

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    Vector3 start_{}, end_;
    float power_;
    int jumps_;
};

// Shakes a position in the x-y plane around where it was at the start and returns there:
// about `vibrato` moves per second, each within `randomness` degrees of the reverse of the one
// before, `strength` units far (falling off to 0 over the shake with `fadeOut`).
class ShakeTweener final : public Tweener {
public:
    ShakeTweener(LifetimeRef target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                 float duration, float strength, int vibrato, float randomness, bool fadeOut,
                 TweenManager::RandomRange random);

protected:
    void Startup() override;
    void Apply(float eased) override;

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    float shakeDuration_, strength_, randomness_;
    int vibrato_;
    bool fadeOut_;
    TweenManager::RandomRange random_;
    Vector3 start_{};
    std::vector<Vector3> offsets_;  // the points visited, the last one the start
};

}  // namespace engine
