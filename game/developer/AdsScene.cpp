/*
 * Puts up a canvas with four ad buttons for trying the reward flow by hand. Build creates the
 * canvas and buttons and stores references to them; Refresh, run from Start and again by the fifth
 * button, registers each with RewardADBtnHandler together with the reward to run. The log line
 * written by Paid is the visible sign that a reward came through.
 */
#include "developer/AdsScene.h"

#include "developer/ScreensScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/UIButton.h"
#include "platform/RewardADBtnHandler.h"

namespace {
constexpr int kUILayer = 5;
constexpr float kButtonStep = 170.0f;

// The Refresh button calls a plain function that carries no object, so the scene component is
// found through this reference, which must be tested before use.
engine::Ref<AdsScene> g_scene;  // the scene of this run (none once it is gone)

void RefreshAll() {
    if (AdsScene* scene = g_scene.Get()) scene->Refresh();
}

UIButton* ButtonOf(engine::GameObject* o) { return o ? o->GetComponent<UIButton>() : nullptr; }

void Paid(const char* name) { MDebug::Log(std::string("ads scene: ") + name + " paid"); }

}  // namespace

void AdsScene::Build(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("AdsScene");
    root->SetLayer(kUILayer);
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    // Without the game's UI camera the canvas keeps its default render mode.
    if (engine::GameObject* cameraObject = scene.Find("/UIRoot/UICamera")) {
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = cameraObject->GetComponent<engine::Camera>();
    }
    root->AddComponent<engine::CanvasScaler>();
    root->AddComponent<engine::GraphicRaycaster>();
    auto* self = root->AddComponent<AdsScene>();
    g_scene = self;
    // The four ad buttons get no click action here, since Refresh hands them to the ad handler.
    // Heights go down in steps of 170: 340, 170, 0, -170 and, for Refresh, -340.
    self->_inn1 = ButtonOf(ScreensScene::AddButton(scene, root, "Inn1", "客栈任务一（视频）", 2 * kButtonStep, nullptr));
    self->_inn2 = ButtonOf(ScreensScene::AddButton(scene, root, "Inn2", "客栈任务二（视频）", kButtonStep, nullptr));
    self->_chest = ButtonOf(ScreensScene::AddButton(scene, root, "Chest", "宝箱加速（视频）", 0.0f, nullptr));
    self->_settle = ButtonOf(ScreensScene::AddButton(scene, root, "Settle", "结算翻倍（视频）", -kButtonStep, nullptr));
    ScreensScene::AddButton(scene, root, "Refresh", "重新显示", -2 * kButtonStep, &RefreshAll);
}

void AdsScene::Refresh() {
    // Both inn buttons use the same ad type, so only their callbacks tell them apart in the log.
    // The callbacks capture nothing and do not depend on this component still existing.
    RewardADBtnHandler::RewardADBtnShow(_inn1.Get(), [] { Paid("Inn1"); }, AwardAdType::InnTaskDaily);
    RewardADBtnHandler::RewardADBtnShow(_inn2.Get(), [] { Paid("Inn2"); }, AwardAdType::InnTaskDaily);
    RewardADBtnHandler::RewardADBtnShow(_chest.Get(), [] { Paid("Chest"); }, AwardAdType::ChestTimeReduce);
    RewardADBtnHandler::RewardADBtnShow(_settle.Get(), [] { Paid("Settle"); }, AwardAdType::SettlementMultip);
}
