/*
 * Measures children and places them in rows, columns or grids. Each SetLayout computes the padded
 * block, turns the alignment into an offset for it, and passes every child's top-left corner to
 * PlaceChild. Positions run downwards from the group's top left until PlaceChild converts them to
 * anchored positions. BlockSize also serves as the preferred size, so measuring and placing must
 * treat padding and spacing alike.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    GameObject* go = GetGameObject();
    if (!go) return out;
    for (int i = 0; i < go->ChildCount(); ++i) {
        GameObject* c = go->GetChild(i);
        // Skipped children take neither a slot nor spacing, so the others close up.
        if (!c->ActiveSelf() || c->IsDestroying()) continue;
        if (auto* rt = c->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

RectTransform* LayoutGroup::Rect() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Vector2 LayoutGroup::AlignOffset(Vector2 size) const {
    RectTransform* rt = Rect();
    if (!rt) return {};
    // The alignment value is read as a cell of a 3 by 3 grid: 5 gives column 2 and row 1, which is
    // right and middle.
    const int a = static_cast<int>(childAlignment);
    const float fx = static_cast<float>(a % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    const float fy = static_cast<float>(a / 3) * 0.5f;  // 0 top, 0.5 middle, 1 bottom
    // A block larger than the rectangle gives a negative offset when centred: 160 in a width of
    // 100 starts at -30 and overflows both sides equally.
    return {(rt->Width() - size.x) * fx, (rt->Height() - size.y) * fy};
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y) {
    // The size is read before the anchors collapse to the top-left point, after which it becomes
    // the size delta unchanged. For a 100x40 child with a centred pivot at (10, 20), the anchored
    // position is (60, -40), negative because y runs up there.
    const Vector2 size = child.GetRect().GetSize();
    const Vector2 pivot = child.Pivot();
    child.SetLayout({0, 1}, {0, 1}, {x + pivot.x * size.x, -y - (1.0f - pivot.y) * size.y}, size, pivot);
}

Vector2 HorizontalOrVerticalLayoutGroup::BlockSize() const {
    float along = 0.0f, across = 0.0f;
    int n = 0;
    for (RectTransform* c : Children()) {
        const Vector2 s = c->GetRect().GetSize();
        along += vertical_ ? s.y : s.x;
        across = std::max(across, vertical_ ? s.x : s.y);
        ++n;
    }
    // Spacing lies only between children: three of 50 with spacing 10 make 170. An empty group
    // still reports its padding.
    if (n > 1) along += spacing * static_cast<float>(n - 1);
    const float padX = padding.left + padding.right, padY = padding.top + padding.bottom;
    return vertical_ ? Vector2{across + padX, along + padY} : Vector2{along + padX, across + padY};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const Vector2 block = BlockSize();
    const Vector2 offset = AlignOffset(block);
    const float innerAcross = (vertical_ ? block.x - padding.left - padding.right : block.y - padding.top - padding.bottom);
    const int a = static_cast<int>(childAlignment);
    // Across the run, each child is aligned inside the widest (tallest) one.
    const float across = vertical_ ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
    float pos = 0.0f;
    for (RectTransform* c : Children()) {
        const Vector2 s = c->GetRect().GetSize();
        if (vertical_) {
            PlaceChild(*c, offset.x + padding.left + (innerAcross - s.x) * across, offset.y + padding.top + pos);
            pos += s.y + spacing;
        } else {
            // In a row whose tallest child is 100, a 60 high child aligned to the middle moves
            // down by 20.
            PlaceChild(*c, offset.x + padding.left + pos, offset.y + padding.top + (innerAcross - s.y) * across);
            pos += s.x + spacing;
        }
    }
}

int GridLayoutGroup::Columns(int count) const {
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount: return fixed;
        // Rounds up so that the cells fit the row count: 7 cells in 2 rows need 4 columns.
        case Constraint::FixedRowCount: return std::max(1, (count + fixed - 1) / fixed);
        case Constraint::Flexible: break;
    }
    RectTransform* rt = Rect();
    const float width = rt ? rt->Width() - padding.left - padding.right : 0.0f;
    const float step = cellSize.x + spacing.x;
    // Without a positive step the division below has no meaning, so all cells share one line.
    if (step <= 0.0f) return std::max(1, count);
    // One spacing is added because n cells have n - 1 gaps: width 320 with cells of 100 and
    // spacing 10 gives 330 / 110 = 3. The small addend keeps rounding error from losing a column
    // that just fits.
    return std::max(1, static_cast<int>(std::floor((width + spacing.x) / step + 1e-4f)));
}

Vector2 GridLayoutGroup::BlockSize() const {
    const int n = static_cast<int>(Children().size());
    // Capping at n measures a partly filled single row by its real cells, so alignment places what
    // is visible. The lower bound keeps the row division valid when n is 0.
    const int cols = std::max(1, std::min(Columns(n), n));
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    const float w = n == 0 ? 0.0f : cols * cellSize.x + (cols - 1) * spacing.x;
    const float h = rows == 0 ? 0.0f : rows * cellSize.y + (rows - 1) * spacing.y;
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void GridLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = Children();
    const int cols = Columns(static_cast<int>(children.size()));
    const Vector2 offset = AlignOffset(BlockSize());
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        // The anchors must meet before the size delta can equal the cell size, and PlaceChild
        // reads the resulting size.
        c->SetAnchorMin({0, 1});
        c->SetAnchorMax({0, 1});
        c->SetSizeDelta(cellSize);
        const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        PlaceChild(*c, offset.x + padding.left + col * (cellSize.x + spacing.x), offset.y + padding.top + row * (cellSize.y + spacing.y));
    }
}

}  // namespace engine
