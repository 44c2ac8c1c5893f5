#include "board/BoardCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/messaging/Scheduler.h"

namespace GameLogic {

void BoardCamera::Awake() {
    MonoSingleton<BoardCamera>::Awake();
    SetUp(engine::Screen::Width(), engine::Screen::Height());
}

void BoardCamera::StartLookDoor(Extend::Event::Callback<> then) { Scheduler::Instance().AddTimer(kLookDoorSeconds, false, std::move(then)); }

engine::Camera* BoardCamera::GetCamera() const { return _camera.Get(); }

void BoardCamera::SetUp(int screenWidth, int screenHeight) {
    if (!_camera) _camera = GetGameObject() ? GetGameObject()->GetComponentInChildren<engine::Camera>(true) : nullptr;
    engine::Camera* camera = _camera.Get();
    if (!camera || screenWidth <= 0 || screenHeight <= 0) return;
    const float r = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    if (r > kReferenceRatio) camera->SetOrthographicSize(camera->OrthographicSize() * r / kReferenceRatio);
    const engine::Vector3 c = camera->GetTransform()->Position();
    const float s = camera->OrthographicSize();
    const float a = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    Border.top = static_cast<int>(std::ceil(c.y + s));
    Border.bottom = static_cast<int>(std::floor(c.y - s));
    Border.left = static_cast<int>(std::floor(c.x - a * s));
    Border.right = static_cast<int>(std::ceil(c.x + a * s));
}

}  // namespace GameLogic
