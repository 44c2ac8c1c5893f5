/*
 * Tries two ways of getting a TestUI2 copy on screen. InsUI leaves loading and instancing to the
 * object manager in one call, while InsUIAsync loads the template itself and instances it in the
 * callback; both finish in OnInstanced. The allocation type decides what DelTemp can clear: copies
 * from InsUIAsync are Temp, those from InsUI are Persistent.
 */
#include "developer/Demo2.h"

#include "developer/DeveloperPanel.h"
#include "developer/ScreensScene.h"
#include "developer/TestUI2.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/states/MDebug.h"
#include "resources/ABSourcePath.h"
#include "resources/ObjectManager.h"
#include "resources/ResourceManager.h"

namespace {
constexpr float kButtonStep = 170.0f;

std::string TemplatePath() { return ABSourcePath::GetUIPrefabPath(TestUI2::NAME); }
}  // namespace

void Demo2::Build(engine::Scene& scene) {
    engine::GameObject* panel = DeveloperPanel::Make(scene, "/UIRoot/MiddleCanvas", "Demo2");
    // Make has already logged the missing canvas, so no second message is needed.
    if (!panel) return;
    panel->AddComponent<Demo2>();
    ScreensScene::AddButton(scene, panel, "InsUI", "实例界面（ins ui）", kButtonStep, &Demo2::InsUI);
    ScreensScene::AddButton(scene, panel, "InsUIAsync", "异步加载界面（ins ui async）", 0.0f, &Demo2::InsUIAsync);
    ScreensScene::AddButton(scene, panel, "DelTemp", "释放临时资源（del temp）", -kButtonStep, &Demo2::DelTemp);
}

// The resource manager keeps an index already read (it says so in a warning).
void Demo2::Start() { ABSystem::ResourceManager::Instance().Initialize(); }

void Demo2::OnInstanced(engine::GameObject* copy) {
    // A failed instancing arrives as null and leaves neither a component nor a log line.
    if (!copy) return;
    copy->AddComponent<TestUI2>();
    MDebug::Log("demo2: TestUI2 instanced");
}

void Demo2::InsUI() { ABSystem::ObjectManager::Instance().InstantiateAsync(TemplatePath(), &Demo2::OnInstanced, nullptr, true, EAllocType::Persistent); }

void Demo2::InsUIAsync() {
    ABSystem::ResourceManager::Instance().LoadResourceAsync<engine::ObjectTemplate>(
        TemplatePath(),
        [](std::shared_ptr<engine::ObjectTemplate> tmpl) {
            if (!tmpl) return;
            // Instance before releasing: the reference from the load keeps the template available
            // until the copy has its own.
            OnInstanced(ABSystem::ObjectManager::Instance().Instantiate(TemplatePath(), nullptr, true, EAllocType::Temp));
            ABSystem::ResourceManager::Instance().ReleaseSource(TemplatePath());  // the copy holds its own reference
        },
        EAllocType::Temp);
}

void Demo2::DelTemp() {
    // Clones go before assets, because a clone still holds a reference to its template.
    ABSystem::ObjectManager::Instance().ClearGameobjs(EAllocType::Temp);
    ABSystem::ResourceManager::Instance().ClearResource(EAllocType::Temp);
    MDebug::Log("demo2: temporary assets released");
}
