/*
 * Turns a touch position into a value and the value into anchors. A press or drag goes through
 * UpdateDrag, which finds the fraction along the track and hands it to SetNormalizedValue; from
 * there Set is the one place that limits, stores and announces the value. UpdateVisuals then reads
 * the value back as a fraction and moves the anchors of the fill and handle, so the layout itself
 * holds no separate slider state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

bool Reversed(Slider::Direction d) { return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom; }
int AxisOf(Slider::Direction d) { return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1; }

}  // namespace

void Slider::RemapReferences(const CloneContext& ctx) {
    Selectable::RemapReferences(ctx);
    fillRect = ctx.Map(fillRect);
    handleRect = ctx.Map(handleRect);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // Guards the division when the range is empty. A range given backwards still works: with
    // minValue 10, maxValue 0 and a value of 7.5 the result is -2.5 / -10 = 0.25. The clamp covers
    // a value left outside the range after minValue or maxValue was assigned directly.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::Set(float v, bool notify) {
    // std::clamp requires its low bound not to exceed its high one, so a backwards range is put in
    // order first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would pass through the clamp, and since it compares unequal to itself every later call
    // would count as a change.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    // Runs even when the value is unchanged, because the range fields can be assigned without a
    // redraw and the same value may then lie at another fraction. Listeners are called last, so
    // they see the new value and anchors.
    UpdateVisuals();
    if (changed && notify) onValueChanged_.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const int axis = AxisOf(direction);
    const float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // The fill covers its parent fully across the axis and partly along it. At t = 0.25
        // LeftToRight spans x from 0 to 0.25, and RightToLeft spans 0.75 to 1.
        Vector2 mn{0, 0}, mx{1, 1};
        if (Reversed(direction)) (axis == 0 ? mn.x : mn.y) = 1.0f - t;
        else (axis == 0 ? mx.x : mx.y) = t;
        fill->SetAnchorMin(mn);
        fill->SetAnchorMax(mx);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        const float at = Reversed(direction) ? 1.0f - t : t;
        // Equal minimum and maximum anchors pin the handle to one point on the axis; at t = 0.25
        // that is 0.25, or 0.75 when reversed.
        if (axis == 0) mn.x = mx.x = at;
        else mn.y = mx.y = at;
        handle->SetAnchorMin(mn);
        handle->SetAnchorMax(mx);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.Get()) area = dynamic_cast<RectTransform*>(h->GetParent());
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = dynamic_cast<RectTransform*>(f->GetParent());
    if (!area) return;
    const Canvas* canvas = area->GetGameObject()->GetComponentInParent<Canvas>();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, data.position, canvas ? canvas->EventCamera() : nullptr, &local))
        return;
    const Rect r = area->GetRect();
    const int axis = AxisOf(direction);
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0.0f) return;
    // The rectangle's own origin is subtracted before scaling: with r.x = -100, a width of 400 and
    // local.x = 50, t is 150 / 400 = 0.375, which a reversed slider turns into 0.625. A drag past
    // either end is held at that end.
    float t = axis == 0 ? (local.x - r.x) / size : (local.y - r.y) / size;
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(Reversed(direction) ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateDrag(data);
}

}  // namespace engine
