#pragma once
// How a clone is placed: made from a template under a parent, or re-placed when taken from the
// pool. Parameters come from the library's pool (InstantiateParamsFactory) and go back by Recycle.
#include <memory>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace ABSystem {

class InstantiateParams {
public:
    virtual ~InstantiateParams() = default;
    // The parent; a parent destroyed meanwhile makes the clone a root.
    engine::Ref<engine::GameObject> Parent;

    virtual engine::GameObject* InstantiateObj(const std::shared_ptr<engine::ObjectTemplate>& tmpl) = 0;
    virtual void SetObjParams(engine::GameObject* clone) = 0;
    virtual void Recycle(std::unique_ptr<InstantiateParams> self) = 0;
    virtual void Reset() { Parent.Reset(); }
};

// Under Parent, keeping the template's placement as world placement or as local placement.
class InstantiateParams1 final : public InstantiateParams {
public:
    bool InstantiateInWorldSpace = true;
    engine::GameObject* InstantiateObj(const std::shared_ptr<engine::ObjectTemplate>& tmpl) override;
    void SetObjParams(engine::GameObject* clone) override;
    void Recycle(std::unique_ptr<InstantiateParams> self) override;
};

// At a world position and rotation under Parent.
class InstantiateParams2 : public InstantiateParams {
public:
    engine::Vector3 Position{};
    float RotationZ = 0.0f;  // degrees (the engine rotates about z only)
    engine::GameObject* InstantiateObj(const std::shared_ptr<engine::ObjectTemplate>& tmpl) override;
    void SetObjParams(engine::GameObject* clone) override;
    void Recycle(std::unique_ptr<InstantiateParams> self) override;
};

// As InstantiateParams2, then a local scale.
class InstantiateParams3 final : public InstantiateParams2 {
public:
    engine::Vector3 Scale{1, 1, 1};
    engine::GameObject* InstantiateObj(const std::shared_ptr<engine::ObjectTemplate>& tmpl) override;
    void SetObjParams(engine::GameObject* clone) override;
    void Recycle(std::unique_ptr<InstantiateParams> self) override;
};

class InstantiateParamsFactory {
public:
    template <class T>
    static std::unique_ptr<T> CreateParams();
};

}  // namespace ABSystem
