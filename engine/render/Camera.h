#pragma once
// An orthographic camera: it looks along +z from its transform's position and shows
// 2 * OrthographicSize world units vertically, Aspect() times that horizontally, over its pixel
// rectangle (the whole screen unless set). Rotation of the camera's transform is not supported.
//
// Screen points are pixels, origin bottom left (see Screen.h); z of a screen point is the depth in
// world units in front of the camera.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera : public Component {
public:
    Camera() = default;

    float OrthographicSize() const { return orthographicSize_; }
    // Half the visible height in world units; values at or below zero are ignored.
    void SetOrthographicSize(float size) {
        if (size > 0.0f) orthographicSize_ = size;
    }
    // Pixel size of what the camera draws into: the screen unless SetPixelSize was called.
    int PixelWidth() const;
    int PixelHeight() const;
    // 0 restores the screen size.
    void SetPixelSize(int width, int height) {
        pixelWidth_ = width;
        pixelHeight_ = height;
    }
    float Aspect() const;  // pixel width / pixel height

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // World units per screen pixel (vertical and horizontal are equal).
    float WorldUnitsPerPixel() const;

    std::string TypeName() const override { return "Camera"; }
    ENGINE_CLONEABLE(Camera)

protected:
    Camera(const Camera&) = default;

private:
    float orthographicSize_ = 5.0f;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
};

}  // namespace engine
