#pragma once
// A scroll view: dragging moves the content rectangle inside the viewport (horizontally and/or
// vertically), within the content's bounds (Clamped), with a rubber band past them that springs
// back (Elastic), or freely (Unrestricted); after a drag the content glides on and slows down
// (inertia). The normalised position is 0..1 per axis: horizontal 0 shows the content's left
// edge, vertical 1 shows its top. onValueChanged is raised once per frame, after the late
// updates, when the content moved or a rectangle changed size. Put a RectMask2D on the viewport to
// clip the content to it.
#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UIEvent.h"
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    ScrollRect() = default;

    Ref<RectTransform> content;
    // The visible area; its own rect transform when empty.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept per second

    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }
    UIEvent<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& data) override { velocity_ = {}; (void)data; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    std::string TypeName() const override { return "ScrollRect"; }
    ENGINE_CLONEABLE(ScrollRect)
    void RemapReferences(const CloneContext& ctx) override;

protected:
    ScrollRect(const ScrollRect&) = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    RectTransform* ViewRect() const;
    // Bounds of the view and of the content in the view's local space.
    void UpdateBounds();
    // How far the content must move (per axis) to come back within bounds after moving by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalizedPosition(float value, int axis);
    // Runs after the late updates: inertia, spring back, the value-changed event.
    void AfterLateUpdate();

    Rect viewBounds_, contentBounds_;
    Vector2 velocity_{};
    bool dragging_ = false;
    Vector2 pointerStartLocal_{};
    Vector2 contentStartPosition_{};
    bool hasPrev_ = false;
    Vector2 prevPosition_{};
    Rect prevViewBounds_, prevContentBounds_;
    int hookId_ = 0;
    UIEvent<Vector2> onValueChanged_;
};

}  // namespace engine
