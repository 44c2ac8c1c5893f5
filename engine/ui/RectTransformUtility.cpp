/*
 * Maps screen points onto a rectangle's plane and into its local space, and maps world points back
 * to the screen. The screen-to-rectangle calls are stacked: the hit test asks for a local point,
 * which asks for a world point, and a false from the lowest step passes straight up. The tap
 * position takes the opposite path, from local centre to world to screen.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 world) {
    if (!cam) return world.XY();
    return cam->WorldToScreenPoint(world).XY();
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* cam, Vector3* world) {
    if (!rect) return false;
    const float planeZ = rect->Position().z;
    Vector3 w;
    if (cam) {
        if (cam->WorldUnitsPerPixel() <= 0.0f) return false;
        // Depth is the distance along world z from camera to plane: a plane at z 0 and a camera at
        // z -10 give 10.
        const float depth = planeZ - cam->GetTransform()->Position().z;
        w = cam->ScreenToWorldPoint({screen.x, screen.y, depth});
    } else {
        w = {screen.x, screen.y, planeZ};
    }
    if (world) *world = w;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* cam, Vector2* local) {
    Vector3 w;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, cam, &w)) return false;
    if (local) *local = rect->InverseTransformPoint(w).XY();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, cam, &local)) return false;
    return rect->GetRect().Contains(local);
}

std::optional<Vector2> RectTransformUtility::ScreenCenterOf(const GameObject& object) {
    auto* rect = dynamic_cast<RectTransform*>(object.GetTransform());
    if (!rect) return std::nullopt;
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    if (!canvas) return std::nullopt;
    // Runs before the rectangle is read, so the centre comes from the state after the canvas
    // update.
    if (Scene* scene = object.GetScene()) Canvas::UpdateCanvases(*scene);
    const Vector2 c = rect->GetRect().Center();
    return WorldToScreenPoint(canvas->EventCamera(), rect->TransformPoint({c.x, c.y, 0}));
}

}  // namespace engine
