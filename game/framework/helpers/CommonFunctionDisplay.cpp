// Display helpers of CommonFunction: template copies, layers, canvas groups, UI hit tests and the
// shared materials.
#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/system/Log.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/widgets/MouseEvent.h"
#include "resources/ABSourcePath.h"
#include "resources/ResourceManager.h"

namespace {

// Kept between calls so that a hit test can reuse the storage of earlier ones; the content is
// stale until the caller clears it.
std::vector<engine::RaycastResult>& UiCastList() {
    static std::vector<engine::RaycastResult> list;
    return list;
}

// Each caller passes its own static pointer as `cache`, so a material is built once and then
// shared. A failure leaves `cache` null, and the next call tries again.
std::shared_ptr<engine::Material> LoadSharedMaterial(std::shared_ptr<engine::Material>& cache, const char* name) {
    if (cache) return cache;
    const std::string path = ABSourcePath::GetMatGreyPath(name);
    auto asset = ABSystem::ResourceManager::Instance().LoadResource<engine::DataAsset>(path, EAllocType::Persistent);
    if (!asset) return nullptr;
    std::string error;
    // FromJson takes text, so the loaded JSON is written back to a string first.
    cache = engine::Material::FromJson(name, asset->Data().dump(), &error);
    if (!cache) engine::Log::Error(error);
    return cache;
}

}  // namespace

engine::GameObject* CommonFunction::CopyTemplate(const engine::GameObject* tpl, engine::GameObject* parent) {
    if (!tpl || !parent || !parent->GetScene()) return nullptr;
    engine::GameObject* copy = parent->GetScene()->Instantiate(*tpl, parent, false);
    if (!copy) return nullptr;
    auto* t = copy->GetTransform();
    // Whatever placement the template had is dropped: the copy sits at its parent's origin with
    // scale 1 and no Z rotation.
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetLocalRotationZ(0);
    return copy;
}

// Sets the object itself, then recurses into its children, so the whole subtree ends up on one
// layer.
void CommonFunction::SetLayer(engine::Transform* transform, int layer) {
    if (!transform) return;
    engine::GameObject* object = transform->GetGameObject();
    object->SetLayer(layer);
    for (int i = 0; i < object->ChildCount(); ++i) SetLayer(object->GetChild(i)->GetTransform(), layer);
}

// The three values change together, so a group faded to alpha 0 does not keep its input flags on.
// The object's active state is left alone.
void CommonFunction::SetCanvasGroupEnable(engine::CanvasGroup* group, bool enable) {
    if (!group) return;
    group->SetAlpha(enable ? 1.0f : 0.0f);
    group->interactable = enable;
    group->blocksRaycasts = enable;
}

bool CommonFunction::IsTouchedGUIObjects() {
    auto* events = engine::EventSystem::Current();
    if (!events) return false;
    auto& hits = UiCastList();
    // The list outlives the call; hits left from an earlier test could otherwise count as a touch
    // now.
    hits.clear();
    events->RaycastAll(MouseEvent::Position().XY(), hits);
    return !hits.empty();
}

// Callers get the same material object, so a property changed through one pointer shows wherever
// it is used.
std::shared_ptr<engine::Material> CommonFunction::MAT_GRAY() {
    static std::shared_ptr<engine::Material> material;
    return LoadSharedMaterial(material, "MatGray");
}

std::shared_ptr<engine::Material> CommonFunction::MAT_CAPTERLOCK() {
    static std::shared_ptr<engine::Material> material;
    return LoadSharedMaterial(material, "MatChapterLock");
}
