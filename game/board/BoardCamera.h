#pragma once
// The board's orthographic camera. When made it fits its size to the screen's shape (a screen
// taller than 16:9 gets a larger size, so the board's width stays in view) and computes the
// screen's border in whole world units, which places the spawn points above and below the board.
// The shakes, the follow of the hero's run and the look at the door are not part of this build
// yet: they do nothing, except that StartLookDoor still calls back when the look would be done.
#include <string>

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

    void ShortShake() {}
    void LongShake() {}
    void StartFollow(engine::Transform*) {}
    void StopFollow() {}
    static constexpr float kLookDoorSeconds = 0.3f;
    // `then` runs kLookDoorSeconds of game time later (a timer of the global Scheduler; give the
    // callback its owner with Under).
    void StartLookDoor(Extend::Event::Callback<> then);
    void StopLookDoor() {}

    // Fitting and border from the camera on this object (or a child); the screen size in pixels.
    void SetUp(int screenWidth, int screenHeight);
    engine::Camera* GetCamera() const;

    std::string TypeName() const override { return "BoardCamera"; }
    ENGINE_CLONEABLE(BoardCamera)

protected:
    BoardCamera(const BoardCamera&) = default;
    void Awake() override;

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace GameLogic
