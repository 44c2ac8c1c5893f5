#pragma once
// 2D colliders on named layers and ray casts against them: the way a touch finds the board piece
// under it. A collider lies in the plane z = its object's world z; a ray (from a camera through a
// screen point, along +z) hits every collider whose shape contains the point where the ray crosses
// that plane, nearest first.
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;

// Names of the 32 object layers (GameObject::Layer). Built in: 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI", 8 "Level".
class LayerMask {
public:
    static constexpr int kAll = -1;
    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (8..31 are free for the project); false for an index out of range.
    static bool SetLayerName(int layer, std::string name);
    static void Reset();
};

class Collider2D : public Component {
public:
    Vector2 offset{};  // centre of the shape in the object's local space
    bool isTrigger = false;

    // Whether the world point (x, y) lies inside the shape.
    virtual bool OverlapPoint(Vector2 world) const = 0;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    Vector2 size{1.0f, 1.0f};  // local units
    bool OverlapPoint(Vector2 world) const override;
    std::string TypeName() const override { return "BoxCollider2D"; }
    ENGINE_CLONEABLE(BoxCollider2D)

protected:
    BoxCollider2D(const BoxCollider2D&) = default;
};

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    float radius = 0.5f;  // local units, scaled by the larger of the object's world x and y scale
    bool OverlapPoint(Vector2 world) const override;
    std::string TypeName() const override { return "CircleCollider2D"; }
    ENGINE_CLONEABLE(CircleCollider2D)

protected:
    CircleCollider2D(const CircleCollider2D&) = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
};

struct RaycastHit2D {
    Ref<Collider2D> collider;  // empty when the record holds no hit
    Vector2 point;             // where the ray crossed the collider's plane
    float distance = 0.0f;     // along the ray, in units of its direction's length
    explicit operator bool() const { return static_cast<bool>(collider); }
};

class Physics2D {
public:
    static constexpr int kDefaultMaxHits = 8;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The ray from the camera's plane through the screen point, along +z.
    static Ray ScreenPointToRay(const Camera& camera, Vector2 screenPoint);

    // Fills `results` with the colliders on the layers of `layerMask` that the ray meets within
    // `distance`, nearest first (ties: the most recently enabled first), and clears the records
    // after them. Returns how many were filled: at most results.size().
    static int GetRayIntersectionNonAlloc(const Ray& ray, std::span<RaycastHit2D> results, float distance = kInfinity,
                                          int layerMask = LayerMask::kAll);
    // The same from a screen point through a camera, into a buffer of the usual 8 records.
    static int RaycastFromScreen(const Camera& camera, Vector2 screenPoint, std::array<RaycastHit2D, kDefaultMaxHits>& results,
                                 int layerMask = LayerMask::kAll);
    // The first enabled collider on the layers that contains the world point, or nullptr.
    static Collider2D* OverlapPoint(Vector2 world, int layerMask = LayerMask::kAll);
};

}  // namespace engine
