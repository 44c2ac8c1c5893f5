#pragma once
// An orthographic camera: it looks along +z from its transform's position and shows
// 2 * OrthographicSize world units vertically, Aspect() times that horizontally, over its pixel
// rectangle (the whole screen unless set). Rotation of the camera's transform is not supported.
//
// Screen points are pixels, origin bottom left (see Screen.h); z of a screen point is the depth in
// world units in front of the camera.
//
// The render system draws every enabled camera in increasing Depth (the board camera, then the UI
// camera over it); each draws the renderers whose object layer is in its culling mask and the
// canvases that name it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

enum class CameraClearFlags {
    SolidColor,  // fill the camera's rectangle with the background colour first
    Nothing,     // draw over what earlier cameras drew
};

class Camera : public Component {
public:
    Camera() = default;
    ~Camera() override;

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

    // Drawing order among cameras (lower first).
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Bit n set: objects on layer n are drawn (all layers by default).
    uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }

    // The first enabled camera on an active object tagged "MainCamera"; nullptr when none.
    static Camera* Main();
    // Enabled cameras on active objects, in the order they were enabled.
    static std::vector<Camera*> AllCameras();

    std::string TypeName() const override { return "Camera"; }
    ENGINE_CLONEABLE(Camera)

protected:
    Camera(const Camera&) = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.0f;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    float depth_ = 0.0f;
    uint32_t cullingMask_ = ~0u;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace engine
