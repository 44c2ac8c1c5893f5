#pragma once
// Clips the graphics below it to its own rectangle, for drawing and for touches (a scroll view's
// viewport).
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RectMask2D : public Component, public ICanvasRaycastFilter {
public:
    RectMask2D() = default;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    std::string TypeName() const override { return "RectMask2D"; }
    ENGINE_CLONEABLE(RectMask2D)

protected:
    RectMask2D(const RectMask2D&) = default;
};

}  // namespace engine
