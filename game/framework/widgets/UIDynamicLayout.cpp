/*
 * Pure arithmetic on the layout settings, with no stored scroll state, so equal inputs give equal
 * results. MaxAnchorPos turns the data count and view size into a signed scroll limit, which
 * callers then pass to CurrentLine, ClampOffset and JumpNormalized. Its sign follows scrollAxis,
 * so a limit computed for one axis must not be used with the other.
 */
#include "framework/widgets/UIDynamicLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

engine::Vector2 UIDynamicLayout::Position(int index) const {
    const int line = LineOf(index), cross = CrossOf(index);
    const engine::Vector2 off = OffsetPos();
    if (scrollAxis == Arrangement::Vertical)
        return {(cellSize.x + spacing.x) * static_cast<float>(cross) + off.x, -(cellSize.y + spacing.y) * static_cast<float>(line) - off.y};
    return {(cellSize.x + spacing.x) * static_cast<float>(line) + off.x, -(cellSize.y + spacing.y) * static_cast<float>(cross) - off.y};
}

int UIDynamicLayout::Lines(int dataCount) const {
    if (dataCount <= 0) return 0;
    if (constraintCount <= 0) return 1;
    // Rounds up: 7 items at 3 per line give 9 / 3 = 3 lines.
    return (dataCount + constraintCount - 1) / constraintCount;
}

float UIDynamicLayout::ContentSize(int dataCount) const {
    const float lines = static_cast<float>(Lines(dataCount));
    // Spacing lies between lines only; the floor of 0 keeps an empty list from subtracting a gap.
    const float gaps = std::max(lines - 1.0f, 0.0f);
    if (scrollAxis == Arrangement::Vertical) return cellSize.y * lines + spacing.y * gaps + AppendSize().y;
    return cellSize.x * lines + spacing.x * gaps + AppendSize().x;
}

float UIDynamicLayout::ScrollRange(int dataCount, float viewSize) const { return std::max(ContentSize(dataCount) - viewSize, 0.0f); }

float UIDynamicLayout::MaxAnchorPos(int dataCount, float viewSize) const {
    const float range = ScrollRange(dataCount, viewSize);
    return scrollAxis == Arrangement::Vertical ? range : -range;
}

float UIDynamicLayout::Step() const { return scrollAxis == Arrangement::Vertical ? cellSize.y + spacing.y : cellSize.x + spacing.x; }

int UIDynamicLayout::CurrentLine(engine::Vector2 offset, float maxAnchorPos) const {
    const float step = Step();
    if (step <= 0.0f) return 0;
    float along;
    if (scrollAxis == Arrangement::Vertical) {
        along = engine::Mathf::Clamp(offset.y, 0.0f, std::max(maxAnchorPos, 0.0f));
    } else {
        along = std::fabs(engine::Mathf::Clamp(offset.x, std::min(maxAnchorPos, 0.0f), 0.0f));
    }
    return engine::Mathf::FloorToInt(along / step);
}

engine::Vector2 UIDynamicLayout::ClampOffset(engine::Vector2 offset, float maxAnchorPos) const {
    if (scrollAxis == Arrangement::Vertical) {
        // Only the far end is limited; an offset before the start is returned as it is.
        if (offset.y > maxAnchorPos) offset.y = maxAnchorPos;
    } else if (offset.x < maxAnchorPos) {
        offset.x = maxAnchorPos;
    }
    return offset;
}

void UIDynamicLayout::Window(int startLine, int dataCount, int& first, int& end) const {
    const int c = std::max(constraintCount, 0);
    if (c == 0) {
        // Everything is on line 0.
        first = 0;
        end = startLine == 0 ? std::max(dataCount, 0) : 0;
        return;
    }
    first = startLine * c;
    end = std::min((startLine + lineCountInView) * c, dataCount);
    // A start line past the data gives an empty range, not a negative one.
    if (end < first) end = first;
}

float UIDynamicLayout::JumpNormalized(int index, float viewSize, float maxAnchorPos) const {
    const float line = static_cast<float>(LineOf(index));
    if (maxAnchorPos == 0.0f) return scrollAxis == Arrangement::Vertical ? 1.0f : 0.0f;
    if (scrollAxis == Arrangement::Vertical) {
        const float t = engine::Mathf::Clamp01(((line + 0.5f) * cellSize.y + line * spacing.y - viewSize / 2.0f) / maxAnchorPos);
        return 1.0f - t;
    }
    // The limit is negative here, so the distance is negated too and the ratio comes out positive.
    return engine::Mathf::Clamp01((viewSize / 2.0f - (line + 0.5f) * cellSize.x - line * spacing.x) / maxAnchorPos);
}
