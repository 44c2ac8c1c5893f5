#pragma once
// Four-component vector: material parameters ("_Center" is (x, y, 0, 0)) and other packed values.
#include "engine/math/Vector.h"

namespace engine {

struct Vector4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr explicit Vector4(Vector2 v) : x(v.x), y(v.y) {}
    constexpr explicit Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr Vector2 XY() const { return {x, y}; }
    constexpr bool operator==(const Vector4&) const = default;
    static constexpr Vector4 Zero() { return {}; }
};

}  // namespace engine
