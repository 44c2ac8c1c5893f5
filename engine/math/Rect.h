#pragma once
// Axis-aligned rectangles and sizes, y up (world units or canvas pixels, as the user says).
#include <algorithm>

#include "engine/math/Vector.h"

namespace engine {

struct Size {
    float width = 0.0f, height = 0.0f;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr explicit Size(Vector2 v) : width(v.x), height(v.y) {}
    constexpr Vector2 ToVector() const { return {width, height}; }
    // Height divided by width; 0 for an empty width.
    constexpr float Aspect() const { return width != 0.0f ? height / width : 0.0f; }
    constexpr bool operator==(const Size&) const = default;
};

// A rectangle given by its lower-left corner and its size. A negative size is kept as given;
// the XMin/XMax pairs always answer the smaller and the larger edge.
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return std::min(x, x + width); }
    constexpr float XMax() const { return std::max(x, x + width); }
    constexpr float YMin() const { return std::min(y, y + height); }
    constexpr float YMax() const { return std::max(y, y + height); }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 GetSize() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    // Edges included.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= XMin() && p.x <= XMax() && p.y >= YMin() && p.y <= YMax();
    }
    // True when the two share more than an edge.
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
