#pragma once
// The layout arithmetic of the recycling list (UIDynamic): where each data index sits, how many
// lines the data needs, how big the content is and how far it scrolls, which line is current for
// a scroll offset, which indexes the live window covers, and where JumpToIndex scrolls.
//
// Positions are anchored positions of a row relative to the content's top-left corner (y grows
// upwards, so rows go down into negative y). The scroll offset is the content's anchored position:
// positive y scrolls a vertical list, negative x a horizontal one. Sizes are in canvas units.
//
// Degenerate settings never divide by zero: a constraint count of 0 or less puts every index on
// line 0, a cell plus spacing of 0 keeps the current line at 0, and a scroll range of 0 (the
// content fits the view) makes JumpToIndex scroll to the start.
#include <cstdint>

#include "engine/math/Vector.h"

enum class Arrangement { Horizontal = 0, Vertical = 1 };

struct UIPadding {
    int left = 0, right = 0, top = 0, bottom = 0;
};

struct UIDynamicLayout {
    UIPadding padding;
    engine::Vector2 cellSize{100.0f, 100.0f};
    engine::Vector2 spacing{0.0f, 0.0f};
    Arrangement scrollAxis = Arrangement::Vertical;
    int constraintCount = 1;  // rows per line across the scroll axis
    int lineCountInView = 5;  // lines kept alive at once

    // (padding left, padding top).
    engine::Vector2 OffsetPos() const { return {static_cast<float>(padding.left), static_cast<float>(padding.top)}; }
    // (left + right, top + bottom).
    engine::Vector2 AppendSize() const {
        return {static_cast<float>(padding.left + padding.right), static_cast<float>(padding.top + padding.bottom)};
    }

    int LineOf(int index) const { return constraintCount > 0 ? index / constraintCount : 0; }
    // Place across the scroll axis (column of a vertical list, row of a horizontal one).
    int CrossOf(int index) const { return constraintCount > 0 ? index % constraintCount : index; }
    engine::Vector2 Position(int index) const;
    // ceiling(count / constraintCount); one line for any data when the constraint is 0.
    int Lines(int dataCount) const;
    // Along the scroll axis, padding included.
    float ContentSize(int dataCount) const;
    // max(content - view, 0) along the scroll axis; viewSize is along that axis too.
    float ScrollRange(int dataCount, float viewSize) const;
    // The scroll range, positive for Vertical, negative for Horizontal.
    float MaxAnchorPos(int dataCount, float viewSize) const;
    // Cell plus spacing along the scroll axis.
    float Step() const;
    // The current line at `offset` (the content's anchored position) with that MaxAnchorPos.
    int CurrentLine(engine::Vector2 offset, float maxAnchorPos) const;
    // The offset pulled back to the end of the range when it lies beyond it.
    engine::Vector2 ClampOffset(engine::Vector2 offset, float maxAnchorPos) const;
    // Data indexes [first, end) of the window that starts at `startLine`.
    void Window(int startLine, int dataCount, int& first, int& end) const;
    // The normalised scroll position (vertical: 1 at the top; horizontal: 0 at the left) that
    // centres the line of `index` when the range allows. viewSize is along the scroll axis.
    float JumpNormalized(int index, float viewSize, float maxAnchorPos) const;
};
