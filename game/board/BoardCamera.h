#pragma once
// The board's orthographic camera. When made it fits its size to the screen's shape (a screen
// taller than 16:9 gets a larger size, so the board's width stays in view) and computes the
// screen's border in whole world units, which places the spawn points above and below the board.
// A window resized later is fitted again from the original size. The moves (the zoom onto the
// hero's run, the door view, the return) and the shakes are CameraFollow's, on the same object.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "board/CameraData.h"

#include "framework/messaging/Callback.h"

#include "engine/core/Transform.h"
#include "framework/states/MonoSingleton.h"

namespace engine {
class Camera;
}

namespace GameLogic {

class BoardCamera : public MonoSingleton<BoardCamera> {
public:
    struct BorderInt {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };
    static constexpr float kReferenceRatio = 1.7777778f;  // 16:9, height over width

    BoardCamera() = default;

    BorderInt Border{};

    void ShortShake();
    void LongShake();
    void StartFollow(engine::Transform* target);
    void StopFollow();
    // `then` runs when the door view is reached (or when a later move cuts it short; give the
    // callback its owner with Under).
    void StartLookDoor(Extend::Event::Callback<> then);
    void StopLookDoor();

    // Fitting and border from the camera on this object (or a child); the screen size in pixels.
    // The size is fitted from the camera's size at the first call, so fitting again (a resized
    // window) never compounds.
    void SetUp(int screenWidth, int screenHeight);
    engine::Camera* GetCamera() const;
    class CameraFollow* Follow() const;

    // The run report's "camera": {"x", "y", "size", "restingSize", "following", "doorView",
    // "border", "followedFrames", "minSize"}; null without a board camera.
    static nlohmann::json Report();

    std::string TypeName() const override { return "BoardCamera"; }
    ENGINE_CLONEABLE(BoardCamera)

protected:
    BoardCamera(const BoardCamera&) = default;
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> _camera;
    ShakeParams _shortShakeParam;
    ShakeParams _longShakeParam;
    float _designSize = 0.0f;  // the camera's size before any fitting
    int _fittedWidth = 0, _fittedHeight = 0;
};

}  // namespace GameLogic
