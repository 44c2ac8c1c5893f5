#pragma once
// The transform of UI objects: a rectangle placed relative to its parent's rectangle.
//
// Anchors (AnchorMin, AnchorMax, each in 0..1 of the parent's rectangle) mark a region of the
// parent; the rectangle's size is the anchor region's size plus SizeDelta; Pivot (0..1 of the
// own rectangle) is the point that sits at the anchor reference point plus AnchoredPosition. The
// anchor reference point is the anchor region's point at the pivot's fraction. Units are canvas
// units (reference pixels once a canvas scaler has scaled the canvas).
//
// The local position (x, y) of the underlying Transform is kept in step: setting the anchored
// position, the anchors or the pivot moves it; a change of a rectangle re-places the children so
// that they keep their anchored positions; writing the local position directly (a tween, a
// reparent that keeps the world place) changes the anchored position accordingly. A parent
// without a RectTransform counts as an empty rectangle at its origin.
#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    Vector2 AnchoredPosition() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    // Sets all placement fields at once (one re-layout of the children).
    void SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot);

    // The rectangle in this transform's local space (the pivot at the origin).
    Rect GetRect() const;
    float Width() const { return GetRect().width; }
    float Height() const { return GetRect().height; }
    // Makes the rectangle `size` long along the axis, keeping the anchors (changes SizeDelta).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The parent's rectangle in the parent's local space (empty when the parent has none).
    Rect ParentRect() const;

    // Re-places this transform from its anchored position (after its parent's rectangle may have
    // changed without this transform hearing of it, for example after a reparent that did not
    // keep the world place). The canvas does this for every rect transform before layout, input
    // and drawing; call it when a position is needed at once after such a change.
    void Sync();
    // Sync for this transform and every rect transform below it.
    void SyncTree();

    std::string TypeName() const override { return "RectTransform"; }
    ENGINE_CLONEABLE(RectTransform)
    void CopyPlacementFrom(const Transform& other) override;

protected:
    RectTransform(const RectTransform&) = default;
    void Awake() override { Sync(); }
    void OnEnable() override { Sync(); }

private:
    Vector2 AnchorReference(const Rect& parentRect) const;
    // Takes over a direct write of the local position into the anchored position.
    void Settle() const;
    // Writes the local position from the anchored position.
    void Place();
    // Runs `change` with the subtree's anchored positions held fixed, then re-places the subtree.
    template <class F>
    void ChangeRect(F change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    // The anchored position as of the last local x, y seen; both are brought up to date when a
    // direct write of the local position is noticed.
    mutable Vector2 anchoredPosition_{};
    mutable Vector2 placedLocal_{};
};

}  // namespace engine
