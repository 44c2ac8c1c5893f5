#pragma once
// Easing functions: map the linear progress t of a tween (0 at its start, 1 at its end) to the
// eased progress. Every ease answers 0 at t = 0 and 1 at t = 1; back and elastic eases overshoot
// in between.
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The ease a tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in [0, 1] (t outside is clamped).
float ApplyEase(Ease ease, float t);
const char* EaseName(Ease ease);

}  // namespace engine
