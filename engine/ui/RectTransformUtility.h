#pragma once
// Conversions between screen points (pixels, origin bottom left) and rect transforms, through the
// camera of a canvas. A null camera means an overlay canvas, whose world units are screen pixels.
#include <optional>

#include "engine/math/Vector.h"

namespace engine {

class Camera;
class GameObject;
class RectTransform;

class RectTransformUtility {
public:
    static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world);
    // The world point on the rectangle's plane under the screen point.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* cam,
                                                   Vector3* world);
    // The screen point in the rectangle's local space. False (and `local` untouched) without a
    // rectangle or when the camera cannot map the point.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* cam,
                                                   Vector2* local);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* cam);

    // Where a tap on the object lands: the centre of its rectangle through its canvas's camera for
    // a UI object, nothing for other objects. Used by scripted input to tap named objects.
    static std::optional<Vector2> ScreenCenterOf(const GameObject& object);
};

}  // namespace engine
