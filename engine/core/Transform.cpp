/*
 * Converts between local and world placement by climbing the parent chain, which GameObject holds.
 * No world value is cached, so a change to an ancestor shows in the next query. World setters work
 * out the local value that gives the wanted result under the current parent; without a parent,
 * local and world are the same.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/core/Scene.h"

namespace engine {
namespace {

// Turns x and y and leaves z alone: (1, 0) by 90 degrees becomes (0, 1).
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero scale cannot be undone, so that axis yields 0 instead of infinity or NaN.
float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

Transform* Transform::GetParent() const {
    GameObject* p = GetGameObject() ? GetGameObject()->GetParent() : nullptr;
    return p ? p->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: (1, 0) with scale 2, rotation 90 and position (5, 0) goes to
    // (2, 0), (0, 2) and (5, 2).
    Vector3 p = Rotate(Vector3::Scale(local, localScale_), localRotationZ_) + localPosition_;
    if (Transform* parent = GetParent()) return parent->TransformPoint(p);
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = world;
    // The inverse runs in the opposite order, so the ancestors are undone before this transform's
    // own move, rotation and scale.
    if (Transform* parent = GetParent()) p = parent->InverseTransformPoint(world);
    p = Rotate(p - localPosition_, -localRotationZ_);
    return {SafeDiv(p.x, localScale_.x), SafeDiv(p.y, localScale_.y), SafeDiv(p.z, localScale_.z)};
}

Vector3 Transform::Position() const {
    if (Transform* parent = GetParent()) return parent->TransformPoint(localPosition_);
    return localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    if (Transform* parent = GetParent()) localPosition_ = parent->InverseTransformPoint(world);
    else localPosition_ = world;
}

float Transform::RotationZ() const {
    float r = localRotationZ_;
    for (Transform* p = GetParent(); p; p = p->GetParent()) r += p->localRotationZ_;
    return r;
}

void Transform::SetRotationZ(float degrees) {
    Transform* parent = GetParent();
    // World 90 under a parent at 30 stores 60. Angles are not wrapped.
    localRotationZ_ = degrees - (parent ? parent->RotationZ() : 0.0f);
}

Vector3 Transform::LossyScale() const {
    Vector3 s = localScale_;
    // Multiplies axis by axis and ignores rotations in between, so it is inexact under rotated,
    // unevenly scaled parents.
    for (Transform* p = GetParent(); p; p = p->GetParent()) s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (GameObject* self = GetGameObject()) self->SetParent(parent ? parent->GetGameObject() : nullptr, worldPositionStays);
}

int Transform::ChildCount() const { return GetGameObject() ? GetGameObject()->ChildCount() : 0; }

Transform* Transform::GetChild(int index) const {
    GameObject* c = GetGameObject() ? GetGameObject()->GetChild(index) : nullptr;
    return c ? c->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* c = GetGameObject() ? GetGameObject()->Find(path) : nullptr;
    return c ? c->GetTransform() : nullptr;
}

int Transform::GetSiblingIndex() const { return GetGameObject() ? GetGameObject()->GetSiblingIndex() : 0; }
void Transform::SetSiblingIndex(int index) {
    if (GetGameObject()) GetGameObject()->SetSiblingIndex(index);
}
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::CopyPlacementFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotationZ_ = other.localRotationZ_;
    localScale_ = other.localScale_;
}

}  // namespace engine
