/*
 * Advances the shared frame clock, keeping scaled and unscaled time apart.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::BeginFrame(double unscaledDt) {
    // A negative length counts as zero, so time never runs backwards.
    if (unscaledDt < 0.0) unscaledDt = 0.0;
    s_.unscaledDeltaTime = static_cast<float>(unscaledDt);
    s_.deltaTime = static_cast<float>(unscaledDt * s_.timeScale);
    s_.unscaledTime += unscaledDt;
    s_.gameTime += unscaledDt * s_.timeScale;
    ++s_.frameCount;
}

void Time::Reset() { s_ = State{}; }

}  // namespace engine
