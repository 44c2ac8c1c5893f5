#pragma once
// Placement of a GameObject in 2D with depth: local position, rotation about z (degrees) and scale,
// relative to the parent. The hierarchy itself is held by GameObject; these are the Transform-
// flavoured views of it.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    float LocalRotationZ() const { return localRotationZ_; }  // degrees
    void SetLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 Position() const;  // world
    void SetPosition(Vector3 world);
    float RotationZ() const;  // world, degrees
    void SetRotationZ(float degrees);
    Vector3 LossyScale() const;

    // Local point of this transform to world, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* GetParent() const;
    // Keeps the world placement when worldPositionStays is true (the default), else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    // Relative path of child names, "a/b/c".
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    std::string TypeName() const override { return "Transform"; }
    ENGINE_CLONEABLE(Transform)

    // Copies the placement (used when a transform is replaced by a derived one).
    virtual void CopyPlacementFrom(const Transform& other);

protected:
    Transform(const Transform&) = default;

private:
    Vector3 localPosition_{};
    float localRotationZ_ = 0.0f;
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
