#pragma once
// Touch hit testing of canvases. A canvas takes touches only when its object carries an enabled
// GraphicRaycaster; a nested canvas needs its own. CanvasGraphics lists every graphic under the
// scene's enabled canvases in drawing order, which is also the order touches see them in reverse.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"

namespace engine {

class Canvas;
class Graphic;
class Scene;

class GraphicRaycaster : public Component {
public:
    GraphicRaycaster() = default;
    std::string TypeName() const override { return "GraphicRaycaster"; }
    ENGINE_CLONEABLE(GraphicRaycaster)

protected:
    GraphicRaycaster(const GraphicRaycaster&) = default;
};

struct CanvasGraphic {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;         // the graphic's nearest canvas
    const Canvas* sorting = nullptr;  // the canvas whose sorting places it
    float alpha = 1.0f;               // combined canvas-group alpha
};

class CanvasGraphics {
public:
    // Every enabled graphic of an active object under an enabled canvas, back to front: ordered by
    // overlay last, then the sorting canvas's layer and order, then hierarchy order.
    static std::vector<CanvasGraphic> Collect(Scene& scene);

    // Every graphic under the screen point that takes touches, topmost first (canvases must be up
    // to date: see Canvas::UpdateCanvases).
    static void Raycast(const std::vector<CanvasGraphic>& graphics, Vector2 screenPoint, std::vector<RaycastResult>& out);
};

}  // namespace engine
