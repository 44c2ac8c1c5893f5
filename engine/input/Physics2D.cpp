/*
 * Answers which 2D colliders lie under a point or along a ray. Colliders add themselves to a
 * shared registry when enabled and leave it when disabled, so the registry order is the enabling
 * order, and both queries use it to break ties. A screen query turns the point into a ray, finds
 * where that ray crosses each collider's z plane and lets the shape's own OverlapPoint decide.
 * Layer names live in a second shared table that the masks are built from.
 */
#include "engine/input/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// The layers every run starts with; the others have no name until the game gives them one.
std::array<std::string, 32> DefaultNames() {
    std::array<std::string, 32> n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    n[8] = "Level";
    return n;
}

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = DefaultNames();
    return names;
}

// Enabled colliders of active objects, in the order they were enabled.
std::vector<Ref<Collider2D>>& Registry() {
    static std::vector<Ref<Collider2D>> list;
    return list;
}

// A collider without an object counts as layer 0. The shift is unsigned so that layer 31 works,
// and the range check comes first because shifting by 32 or more is undefined.
bool OnLayers(const Collider2D& c, int mask) {
    const int layer = c.GetGameObject() ? c.GetGameObject()->Layer() : 0;
    return layer >= 0 && layer < 32 && (static_cast<uint32_t>(mask) & (1u << layer)) != 0;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& n = Names();
    // Scans upward, so if two layers share a name the lower index wins.
    for (int i = 0; i < 32; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[static_cast<size_t>(layer)];
}

// Sets one bit per known name: "Default" (0) and "UI" (5) give 1 + 32 = 33.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names)
        if (int l = NameToLayer(name); l >= 0) mask |= 1u << l;
    return static_cast<int>(mask);
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) return false;
    Names()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

void LayerMask::Reset() { Names() = DefaultNames(); }

void Collider2D::OnEnable() {
    auto& r = Registry();
    // Removing this collider before appending it keeps it in the list once and moves it to the
    // end, as the most recently enabled. Dead references are swept out on the same pass.
    std::erase_if(r, [this](const Ref<Collider2D>& c) { return !c || c.Get() == this; });
    r.emplace_back(this);
}

void Collider2D::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<Collider2D>& c) { return !c || c.Get() == this; });
}

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    const Transform* t = GetTransform();
    if (!t) return false;
    // The object's own z is used so that the point lies in the box's plane before it goes to local
    // space, where rotation and scale drop out. Edges count as inside: with size 1 and no offset,
    // local x = 0.5 still hits.
    const Vector2 local = t->InverseTransformPoint({world.x, world.y, t->Position().z}).XY() - offset;
    return std::fabs(local.x) <= std::fabs(size.x) * 0.5f && std::fabs(local.y) <= std::fabs(size.y) * 0.5f;
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
    const Transform* t = GetTransform();
    if (!t) return false;
    const Vector3 centre = t->TransformPoint({offset.x, offset.y, 0});
    const Vector3 s = t->LossyScale();
    // A radius of 0.5 under scale (2, -3) becomes 1.5; the absolute values keep mirrored objects
    // from shrinking it.
    const float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    const float dx = world.x - centre.x, dy = world.y - centre.y;
    return dx * dx + dy * dy <= r * r;
}

Ray Physics2D::ScreenPointToRay(const Camera& camera, Vector2 screenPoint) {
    return {camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}), {0, 0, 1}};
}

int Physics2D::GetRayIntersectionNonAlloc(const Ray& ray, std::span<RaycastHit2D> results, float distance, int layerMask) {
    struct Found {
        Collider2D* collider;
        Vector2 point;
        float t;
        size_t order;
    };
    std::vector<Found> found;
    // A ray without a z component never crosses a z plane, and the division below would be by
    // zero. The results are still cleared further down.
    if (ray.direction.z != 0.0f) {
        // Works on a copy, so a change to the registry during the loop cannot invalidate the
        // iteration.
        const auto snapshot = Registry();
        for (size_t i = 0; i < snapshot.size(); ++i) {
            Collider2D* c = snapshot[i].Get();
            if (!c || c->IsDestroying() || !c->IsActiveAndEnabled() || !OnLayers(*c, layerMask)) continue;
            // From origin z = -10 with direction z = 2, a collider at z = 0 is met at t = 5. A
            // negative t lies behind the origin.
            const float t = (c->GetTransform()->Position().z - ray.origin.z) / ray.direction.z;
            if (t < 0.0f || t > distance) continue;
            const Vector2 p{ray.origin.x + ray.direction.x * t, ray.origin.y + ray.direction.y * t};
            if (c->OverlapPoint(p)) found.push_back({c, p, t, i});
        }
    }
    // All hits are sorted before the cut to the buffer size, so a small buffer keeps the nearest
    // ones.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.t != b.t ? a.t < b.t : a.order > b.order;
    });
    const size_t n = std::min(found.size(), results.size());
    for (size_t i = 0; i < results.size(); ++i) {
        if (i < n) results[i] = {found[i].collider, found[i].point, found[i].t};
        else results[i] = {};
    }
    return static_cast<int>(n);
}

int Physics2D::RaycastFromScreen(const Camera& camera, Vector2 screenPoint, std::array<RaycastHit2D, kDefaultMaxHits>& results,
                                 int layerMask) {
    return GetRayIntersectionNonAlloc(ScreenPointToRay(camera, screenPoint), results, kInfinity, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 world, int layerMask) {
    const auto snapshot = Registry();
    // Walks from the newest to the oldest, so the most recently enabled match wins; z plays no
    // part here.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        Collider2D* c = it->Get();
        if (c && !c->IsDestroying() && c->IsActiveAndEnabled() && OnLayers(*c, layerMask) && c->OverlapPoint(world)) return c;
    }
    return nullptr;
}

}  // namespace engine
