/*
 * Keeps a rectangle's anchored position and its transform's local position in agreement. Settle
 * carries a direct local write into the anchored position, Place carries the anchored position
 * back, and placedLocal_ records the last local value seen so that a direct write can be
 * recognised. Changes to anchors, pivot or size go through ChangeRect, which settles the subtree
 * against the old rectangles before placing it against the new ones.
 */
#include "engine/ui/RectTransform.h"

#include <limits>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Every rect transform of the subtree, parents before children.
void CollectTree(RectTransform* root, std::vector<RectTransform*>& out) {
    out.push_back(root);
    GameObject* go = root->GetGameObject();
    if (!go) return;
    // Descent stops at a child with a plain transform. Rectangles below it see an empty parent, so
    // changes above do not affect their placement.
    for (int i = 0; i < go->ChildCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(go->GetChild(i)->GetTransform())) CollectTree(child, out);
}

}  // namespace

Rect RectTransform::ParentRect() const {
    if (auto* parent = dynamic_cast<RectTransform*>(GetParent())) return parent->GetRect();
    return {};
}

Rect RectTransform::GetRect() const {
    const Rect p = ParentRect();
    const Vector2 size{p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                       p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    // With a parent 800 wide, anchors at 0.25 and 0.75 and a size delta of 20, the width is 420,
    // and a pivot of 0.5 puts the left edge at -210.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& p) const {
    // For a parent spanning -400 to 400 and anchors at 0.25 and 0.75, the region runs from -200 to
    // 200. A pivot of 0 refers to -200, a pivot of 0.5 to 0.
    const float minX = p.x + p.width * anchorMin_.x, maxX = p.x + p.width * anchorMax_.x;
    const float minY = p.y + p.height * anchorMin_.y, maxY = p.y + p.height * anchorMax_.y;
    return {Lerp(minX, maxX, pivot_.x), Lerp(minY, maxY, pivot_.y)};
}

Vector2 RectTransform::AnchoredPosition() const {
    Settle();
    return anchoredPosition_;
}

void RectTransform::Settle() const {
    const Vector2 local = LocalPosition().XY();
    if (local == placedLocal_) return;
    // This uses the parent's present rectangle, so it must run before that rectangle changes, or
    // the change would be absorbed into the anchored position.
    anchoredPosition_ = local - AnchorReference(ParentRect());
    placedLocal_ = local;
}

void RectTransform::Place() {
    const Vector2 local = AnchorReference(ParentRect()) + anchoredPosition_;
    const Vector3 old = LocalPosition();
    // Anchoring governs only x and y, so the depth is carried over.
    SetLocalPosition({local.x, local.y, old.z});
    placedLocal_ = local;
}

void RectTransform::Sync() {
    // Placing first would overwrite a direct local write before it was noticed.
    Settle();
    Place();
}

void RectTransform::SyncTree() {
    std::vector<RectTransform*> tree;
    CollectTree(this, tree);
    for (RectTransform* r : tree) r->Sync();
}

template <class F>
void RectTransform::ChangeRect(F change) {
    std::vector<RectTransform*> tree;
    CollectTree(this, tree);
    for (RectTransform* r : tree) r->Settle();  // parents first: each reads its parent's old rect
    change();
    for (RectTransform* r : tree) r->Place();   // parents first: each reads its parent's new rect
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v != anchorMin_) ChangeRect([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (v != anchorMax_) ChangeRect([&] { anchorMax_ = v; });
}
void RectTransform::SetPivot(Vector2 v) {
    if (v != pivot_) ChangeRect([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    ChangeRect([&] { sizeDelta_ = v; });
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    // No Settle is needed because the old value is replaced. Children are left alone since the
    // rectangle in local space does not depend on this position.
    anchoredPosition_ = v;
    Place();
}

void RectTransform::SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta,
                              Vector2 pivot) {
    ChangeRect([&] {
        anchorMin_ = anchorMin;
        anchorMax_ = anchorMax;
        sizeDelta_ = sizeDelta;
        pivot_ = pivot;
        // Assigned inside the change because the Settle pass before it could otherwise overwrite
        // the new value.
        anchoredPosition_ = anchoredPosition;
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect p = ParentRect();
    Vector2 d = sizeDelta_;
    // Solves the GetRect size formula for the delta: a size of 300 under a parent of 800 with
    // anchors 0 and 1 needs -500.
    if (axis == Axis::Horizontal) d.x = size - p.width * (anchorMax_.x - anchorMin_.x);
    else d.y = size - p.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    return {TransformPoint({r.XMin(), r.YMin(), 0}), TransformPoint({r.XMin(), r.YMax(), 0}),
            TransformPoint({r.XMax(), r.YMax(), 0}), TransformPoint({r.XMax(), r.YMin(), 0})};
}

void RectTransform::CopyPlacementFrom(const Transform& other) {
    Transform::CopyPlacementFrom(other);
    if (auto* r = dynamic_cast<const RectTransform*>(&other)) {
        // Fields are written directly, without re-placing any children. Copying placedLocal_ along
        // with the anchored position keeps the pair consistent.
        anchorMin_ = r->anchorMin_;
        anchorMax_ = r->anchorMax_;
        pivot_ = r->pivot_;
        sizeDelta_ = r->sizeDelta_;
        anchoredPosition_ = r->anchoredPosition_;
        placedLocal_ = r->placedLocal_;
    } else {
        // A plain transform becomes a rect transform: it keeps where it stands. The parent is not
        // known yet, so the next Settle takes the local position over.
        placedLocal_ = {std::numeric_limits<float>::quiet_NaN(), 0.0f};
    }
}

}  // namespace engine
