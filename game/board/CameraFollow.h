#pragma once
// The board camera's moves: the zoom onto the hero during its attack run (the view kept inside the
// board's area), the look at the door, the return to the resting view, and the shakes on hits.
//
// One writer: the follow, the return and the door view move a base position and size; a shake is
// an offset added on top of the base. Each frame (after the others) the camera gets base + shake,
// so a shake ends exactly where the moves put the camera. A new move replaces one still running;
// a door view cut short still calls back, so the door step never waits for ever.
#include <string>

#include "board/CameraData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "framework/messaging/Callback.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace GameLogic {

class CameraFollow : public engine::Component {
public:
    CameraFollow() = default;
    std::string TypeName() const override { return "CameraFollow"; }
    ENGINE_CLONEABLE(CameraFollow)

    CameraData Data;

    // The resting view is the camera's position and size now.
    void Init(engine::Camera* camera);
    void StartFollow(engine::Transform* target);
    void StopFollow();
    void StartLookDoor(Extend::Event::Callback<> then);
    void StopLookDoor() { StopFollow(); }
    void Shake(const ShakeParams& params);

    // One frame of the moves (LateUpdate calls it with the frame time).
    void Step(float deltaTime);

    bool Following() const { return _startFollow; }
    bool DoorView() const { return _doorView; }
    bool Shaking() const { return _shake.duration > 0.0f; }
    engine::Vector3 BasePosition() const { return _camPos; }
    float BaseSize() const { return _size; }
    engine::Vector3 RestingPosition() const { return _camOriginalPos; }
    float RestingSize() const { return _camOriginalSize; }
    int FollowedFrames() const { return _followedFrames; }
    float MinSize() const { return _minSize; }

protected:
    CameraFollow(const CameraFollow& other) : engine::Component(other), Data(other.Data) {}
    void LateUpdate() override;

private:
    struct Move {
        bool active = false;
        engine::Vector3 fromPos{}, toPos{};
        float fromSize = 0.0f, toSize = 0.0f;
        float duration = 0.0f, elapsed = 0.0f;
        bool door = false;
        Extend::Event::Callback<> then;
    };
    struct ShakeState {
        float duration = 0.0f, elapsed = 0.0f, strength = 0.0f;
        int points = 1;
        float angle = 0.0f;
        engine::Vector2 from{}, to{};
        int index = 0;
    };
    void StartMove(engine::Vector3 toPos, float toSize, float duration, bool door, Extend::Event::Callback<> then);
    // Ends the running move; a door view's callback runs (also when cut short).
    void FinishMove(bool reachEnd);
    void StepShake(float deltaTime);
    void Apply();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _target;
    engine::Vector3 _camOriginalPos{};
    float _camOriginalSize = 0.0f;
    engine::Vector3 _camPos{};
    float _size = 0.0f;
    float _screenRatio = 0.5625f;
    bool _startFollow = false;
    bool _doorView = false;
    float _followTimer = 0.0f;
    engine::Vector3 _lastPlayerPos{};
    bool _hasLastPlayerPos = false;
    Move _move;
    ShakeState _shake;
    engine::Vector2 _shakeOffset{};
    int _followedFrames = 0;
    float _minSize = 0.0f;
};

}  // namespace GameLogic
