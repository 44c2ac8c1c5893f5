#pragma once
// The tutorial mask's sorting: a canvas of its own on the mask object that sorts it as the mask
// kind wants (under the screen canvases for a hole over the board, above them otherwise).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "tutorial/GuideMaskController.h"

namespace engine {
class Canvas;
}

class GuideMaskLayer : public engine::Component {
public:
    static constexpr int kSortingOrder = -2;

    GuideMaskLayer() = default;

    void SetLayer(GuideMaskController::EMaskType maskType);

    std::string TypeName() const override { return "GuideMaskLayer"; }
    ENGINE_CLONEABLE(GuideMaskLayer)

protected:
    GuideMaskLayer(const GuideMaskLayer&) = default;
    void Awake() override;

private:
    engine::Ref<engine::Canvas> _canvas;
};
