#pragma once
// The board's orthographic camera. When made it fits its size to the screen's shape (a screen
// taller than 16:9 gets a larger size, so the board's width stays in view) and computes the
// screen's border in whole world units, which places the spawn points above and below the board.
// The shakes and the follow of the hero's run are not part of this build yet: they do nothing.
#include <string>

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
