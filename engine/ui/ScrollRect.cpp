/*
 * Moves a content rectangle inside a view by dragging, gliding, springing back or setting a
 * normalised position. Drag handlers place the content while the finger is down; a per-frame hook,
 * added on enable, takes over after release and also raises the change event. Both work from
 * bounds cached in the view's local space, so UpdateBounds has to run after anything moves and
 * before CalculateOffset reads them. Velocity links the two: drags measure it, and the hook uses
 * it up.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The rubber band: how far the content follows a pull of `overStretch` past its bounds.
float RubberDelta(float overStretch, float viewSize) {
    // The result keeps the sign of the pull and stays below the view size however far the pull
    // goes. In a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// Critically damped spring toward `target` (the engine's smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The lower limit keeps the division below finite when elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or crossed the target from either side. Snapping there and
    // clearing the velocity prevents oscillation.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

}  // namespace

void ScrollRect::RemapReferences(const CloneContext& ctx) {
    content = ctx.Map(content);
    viewport = ctx.Map(viewport);
}

void ScrollRect::OnEnable() {
    // Without a scene no hook is added, so there is no glide, spring back or change event from
    // this call.
    if (Scene* scene = GetScene())
        hookId_ = scene->AddFrameHook(FramePhase::Animation, [this] { AfterLateUpdate(); }, Life());
}

// Clears the drag and the velocity so that enabling again does not resume an old glide. The
// previous-frame values are kept, so a move made while disabled is reported after the next enable.
void ScrollRect::OnDisable() {
    if (Scene* scene = GetScene(); scene && hookId_) scene->RemoveFrameHook(hookId_);
    hookId_ = 0;
    dragging_ = false;
    velocity_ = {};
}

// Null when no viewport is set and the object's own transform is not a RectTransform; callers must
// check.
RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(GetTransform());
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    viewBounds_ = view ? view->GetRect() : Rect{};
    if (!c || !view) {
        contentBounds_ = {};
        return;
    }
    Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    // Taking the minimum and maximum over all corners gives an upright box in view space even when
    // the content is rotated or scaled.
    for (const Vector3& w : c->GetWorldCorners()) {
        const Vector2 p = view->InverseTransformPoint(w).XY();
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // Content smaller than the view is laid out as if it filled the view at its pivot.
    Vector2 size = mx - mn;
    const Vector2 pivot = c->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // For a view of 300, content of 200 and pivot 0.5, the excess is 100: the minimum moves
        // down by 50 and the size becomes 300. With a vertical pivot of 1 the top edge stays put
        // and the padding goes below.
        const float excess = At(viewBounds_.GetSize(), axis) - At(size, axis);
        if (excess > 0.0f) {
            At(mn, axis) -= excess * At(pivot, axis);
            At(size, axis) += excess;
        }
    }
    contentBounds_ = Rect(mn, size);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    const Vector2 mn = contentBounds_.Min() + delta, mx = contentBounds_.Max() + delta;
    const bool on[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!on[axis]) continue;
        if (At(mn, axis) > At(viewBounds_.Min(), axis)) At(offset, axis) = At(viewBounds_.Min(), axis) - At(mn, axis);
        else if (At(mx, axis) < At(viewBounds_.Max(), axis)) At(offset, axis) = At(viewBounds_.Max(), axis) - At(mx, axis);
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 cur = c->AnchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) {
        c->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

Vector2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    Vector2 out{};
    for (int axis = 0; axis < 2; ++axis) {
        // For a view of 0..300 and content of -100..400, 200 units are hidden and the result is
        // 100 / 200 = 0.5. With nothing hidden there is no range to divide by, so the answer is
        // either 0 or 1.
        const float hidden = At(contentBounds_.GetSize(), axis) - At(viewBounds_.GetSize(), axis);
        const float viewMin = At(viewBounds_.Min(), axis), contentMin = At(contentBounds_.Min(), axis);
        if (hidden <= 0.0f) At(out, axis) = viewMin > contentMin ? 1.0f : 0.0f;
        else At(out, axis) = (viewMin - contentMin) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

// The inverse of NormalizedPosition. The value is not clamped, and the axis moves even if dragging
// is switched off for it. An actual move stops any glide on both axes.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float hidden = At(contentBounds_.GetSize(), axis) - At(viewBounds_.GetSize(), axis);
    const float wantedMin = At(viewBounds_.Min(), axis) - value * hidden;
    // The content normally sits directly in the view, so view units are its anchored units.
    Vector2 pos = c->AnchoredPosition();
    const float move = wantedMin - At(contentBounds_.Min(), axis);
    if (std::fabs(move) > 0.0001f) {
        At(pos, axis) += move;
        c->SetAnchoredPosition(pos);
        velocity_ = {};
        UpdateBounds();
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* view = ViewRect();
    if (!IsActiveAndEnabled() || !content || !view) return;
    UpdateBounds();
    const Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
    // From where the finger went down, so the distance before the drag began is not lost.
    pointerStartLocal_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(view, data.pressPosition, canvas ? canvas->EventCamera() : nullptr,
                                                             &pointerStartLocal_);
    contentStartPosition_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* view = ViewRect();
    if (!dragging_ || !IsActiveAndEnabled() || !content || !view) return;
    const Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(view, data.position, canvas ? canvas->EventCamera() : nullptr, &local))
        return;
    UpdateBounds();
    // Computed from the start of the drag rather than added up per event, so the content returns
    // to the same place when the finger does, even after being held back at an edge.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has just put the content back at its edge and points against the pull;
        // subtracting the band moves it out again by the reduced amount. An offset of -100 in a
        // view of 100 leaves it about 35.5 past the edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    const Vector2 before = content->AnchoredPosition();
    SetContentAnchoredPosition(position);
    const float dt = Time::UnscaledDeltaTime();
    if (dt > 0.0f) {
        const Vector2 v = (content->AnchoredPosition() - before) / dt;
        // Moves halfway to the newest speed to smooth out jitter: from rest, two events at 600
        // units per second give 300, then 450.
        velocity_ = {velocity_.x + (v.x - velocity_.x) * 0.5f, velocity_.y + (v.y - velocity_.y) * 0.5f};
    }
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::AfterLateUpdate() {
    RectTransform* c = content.Get();
    if (!c || !IsActiveAndEnabled()) return;
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    // Skipped during a drag so that the spring does not pull against the finger.
    if (!dragging_ && dt > 0.0f && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity_, axis);
            // The spring takes priority over inertia on an axis that is out of bounds, and
            // continues from the velocity the drag left.
            if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
                float p = At(position, axis);
                At(position, axis) = SmoothDamp(p, p + At(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: 0.135 at 1/60 second
                // keeps about 0.967 of the speed. Speeds below 1 are cut to zero so that the glide
                // ends.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
                At(position, axis) += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            UpdateBounds();
            // Checks the position after the glide, before it is applied, so clamped content stops
            // at the edge and loses its speed on that axis only.
            const Vector2 clampOffset = CalculateOffset(position - c->AnchoredPosition());
            position += clampOffset;
            if (clampOffset.x != 0.0f) velocity_.x = 0.0f;
            if (clampOffset.y != 0.0f) velocity_.y = 0.0f;
        }
        SetContentAnchoredPosition(position);
    }
    UpdateBounds();
    const Vector2 now = c->AnchoredPosition();
    if (!hasPrev_ || now != prevPosition_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_)) {
        // The first pass only records a baseline and raises nothing. Later values are stored
        // before the event, so a listener that scrolls the content causes a new event on the next
        // pass.
        const bool first = !hasPrev_;
        hasPrev_ = true;
        prevPosition_ = now;
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        if (!first) onValueChanged_.Invoke(NormalizedPosition());
    }
}

}  // namespace engine
