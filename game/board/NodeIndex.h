#pragma once
// A board coordinate: x is the row counted from the bottom (0 = bottom row, growing upward), y the
// column (0 = leftmost). Used both for cells and for offsets between cells. Value type.
#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct NodeIndex {
    int32_t x = 0;
    int32_t y = 0;

    constexpr NodeIndex() = default;
    constexpr NodeIndex(int32_t x_, int32_t y_) : x(x_), y(y_) {}

    static const NodeIndex Invalid;
    static const NodeIndex Zero;
    static const NodeIndex One;

    constexpr void Set(int32_t x_, int32_t y_) { x = x_; y = y_; }

    constexpr bool operator==(const NodeIndex&) const = default;
    constexpr bool Equals(const NodeIndex& o) const { return *this == o; }
    // Row-major order, bottom row first.
    constexpr int CompareTo(const NodeIndex& o) const {
        if (x != o.x) return x < o.x ? -1 : 1;
        if (y != o.y) return y < o.y ? -1 : 1;
        return 0;
    }
    constexpr std::strong_ordering operator<=>(const NodeIndex& o) const {
        return CompareTo(o) < 0 ? std::strong_ordering::less
             : CompareTo(o) > 0 ? std::strong_ordering::greater
                                : std::strong_ordering::equal;
    }
    constexpr int32_t GetHashCode() const {
        return static_cast<int32_t>(static_cast<uint32_t>(x) * 31u) ^ y;
    }
    // "(x,y)"
    std::string ToString() const { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

    constexpr NodeIndex operator+(NodeIndex o) const { return {x + o.x, y + o.y}; }
    constexpr NodeIndex operator-(NodeIndex o) const { return {x - o.x, y - o.y}; }
    constexpr NodeIndex operator-() const { return {-x, -y}; }
    constexpr NodeIndex operator*(NodeIndex o) const { return {x * o.x, y * o.y}; }
    // Truncating, field by field; the caller keeps divisors non-zero.
    constexpr NodeIndex operator/(NodeIndex o) const { return {x / o.x, y / o.y}; }
    constexpr NodeIndex operator*(int32_t s) const { return {x * s, y * s}; }
    constexpr NodeIndex operator/(int32_t s) const { return {x / s, y / s}; }

    // Euclidean distance.
    static float Distance(NodeIndex a, NodeIndex b) {
        const float dx = static_cast<float>(a.x - b.x);
        const float dy = static_cast<float>(a.y - b.y);
        return std::sqrt(dx * dx + dy * dy);
    }
    // Cell number -> cell, for a board `countInLine` cells wide.
    static constexpr NodeIndex SwitchIndex(int32_t index, int32_t countInLine) {
        return {index / countInLine, index % countInLine};
    }
    // Cell -> cell number.
    static constexpr int32_t SwitchIndex(NodeIndex i, int32_t countInLine) { return i.x * countInLine + i.y; }
    // The first cell of the same row.
    constexpr NodeIndex GetHomeIndex() const { return {x, 0}; }
};

inline constexpr NodeIndex NodeIndex::Invalid{-1, -1};
inline constexpr NodeIndex NodeIndex::Zero{0, 0};
inline constexpr NodeIndex NodeIndex::One{1, 1};

template <>
struct std::hash<NodeIndex> {
    size_t operator()(const NodeIndex& n) const noexcept { return static_cast<size_t>(static_cast<uint32_t>(n.GetHashCode())); }
};
