#pragma once
// Layout groups: components that place the active children of their object one after another,
// each child keeping its own size (its rect transform's size after its own fitters ran).
// Horizontal rows run left to right, vertical columns top to bottom, grids fill lines of fixed
// cells (left to right, then down). Padding is kept inside the group's rectangle, spacing between
// children, and the child alignment places the whole block inside the rectangle when it is
// smaller. Children get top-left anchors; their pivots are kept. A group reports its block size
// as a layout element, so a ContentSizeFitter on the same object sizes a scroll view's content to
// its cells. LayoutRebuilder applies the groups of a subtree after its fitters (inner ones first),
// every frame through Canvas::UpdateCanvases, or at once through ForceRebuildLayoutImmediate.
//
// Template names and fields: "HorizontalLayoutGroup", "VerticalLayoutGroup" (padding
// [left, right, top, bottom], spacing, childAlignment "UpperLeft".."LowerRight"),
// "GridLayoutGroup" (padding, cellSize [w, h], spacing [x, y], constraint "Flexible" |
// "FixedColumnCount" | "FixedRowCount", constraintCount, childAlignment). Grid cells are resized
// to cellSize.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

class RectTransform;

struct LayoutPadding {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

// Child alignment uses the text anchors (engine/render/TextMesh.h).

class LayoutGroup : public Component, public ILayoutElement {
public:
    LayoutPadding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    virtual void SetLayout() = 0;

    // The padded block of the children (canvas units).
    float PreferredWidth() const override { return BlockSize().x; }
    float PreferredHeight() const override { return BlockSize().y; }

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    // The active children with a rect transform, in hierarchy order.
    std::vector<RectTransform*> Children() const;
    RectTransform* Rect() const;
    virtual Vector2 BlockSize() const = 0;
    // The offset of a block of `size` (padding included) from the rectangle's top-left corner,
    // x to the right, y downwards, by the child alignment.
    Vector2 AlignOffset(Vector2 size) const;
    // Puts the child's top-left corner at (x, y) from the group's top-left (y downwards).
    static void PlaceChild(RectTransform& child, float x, float y);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;
    Vector2 BlockSize() const override;

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    std::string TypeName() const override { return "HorizontalLayoutGroup"; }
    ENGINE_CLONEABLE(HorizontalLayoutGroup)

protected:
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    std::string TypeName() const override { return "VerticalLayoutGroup"; }
    ENGINE_CLONEABLE(VerticalLayoutGroup)

protected:
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
    GridLayoutGroup() = default;

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // columns or rows for the fixed constraints (at least 1 is used)

    void SetLayout() override;
    // Columns for `count` cells: fixed, from the row count, or (flexible) as many as fit the
    // group's padded width (at least 1).
    int Columns(int count) const;

    std::string TypeName() const override { return "GridLayoutGroup"; }
    ENGINE_CLONEABLE(GridLayoutGroup)

protected:
    GridLayoutGroup(const GridLayoutGroup&) = default;
    Vector2 BlockSize() const override;
};

}  // namespace engine
