/*
 * Builds the common tweens by pairing a getter and a setter with the target's lifetime and passing
 * them to the main TweenManager. Plain value changes go through To or ToMember, while rotations,
 * jumps and shakes construct their own tweener types. The closures hold raw pointers to the
 * target, which is valid only because the tween stops when that lifetime ends.
 */
#include "engine/tween/Tween.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

TweenHandle Tween::Fade(LifetimeRef target, std::function<Color()> getter, std::function<void(Color)> setter,
                        float endAlpha, float duration) {
    // Both closures copy the getter because they outlive this call. The setter rereads the colour
    // on each write, so a change of red made by other code during the fade is kept.
    return To<float>(
        target, [getter] { return getter().a; },
        [getter, setter](float a) { setter(getter().WithAlpha(a)); }, endAlpha, duration);
}

TweenHandle Tween::LocalMove(Transform& t, Vector3 end, float duration) {
    return ToMember(t, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

TweenHandle Tween::LocalMoveX(Transform& t, float end, float duration) {
    Transform* p = &t;
    return To<float>(
        t.Life(), [p] { return p->LocalPosition().x; },
        [p](float x) {
            // Only x is replaced and the present y and z are written back, so LocalMoveX and
            // LocalMoveY can run together on one transform. At (1, 2, 3), writing x = 5 gives (5,
            // 2, 3).
            Vector3 v = p->LocalPosition();
            p->SetLocalPosition({x, v.y, v.z});
        },
        end, duration);
}

TweenHandle Tween::LocalMoveY(Transform& t, float end, float duration) {
    Transform* p = &t;
    return To<float>(
        t.Life(), [p] { return p->LocalPosition().y; },
        [p](float y) {
            Vector3 v = p->LocalPosition();
            p->SetLocalPosition({v.x, y, v.z});
        },
        end, duration);
}

TweenHandle Tween::Move(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return To<Vector3>(t.Life(), [p] { return p->Position(); }, [p](Vector3 v) { p->SetPosition(v); }, end, duration);
}

TweenHandle Tween::MoveX(Transform& t, float end, float duration) {
    Transform* p = &t;
    return To<float>(
        t.Life(), [p] { return p->Position().x; },
        [p](float x) {
            Vector3 v = p->Position();
            p->SetPosition({x, v.y, v.z});
        },
        end, duration);
}

TweenHandle Tween::MoveY(Transform& t, float end, float duration) {
    Transform* p = &t;
    return To<float>(
        t.Life(), [p] { return p->Position().y; },
        [p](float y) {
            // The same one-axis write as in LocalMoveY, but in world space: x and z come from the
            // current Position.
            Vector3 v = p->Position();
            p->SetPosition({v.x, y, v.z});
        },
        end, duration);
}

TweenHandle Tween::Scale(Transform& t, Vector3 end, float duration) {
    return ToMember(t, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

// An end of 2 leads to (2, 2, 2), whatever the proportions at the start.
TweenHandle Tween::Scale(Transform& t, float end, float duration) { return Scale(t, Vector3(end, end, end), duration); }

TweenHandle Tween::LocalRotate(Transform& t, float endZ, float duration, RotateMode mode) {
    Transform* p = &t;
    // To has no parameter for the rotate mode, so the tweener is built here and added directly.
    return TweenManager::Main().Add(std::make_unique<RotationTweener>(
        t.Life(), [p] { return p->LocalRotationZ(); }, [p](float z) { p->SetLocalRotationZ(z); }, endZ, duration, mode));
}

TweenHandle Tween::Rotate(Transform& t, float endZ, float duration, RotateMode mode) {
    Transform* p = &t;
    return TweenManager::Main().Add(std::make_unique<RotationTweener>(
        t.Life(), [p] { return p->RotationZ(); }, [p](float z) { p->SetRotationZ(z); }, endZ, duration, mode));
}

TweenHandle Tween::LocalJump(Transform& t, Vector3 end, float power, int jumps, float duration) {
    Transform* p = &t;
    return TweenManager::Main().Add(std::make_unique<JumpTweener>(
        t.Life(), [p] { return p->LocalPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, end, power, jumps,
        duration));
}

TweenHandle Tween::Jump(Transform& t, Vector3 end, float power, int jumps, float duration) {
    Transform* p = &t;
    return TweenManager::Main().Add(std::make_unique<JumpTweener>(
        t.Life(), [p] { return p->Position(); }, [p](Vector3 v) { p->SetPosition(v); }, end, power, jumps, duration));
}

TweenHandle Tween::OrthoSize(Camera& camera, float end, float duration) {
    return ToMember(camera, &Camera::OrthographicSize, &Camera::SetOrthographicSize, end, duration);
}

TweenHandle Tween::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                                 bool fadeOut) {
    Transform* p = &t;
    TweenManager& m = TweenManager::Main();
    // Shakes are set to Linear here because a tween otherwise gets the default OutQuad; the caller
    // can still replace it through the returned handle. The random source comes from the same
    // manager that runs the tween.
    return m
        .Add(std::make_unique<ShakeTweener>(
            t.Life(), [p] { return p->LocalPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, duration,
            strength, vibrato, randomness, fadeOut, m.Random()))
        .SetEase(Ease::Linear);
}

}  // namespace engine
