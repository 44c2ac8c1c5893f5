/*
 * Moves the board camera by keeping a base position and size, adding a shake offset and writing
 * the result once per frame. Init comes first, since the return, the zoom and the default limits
 * are measured from the resting view it records. A follow and a timed move (to the door or back)
 * replace each other, while a shake runs beside either. Step advances the timed move, the follow
 * and the shake in that order, and Apply then writes the camera.
 */
#include "board/CameraFollow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/EffectsRandom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace GameLogic {
namespace {
constexpr float kCameraZ = -10.0f;
constexpr float kShakeRandomness = 90.0f;  // degrees a shake's direction may turn from the opposite one
constexpr float kPi = 3.14159265f;
}  // namespace

void CameraFollow::Init(engine::Camera* camera) {
    _camera = camera;
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    // The fallback, 9 / 16, also avoids a division by a zero height.
    _screenRatio = (w > 0 && h > 0) ? static_cast<float>(w) / static_cast<float>(h) : 0.5625f;
    if (!camera) return;
    _camOriginalPos = camera->GetTransform()->LocalPosition();
    _camOriginalSize = camera->OrthographicSize();
    _camPos = _camOriginalPos;
    _size = _camOriginalSize;
    _minSize = _camOriginalSize;
    _startFollow = false;
    _doorView = false;
    _move = Move{};
    _shake = ShakeState{};
    _shakeOffset = {};
}

void CameraFollow::StartFollow(engine::Transform* target) {
    // Stops a timed move where it stands, without a jump to its end; its callback still runs.
    FinishMove(false);
    _target = target;
    _followTimer = 0.0f;
    // Makes the first frame count as movement, even if the new target stands exactly where the
    // last one stood.
    _hasLastPlayerPos = false;
    _startFollow = true;
}

void CameraFollow::StopFollow() {
    _startFollow = false;
    StartMove(_camOriginalPos, _camOriginalSize, Data.BackDuration, false, {});
}

void CameraFollow::StartLookDoor(Extend::Event::Callback<> then) {
    _startFollow = false;
    StartMove(Data.LookDoorPosition, Data.LookDoorSize, Data.LookDoorDuration, true, std::move(then));
}

void CameraFollow::StartMove(engine::Vector3 toPos, float toSize, float duration, bool door, Extend::Event::Callback<> then) {
    // Has to come before _move is filled: it clears _move, and so would wipe the new move if
    // called later.
    FinishMove(false);
    _move.active = true;
    _move.fromPos = _camPos;
    _move.fromSize = _size;
    _move.toPos = toPos;
    _move.toSize = toSize;
    _move.duration = std::max(0.0f, duration);
    _move.elapsed = 0.0f;
    _move.door = door;
    _move.then = std::move(then);
    // Stays true after the door view is reached, until a move without door or Init clears it.
    _doorView = door;
    // With no duration the move ends inside this call, so the callback can run before
    // StartLookDoor returns.
    if (_move.duration <= 0.0f) FinishMove(true);
}

void CameraFollow::FinishMove(bool reachEnd) {
    if (!_move.active) return;
    if (reachEnd) {
        _camPos = _move.toPos;
        _size = _move.toSize;
    }
    // The callback is taken out and _move cleared before the call, so a callback that starts
    // another move does not have it erased afterwards.
    Extend::Event::Callback<> then = std::move(_move.then);
    _move = Move{};
    if (!then.Empty() && then.Alive()) then();
}

// A new shake starts from the present offset, so the view does not jump. One without time or
// strength is ignored and leaves a running shake alone.
void CameraFollow::Shake(const ShakeParams& params) {
    if (params.duration <= 0.0f || params.strength <= 0.0f) return;
    _shake = ShakeState{};
    _shake.duration = params.duration;
    _shake.strength = params.strength;
    // The number of stretches, at least 1 so that StepShake can divide by it. The default
    // ShortShake has 20 * 0.15 = 3 stretches of 0.05 s.
    _shake.points = std::max(1, static_cast<int>(std::lround(params.vibrato * params.duration)));
    _shake.angle = static_cast<float>(EffectsRandom().NextDouble() * 360.0);
    _shake.from = _shakeOffset;
    _shake.to = {std::cos(_shake.angle * kPi / 180.0f) * params.strength, std::sin(_shake.angle * kPi / 180.0f) * params.strength};
    _shake.index = 0;
}

