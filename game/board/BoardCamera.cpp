/*
 * Fits the camera to the window and passes moves and shakes on to the CameraFollow on the same
 * object. Awake loads the settings, makes sure a follower exists and then calls SetUp; LateUpdate
 * calls SetUp again when the window size differs from the fitted one. SetUp sets the size, gives
 * the camera to the follower and derives Border from the result, so Border matches the resting
 * view and not a move in progress.
 */
#include "board/BoardCamera.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "board/CameraFollow.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace GameLogic {

void BoardCamera::Awake() {
    MonoSingleton<BoardCamera>::Awake();
    CameraData data = CameraData::Load();
    // Both shake settings are copied out before data is moved into the follower below.
    _shortShakeParam = data.ShortShake;
    _longShakeParam = data.LongShake;
    CameraFollow* follow = Follow();
    if (!follow && GetGameObject()) follow = GetGameObject()->AddComponent<CameraFollow>();
    if (follow) follow->Data = std::move(data);
    SetUp(engine::Screen::Width(), engine::Screen::Height());
}

void BoardCamera::LateUpdate() {
    // A resized window: fit again from the original size, and move the resting view with it.
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    // A width or height of zero is ignored, which keeps the last fit.
    if (w > 0 && h > 0 && (w != _fittedWidth || h != _fittedHeight)) SetUp(w, h);
}

CameraFollow* BoardCamera::Follow() const { return GetGameObject() ? GetGameObject()->GetComponent<CameraFollow>() : nullptr; }

void BoardCamera::ShortShake() {
    if (CameraFollow* f = Follow()) f->Shake(_shortShakeParam);
}

void BoardCamera::LongShake() {
    if (CameraFollow* f = Follow()) f->Shake(_longShakeParam);
}

void BoardCamera::StartFollow(engine::Transform* target) {
    if (CameraFollow* f = Follow()) f->StartFollow(target);
}

void BoardCamera::StopFollow() {
    if (CameraFollow* f = Follow()) f->StopFollow();
}

void BoardCamera::StartLookDoor(Extend::Event::Callback<> then) {
    if (CameraFollow* f = Follow()) {
        f->StartLookDoor(std::move(then));
    } else if (!then.Empty() && then.Alive()) {
        // With no follower there is no door view to wait for, so the callback runs at once and the
        // caller's sequence goes on.
        then();
    }
}

void BoardCamera::StopLookDoor() {
    if (CameraFollow* f = Follow()) f->StopLookDoor();
}

engine::Camera* BoardCamera::GetCamera() const { return _camera.Get(); }

void BoardCamera::SetUp(int screenWidth, int screenHeight) {
    if (!_camera) _camera = GetGameObject() ? GetGameObject()->GetComponentInChildren<engine::Camera>(true) : nullptr;
    engine::Camera* camera = _camera.Get();
    if (!camera || screenWidth <= 0 || screenHeight <= 0) return;
    // Taken once, before the first fit changes the size; later fits start from this value.
    if (_designSize <= 0.0f) _designSize = camera->OrthographicSize();
    _fittedWidth = screenWidth;
    _fittedHeight = screenHeight;
    const float r = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    // A 1080 by 2400 screen has r = 2.22, which is 1.25 times the reference, so a design size of 8
    // becomes 10. At or below the reference ratio the design size is used unchanged.
    camera->SetOrthographicSize(r > kReferenceRatio ? _designSize * r / kReferenceRatio : _designSize);
    if (CameraFollow* f = Follow()) {
        // The resting position stays where the camera rests, whatever a move is doing now.
        const engine::Vector3 rest = f->RestingPosition();
        if (f->RestingSize() > 0.0f) camera->GetTransform()->SetLocalPosition(rest);
        f->Init(camera);
    }
    // The border is in world units, so this reads the world position, while the resting position
    // above is local.
    const engine::Vector3 c = camera->GetTransform()->Position();
    const float s = camera->OrthographicSize();
    const float a = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // Edges are rounded outwards, so the border never cuts into the view. With the centre at 0, a
    // size of 8 and a = 0.5625, the half width is 4.5 and left and right become -5 and 5.
    Border.top = static_cast<int>(std::ceil(c.y + s));
    Border.bottom = static_cast<int>(std::floor(c.y - s));
    Border.left = static_cast<int>(std::floor(c.x - a * s));
    Border.right = static_cast<int>(std::ceil(c.x + a * s));
}

nlohmann::json BoardCamera::Report() {
    BoardCamera* board = Instance();
    engine::Camera* camera = board ? board->GetCamera() : nullptr;
    // Converts to a JSON null.
    if (!camera) return nullptr;
    nlohmann::json j = nlohmann::json::object();
    const engine::Vector3 p = camera->GetTransform()->LocalPosition();
    j["x"] = p.x;
    j["y"] = p.y;
    j["size"] = camera->OrthographicSize();
    const CameraFollow* f = board->Follow();
    // Without a follower the camera is taken to be at rest, so its current size stands in.
    j["restingSize"] = f ? f->RestingSize() : camera->OrthographicSize();
    j["following"] = f && f->Following();
    j["doorView"] = f && f->DoorView();
    j["border"] = nlohmann::json::object(
        {{"left", board->Border.left}, {"right", board->Border.right}, {"top", board->Border.top}, {"bottom", board->Border.bottom}});
    j["followedFrames"] = f ? f->FollowedFrames() : 0;
    j["minSize"] = f ? f->MinSize() : camera->OrthographicSize();
    return j;
}

}  // namespace GameLogic
