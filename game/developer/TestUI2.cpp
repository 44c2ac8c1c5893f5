/*
 * Points a canvas at a camera and wires two child buttons to a scene load and its unload. Awake
 * does the wiring once; each click then goes to the resource manager. Both calls build their path
 * from the same name, so the unload addresses what the load asked for.
 */
#include "developer/TestUI2.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/widgets/UIButton.h"
#include "resources/ABSourcePath.h"
#include "resources/ResourceManager.h"

void TestUI2::Awake() {
    if (auto* canvas = GetGameObject()->GetComponent<engine::Canvas>()) {
        const std::vector<engine::Camera*> cameras = engine::Camera::AllCameras();
        // With no camera the canvas keeps the render mode it had.
        if (!cameras.empty()) {
            canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
            canvas->worldCamera = cameras.front();
        }
    }
    struct Wiring {
        const char* child;
        void (TestUI2::*action)();
    };
    for (const Wiring& w : {Wiring{"LoadScene", &TestUI2::Load_Scene}, Wiring{"ReleaseScene", &TestUI2::Release_Scene}}) {
        engine::GameObject* o = GetGameObject()->Find(w.child);
        UIButton* button = o ? o->GetComponent<UIButton>() : nullptr;
        // The lambda copies the member pointer because the table is gone once the loop ends.
        if (button) button->OnClick().AddListener([this, action = w.action] { (this->*action)(); }, Life());
    }
}

void TestUI2::Load_Scene() {
    ABSystem::ResourceManager::Instance().LoadSceneAsync(ABSourcePath::GetScenePath(kSceneName),
                                                         ABSystem::ResourceManager::LoadSceneMode::Additive, nullptr, nullptr,
                                                         EAllocType::Persistent);
}

void TestUI2::Release_Scene() { ABSystem::ResourceManager::Instance().UnloadScene(ABSourcePath::GetScenePath(kSceneName), nullptr, true); }
