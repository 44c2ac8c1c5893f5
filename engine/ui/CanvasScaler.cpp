/*
 * Turns a screen size into one scale factor, falling back to 1 when the fixed factor or a size it
 * depends on is not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(float w, float h) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || w <= 0.0f || h <= 0.0f) return 1.0f;
    const float rx = w / referenceResolution.x, ry = h / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(rx, ry);
    case ScreenMatchMode::Shrink: return std::max(rx, ry);
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // For ratios 1 and 1.25 with m 0.5, this gives sqrt(1.25), about 1.118.
    return std::exp2(std::log2(rx) + (std::log2(ry) - std::log2(rx)) * m);
}

}  // namespace engine
