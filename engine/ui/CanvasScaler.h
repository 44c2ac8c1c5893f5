#pragma once
// Sets the scale factor of the root canvas on its object. ScaleWithScreenSize scales from a
// reference resolution (1080 x 1920 by default): with MatchWidthOrHeight the factor is
// 2^lerp(log2(w / refW), log2(h / refH), match), so match 0 follows the width and 1 the height;
// Expand takes the smaller ratio (the whole reference fits), Shrink the larger. ConstantPixelSize
// uses scaleFactor as given.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    CanvasScaler() = default;

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // ConstantPixelSize

    // The factor for a screen of that many pixels.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

    std::string TypeName() const override { return "CanvasScaler"; }
    ENGINE_CLONEABLE(CanvasScaler)

protected:
    CanvasScaler(const CanvasScaler&) = default;
};

}  // namespace engine
