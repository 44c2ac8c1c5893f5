/*
 * Puts clones of object templates in their place: InstantiateObj makes a new clone through Make,
 * while SetObjParams re-places one that already exists. Parameter objects circulate through
 * ObjectPool: CreateParams spawns and resets one, the caller fills it in, and Recycle restores its
 * defaults and hands it back. A failed creation comes out as a null clone, which the caller has to
 * handle.
 */
#include "resources/InstantiateParams.h"

#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Scene.h"
#include "resources/ABUtility.h"
#include "resources/ObjectPool.h"

namespace ABSystem {

namespace {

engine::GameObject* Make(const std::shared_ptr<engine::ObjectTemplate>& tmpl, engine::GameObject* parent, bool worldSpace) {
    if (!tmpl) {
        ABUtility::LogError("想要实例化的物体为空");
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        ABUtility::LogError("想要实例化的物体为空: no scene");
        return nullptr;
    }
    return engine::TemplateInstantiator::Instantiate(*tmpl, *scene, parent, worldSpace);
}

// T must be the object's real class, because the static_cast is unchecked and ObjectPool is chosen
// by T. Reset clears only Parent, so each Recycle override puts its own fields back to their
// defaults before coming here.
template <class T>
void RecycleAs(std::unique_ptr<InstantiateParams> self) {
    self->Reset();
    ObjectPool::Recycle(std::unique_ptr<T>(static_cast<T*>(self.release())));
}

}  // namespace

template <class T>
std::unique_ptr<T> InstantiateParamsFactory::CreateParams() {
    auto p = ObjectPool::Spawn<T>();
    p->Reset();
    return p;
}
// The template's body is visible only in this file, so each parameter class needs its own
// instantiation here; without one, callers elsewhere fail to link.
template std::unique_ptr<InstantiateParams1> InstantiateParamsFactory::CreateParams<InstantiateParams1>();
template std::unique_ptr<InstantiateParams2> InstantiateParamsFactory::CreateParams<InstantiateParams2>();
template std::unique_ptr<InstantiateParams3> InstantiateParamsFactory::CreateParams<InstantiateParams3>();

engine::GameObject* InstantiateParams1::InstantiateObj(const std::shared_ptr<engine::ObjectTemplate>& tmpl) {
    return Make(tmpl, Parent.Get(), InstantiateInWorldSpace);
}

void InstantiateParams1::SetObjParams(engine::GameObject* clone) { clone->SetParent(Parent.Get(), InstantiateInWorldSpace); }

void InstantiateParams1::Recycle(std::unique_ptr<InstantiateParams> self) {
    InstantiateInWorldSpace = true;
    RecycleAs<InstantiateParams1>(std::move(self));
}

engine::GameObject* InstantiateParams2::InstantiateObj(const std::shared_ptr<engine::ObjectTemplate>& tmpl) {
    engine::GameObject* clone = Make(tmpl, Parent.Get(), true);
    // Null means there was no template or no current scene, already logged by Make.
    // InstantiateParams3 relies on this null and skips its scale.
    if (!clone) return nullptr;
    clone->GetTransform()->SetPosition(Position);
    clone->GetTransform()->SetRotationZ(RotationZ);
    return clone;
}

void InstantiateParams2::SetObjParams(engine::GameObject* clone) {
    clone->SetParent(Parent.Get(), true);
    clone->GetTransform()->SetLocalPosition(Position);
    clone->GetTransform()->SetLocalRotationZ(RotationZ);
}

void InstantiateParams2::Recycle(std::unique_ptr<InstantiateParams> self) {
    Position = {};
    RotationZ = 0.0f;
    RecycleAs<InstantiateParams2>(std::move(self));
}

engine::GameObject* InstantiateParams3::InstantiateObj(const std::shared_ptr<engine::ObjectTemplate>& tmpl) {
    engine::GameObject* clone = InstantiateParams2::InstantiateObj(tmpl);
    if (clone) clone->GetTransform()->SetLocalScale(Scale);
    return clone;
}

void InstantiateParams3::SetObjParams(engine::GameObject* clone) {
    InstantiateParams2::SetObjParams(clone);
    clone->GetTransform()->SetLocalScale(Scale);
}

void InstantiateParams3::Recycle(std::unique_ptr<InstantiateParams> self) {
    // The inherited fields are reset here too, since InstantiateParams2::Recycle is not called.
    Position = {};
    RotationZ = 0.0f;
    Scale = {1, 1, 1};
    RecycleAs<InstantiateParams3>(std::move(self));
}

}  // namespace ABSystem
