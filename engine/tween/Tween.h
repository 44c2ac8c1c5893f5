#pragma once
// The tween helpers game code calls. All of them go to the engine's main TweenManager, which the
// scene ticks on game time, and all take their target's lifetime: a tween whose target is
// destroyed (or whose lifetime token is released) stops silently, and Kill(target) finds it.
//
// Services with their own animatable properties add tiny adapters on ToMember / FadeMember, e.g.
//   Tween::ToMember(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, 0.3f);
//   Tween::FadeMember(renderer, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, 0.0f, 0.2f);
// Durations and delays are in seconds; angles in degrees about the view axis.
#include <functional>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweeners.h"

namespace engine {

class Camera;
class Transform;

class Tween {
public:
    // Tweens any value (float, Vector2, Vector3, Color) from getter() to `end`. The getter and
    // setter are only called while `target` lives.
    template <class T>
    static TweenHandle To(LifetimeRef target, std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        return TweenManager::Main().To<T>(target, std::move(getter), std::move(setter), end, duration);
    }

    // Tweens a property of a tracked engine object through its getter and setter members.
    template <class Obj, class T>
    static TweenHandle ToMember(Obj& target, T (Obj::*getter)() const, void (Obj::*setter)(T),
                                std::type_identity_t<T> end, float duration) {
        Obj* o = &target;
        return To<T>(target.Life(), [o, getter] { return (o->*getter)(); }, [o, setter](T v) { (o->*setter)(v); },
                     end, duration);
    }
    template <class Obj, class T>
    static TweenHandle ToMember(Obj& target, T (Obj::*getter)() const, void (Obj::*setter)(const T&),
                                std::type_identity_t<T> end, float duration) {
        Obj* o = &target;
        return To<T>(target.Life(), [o, getter] { return (o->*getter)(); }, [o, setter](T v) { (o->*setter)(v); },
                     end, duration);
    }

    // Tweens only the alpha of a colour property; red, green and blue are read afresh each frame.
    static TweenHandle Fade(LifetimeRef target, std::function<Color()> getter, std::function<void(Color)> setter,
                            float endAlpha, float duration);
    template <class Obj>
    static TweenHandle FadeMember(Obj& target, Color (Obj::*getter)() const, void (Obj::*setter)(Color),
                                  float endAlpha, float duration) {
        Obj* o = &target;
        return Fade(target.Life(), [o, getter] { return (o->*getter)(); }, [o, setter](Color c) { (o->*setter)(c); },
                    endAlpha, duration);
    }

    // Transforms: local and world position, one axis alone, scale, rotation, jumps, shakes.
    static TweenHandle LocalMove(Transform& t, Vector3 end, float duration);
    static TweenHandle LocalMoveX(Transform& t, float end, float duration);
    static TweenHandle LocalMoveY(Transform& t, float end, float duration);
    static TweenHandle Move(Transform& t, Vector3 end, float duration);
    static TweenHandle MoveX(Transform& t, float end, float duration);
    static TweenHandle MoveY(Transform& t, float end, float duration);
    static TweenHandle Scale(Transform& t, Vector3 end, float duration);
    static TweenHandle Scale(Transform& t, float end, float duration);  // all three axes
    static TweenHandle LocalRotate(Transform& t, float endZ, float duration, RotateMode mode = RotateMode::Shortest);
    static TweenHandle Rotate(Transform& t, float endZ, float duration, RotateMode mode = RotateMode::Shortest);
    static TweenHandle LocalJump(Transform& t, Vector3 end, float power, int jumps, float duration);
    static TweenHandle Jump(Transform& t, Vector3 end, float power, int jumps, float duration);
    // Shakes the local position and returns it to where it was. Linear unless told otherwise.
    static TweenHandle ShakePosition(Transform& t, float duration, float strength, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true);

    // Orthographic size of a camera (half its visible height in world units).
    static TweenHandle OrthoSize(Camera& camera, float end, float duration);

    // Anchored position of any rectangle with AnchoredPosition() / SetAnchoredPosition(Vector2).
    template <class Rect>
    static TweenHandle AnchorPos(Rect& rect, Vector2 end, float duration) {
        Rect* r = &rect;
        return To<Vector2>(rect.Life(), [r] { return r->AnchoredPosition(); },
                           [r](Vector2 v) { r->SetAnchoredPosition(v); }, end, duration);
    }
    template <class Rect>
    static TweenHandle AnchorPosX(Rect& rect, float end, float duration) {
        Rect* r = &rect;
        return To<float>(rect.Life(), [r] { return r->AnchoredPosition().x; },
                         [r](float x) { r->SetAnchoredPosition({x, r->AnchoredPosition().y}); }, end, duration);
    }
    template <class Rect>
    static TweenHandle AnchorPosY(Rect& rect, float end, float duration) {
        Rect* r = &rect;
        return To<float>(rect.Life(), [r] { return r->AnchoredPosition().y; },
                         [r](float y) { r->SetAnchoredPosition({r->AnchoredPosition().x, y}); }, end, duration);
    }

    // Stops every tween of the target; with `complete`, each first reaches its end and runs its
    // completion callback. Returns how many were stopped.
    static int Kill(LifetimeRef target, bool complete = false) { return TweenManager::Main().Kill(target, complete); }
    static int Kill(const Tracked& target, bool complete = false) { return Kill(target.Life(), complete); }
};

}  // namespace engine
