/*
 * Keeps the list of enabled cameras and converts between world and screen points. OnEnable and
 * OnDisable maintain the list, which Main and AllCameras walk in order of enabling. Both
 * conversions rest on WorldUnitsPerPixel and the transform's position, which falls in the middle
 * of the pixel rectangle.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Forget(Camera* c) {
    auto& v = EnabledCameras();
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
}

}  // namespace

// The list holds raw pointers, so a camera has to leave it before its memory goes.
Camera::~Camera() { Forget(this); }

void Camera::OnEnable() {
    // Removing an earlier entry first keeps a camera from being listed twice and moves it to the
    // end.
    Forget(this);
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() { Forget(this); }

Camera* Camera::Main() {
    for (Camera* c : EnabledCameras())
        if (c->GetGameObject() && c->GetGameObject()->Tag() == "MainCamera" && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    for (Camera* c : EnabledCameras())
        if (c->IsActiveAndEnabled() && !c->IsDestroying()) out.push_back(c);
    return out;
}

int Camera::PixelWidth() const { return pixelWidth_ > 0 ? pixelWidth_ : Screen::Width(); }
int Camera::PixelHeight() const { return pixelHeight_ > 0 ? pixelHeight_ : Screen::Height(); }

float Camera::Aspect() const {
    const int h = PixelHeight();
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

float Camera::WorldUnitsPerPixel() const {
    const int h = PixelHeight();
    // Size 5 over 1000 pixels shows 10 units, so 0.01 units per pixel.
    return h > 0 ? 2.0f * orthographicSize_ / static_cast<float>(h) : 0.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = GetTransform() ? GetTransform()->Position() : Vector3{};
    const float unit = WorldUnitsPerPixel();
    // Without a pixel height there is no scale, and the division below would be by zero.
    if (unit <= 0.0f) return {};
    return {(world.x - eye.x) / unit + PixelWidth() * 0.5f, (world.y - eye.y) / unit + PixelHeight() * 0.5f,
            world.z - eye.z};
}

// Inverse of WorldToScreenPoint: at 0.01 units per pixel, width 600 and eye.x 2, screen x 400
// gives 2 + (400 - 300) * 0.01 = 3.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = GetTransform() ? GetTransform()->Position() : Vector3{};
    const float unit = WorldUnitsPerPixel();
    return {eye.x + (screen.x - PixelWidth() * 0.5f) * unit, eye.y + (screen.y - PixelHeight() * 0.5f) * unit,
            eye.z + screen.z};
}

}  // namespace engine