void CameraFollow::StepShake(float dt) {
    if (_shake.duration <= 0.0f) return;
    _shake.elapsed += dt;
    // With 3 points over 0.15 s and strength 0.12, the offset reaches length 0.12 at 0.05 s, 0.08
    // at 0.10 s (fade 1 - 1/3) and 0 at 0.15 s.
    const float segment = _shake.duration / static_cast<float>(_shake.points);
    // A loop, because one long frame can cross several stretches.
    while (_shake.elapsed >= segment * static_cast<float>(_shake.index + 1) && _shake.index < _shake.points) {
        ++_shake.index;
        _shake.from = _shake.to;
        if (_shake.index >= _shake.points - 1) {
            _shake.to = {};  // the last stretch comes home
        } else {
            // Roughly the opposite way, turned by up to the randomness, weaker as the shake fades.
            const double turn = (EffectsRandom().NextDouble() * 2.0 - 1.0) * kShakeRandomness;
            _shake.angle = static_cast<float>(std::fmod(_shake.angle + 180.0 + turn, 360.0));
            const float fade = 1.0f - static_cast<float>(_shake.index) / static_cast<float>(_shake.points);
            const float r = _shake.strength * fade;
            _shake.to = {std::cos(_shake.angle * kPi / 180.0f) * r, std::sin(_shake.angle * kPi / 180.0f) * r};
        }
    }
    // Clearing both leaves an offset of exactly zero, with no rounding rest in the view.
    if (_shake.elapsed >= _shake.duration) {
        _shake = ShakeState{};
        _shakeOffset = {};
        return;
    }
    const float t = std::clamp((_shake.elapsed - segment * static_cast<float>(_shake.index)) / segment, 0.0f, 1.0f);
    _shakeOffset = engine::Vector2::Lerp(_shake.from, _shake.to, t);
}

void CameraFollow::LateUpdate() { Step(engine::Time::DeltaTime()); }

void CameraFollow::Step(float dt) {
    // At rest nothing writes the camera, so whoever set it (a developer scene) keeps it.
    const bool moving = _move.active || _startFollow || _shake.duration > 0.0f;
    if (_move.active) {
        _move.elapsed += dt;
        const float t = _move.duration > 0.0f ? std::clamp(_move.elapsed / _move.duration, 0.0f, 1.0f) : 1.0f;
        _camPos = engine::Vector3::Lerp(_move.fromPos, _move.toPos, t);
        _size = _move.fromSize + (_move.toSize - _move.fromSize) * t;
        if (t >= 1.0f) FinishMove(true);
    }
    if (_startFollow) {
        if (engine::Transform* target = _target.Get()) {
            const engine::Vector3 p = target->Position();
            // While the target stands still, position, size and _followTimer all wait, so the
            // curves are read over the time spent moving, not over the time since StartFollow.
            if (!_hasLastPlayerPos || !(p == _lastPlayerPos)) {
                _hasLastPlayerPos = true;
                _lastPlayerPos = p;
                const engine::Vector3 wanted{p.x, p.y, kCameraZ};
                // The curve value times dt is the share of the remaining distance covered this
                // frame: a speed of 5 at 0.02 s covers a tenth of it.
                _camPos = engine::Vector3::Lerp(_camPos, wanted, dt * Data.FollowSpeedCurve.Evaluate(_followTimer));
                _size = _camOriginalSize - Data.SizeChangeCurve.Evaluate(_followTimer);
                _followTimer += dt;
            }
        }
        // The view stays inside the board's area; a view larger than the area on an axis sits at
        // that axis's minimum.
        const engine::Vector2 view{2.0f * _size * _screenRatio, 2.0f * _size};
        const engine::Vector2 offset = Data.BoardOffset.value_or(engine::Vector2{_camOriginalPos.x, _camOriginalPos.y});
        const engine::Vector2 area = Data.BoardSize.value_or(engine::Vector2{2.0f * _camOriginalSize * _screenRatio, 2.0f * _camOriginalSize});
        // The limits for the view's centre. With the default area and a resting size of 10, a size
        // of 8 lets the centre move 2 units up or down; at size 10 both limits meet at the resting
        // position.
        const engine::Vector2 lo = offset - area * 0.5f + view * 0.5f;
        const engine::Vector2 hi = offset + area * 0.5f - view * 0.5f;
        _camPos.x = _camPos.x < lo.x ? lo.x : (_camPos.x > hi.x ? hi.x : _camPos.x);
        _camPos.y = _camPos.y < lo.y ? lo.y : (_camPos.y > hi.y ? hi.y : _camPos.y);
        _camPos.z = kCameraZ;
        // Counts frames in which the target is still or gone, too.
        ++_followedFrames;
    }
    StepShake(dt);
    // moving was read before the steps, so the frame that ends a move or a shake still writes its
    // final values.
    if (moving) Apply();
}

void CameraFollow::Apply() {
    engine::Camera* camera = _camera.Get();
    // Without a camera the moves and their callbacks still run; only the write is skipped.
    if (!camera) return;
    camera->GetTransform()->SetLocalPosition({_camPos.x + _shakeOffset.x, _camPos.y + _shakeOffset.y, _camPos.z});
    camera->SetOrthographicSize(_size);
    _minSize = std::min(_minSize, _size);
}

}  // namespace GameLogic
