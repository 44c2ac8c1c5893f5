#include "framework/states/GameEntry.h"

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"

#include "engine/EngineComponents.h"
#include "engine/assets/AssetLoadQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/system/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "board/BoardScene.h"
#include "board/LevelManager.h"
#include "board/BoardReport.h"
#include "board/LevelPool.h"
#include "developer/DeveloperScenes.h"
#include "framework/states/AppStates.h"
#include "framework/states/GameState.h"
#include "resources/AssetBundleManager.h"
#include "resources/AsyncOperationManager.h"
#include "resources/ObjectManager.h"
#include "resources/ObjectPool.h"
#include "resources/ResourceManager.h"
#include "framework/states/Main.h"
#include "Config/CurveConfig.h"
#include "framework/screens/UIManager.h"
#include "framework/widgets/UIWidgets.h"
#include "units/anim/UnitAnimComponents.h"
#include "units/EnemyRecords.h"
#include "tutorial/GuideManager.h"
#include "board/BoardCamera.h"
#include "board/BoardLights.h"
#include "board/EffectRecycle.h"
#include "board/HitEffectPiece.h"
#include "board/SelectionLineAnimator.h"
#include "board/SelectionLineEffectTip.h"
#include "board/SelectionLineSound.h"
#include "screens/PopupWidgets.h"
#include "platform/InlandSdkTools.h"
#include "platform/PlatformServices.h"
#include "platform/RewardADBtnHandler.h"
#include "screens/HudReport.h"
#include "screens/SettlementReport.h"
#include "screens/HudWidgets.h"
#include "screens/LevelUI.h"
#include "screens/MenuScreenWidgets.h"
#include "tutorial/GuideReport.h"
#include "tutorial/GuideWidgets.h"

namespace GameEntry {
namespace {

constexpr int kUILayer = 5;

// The run's sound when the host has none running (tests, benchmarks): SDL_mixer in a window,
// silent headless (or without a sound device). The executable opens its own before the scene, so
// that it outlives the sources; a second one here would open the device twice (and say twice
// that there is none).
std::unique_ptr<engine::AudioSystem>& Audio() {
    static std::unique_ptr<engine::AudioSystem> audio;
    return audio;
}

// The screen root: a camera drawn over the board camera, and three canvases scaled from the
// 1080x1920 reference, drawn bottom to top.
void BuildUIRoot(engine::Scene& scene) {
    engine::GameObject* uiRoot = scene.CreateObject("UIRoot");
    uiRoot->SetLayer(kUILayer);
    engine::GameObject* cameraObject = scene.CreateObject("UICamera", uiRoot);
    cameraObject->SetLayer(kUILayer);
    cameraObject->GetTransform()->SetLocalPosition({0, 0, -100});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetDepth(1);
    camera->SetClearFlags(engine::CameraClearFlags::Nothing);
    camera->SetCullingMask(0);  // it draws only the canvases that name it
    int order = 0;
    for (const char* name : {"BottomCanvas", "MiddleCanvas", "TopCanvas"}) {
        engine::GameObject* o = scene.CreateObject(name, uiRoot);
        o->SetLayer(kUILayer);
        o->AddComponent<engine::RectTransform>();
        auto* canvas = o->AddComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        canvas->sortingOrder = order++;
        o->AddComponent<engine::CanvasScaler>();
        o->AddComponent<engine::GraphicRaycaster>();
    }
    scene.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
}

void BuildScene(engine::Scene& scene, bool runsGame) {
    engine::GameObject* main = scene.CreateObject("Main");
    // The tuning values are part of the scene from the start (read from their data file on wake).
    scene.CreateObject("CurveConfig", main)->AddComponent<CurveConfig>();
    BuildUIRoot(scene);
    GameLogic::BuildBoardRoot(scene);
    // The drawn path's arrows and marker, effect icons and sounds follow the path singleton.
    engine::GameObject* selectionLine = scene.CreateObject("SelectionLine");
    selectionLine->AddComponent<GameLogic::SelectionLineAnimator>();
    selectionLine->AddComponent<GameLogic::SelectionLineEffectTip>();
    selectionLine->AddComponent<GameLogic::SelectionLineSound>();
    engine::GameObject* boardCamera = scene.CreateObject("Main Camera");
    boardCamera->SetTag("MainCamera");
    boardCamera->GetTransform()->SetLocalPosition({0, 0, -10});
    boardCamera->AddComponent<engine::Camera>()->SetCullingMask(~(1u << kUILayer));
    GameLogic::SetUpBoardCamera(*boardCamera);
    scene.CreateObject("InlandSdkTools")->AddComponent<InlandSdkTools>();
    if (runsGame) main->AddComponent<Main>();
}

}  // namespace

bool Start(engine::Scene& scene, engine::IPlatform&, const Options& options, std::string* error) {
    // The report's enemies are those of this run.
    GameLogic::EnemyRecords::Run().Clear();
    GameLogic::HitEffectPiece::ResetCounts();
    const DeveloperScene* developer = nullptr;
    if (!options.developerScene.empty()) {
        developer = FindDeveloperScene(options.developerScene);
        if (!developer) {
            if (error) *error = "unknown developer scene \"" + options.developerScene + "\" (known: " + DeveloperSceneNames() + ")";
            return false;
        }
    }
    if (!PlatformServices::Prepare({options.sdkAnswersFile, options.sdkFlags}, error)) return false;
    if (!engine::AudioSystem::Current()) {
        engine::AudioConfig audio;
        audio.headless = options.headless;
        Audio() = std::make_unique<engine::AudioSystem>(engine::CreateAudioBackend(audio));
        Audio()->Attach(scene);
    }
    engine::RegisterEngineComponents();
    RegisterUIWidgets();
    GameLogic::RegisterUnitAnimComponents();
    GameLogic::RegisterBoardEffectComponents();
    GameLogic::RegisterBoardLightComponents();
    RegisterPopupWidgets();
    InitState::StartLevel = options.startLevel;
    RegisterHudWidgets();
    RegisterMenuScreenWidgets();
    RegisterGuideWidgets();
    BuildScene(scene, !developer || developer->runsGame);
    PlatformServices::Attach(scene);
    if (developer) developer->build(scene);
    return true;
}

bool ScreenPointOf(engine::Scene& scene, const std::string& path, float& x, float& y) {
    engine::GameObject* object = scene.Find(path);
    if (!object) return false;
    std::optional<engine::Vector2> p = engine::RectTransformUtility::ScreenCenterOf(*object);
    if (!p) return false;
    // Screen points have y up from the bottom; window pixels have y down from the top.
    x = p->x;
    y = static_cast<float>(engine::Screen::Height()) - p->y;
    return true;
}

nlohmann::json Report(engine::Scene&) {
    nlohmann::json report;
    report["state"] = GameState::CurStateName();
    report["screens"] = UIManager::Instance().ShowingViews();
    report["screensShown"] = UIManager::Instance().ShownHistory();
    GameLogic::BoardReport(report);
    report["sdk"] = PlatformServices::Report();
    report["hud"] = HudReport();
    report["enemies"] = GameLogic::EnemyRecords::Run().Report();
    report["ads"] = RewardADBtnHandler::Report();
    report["camera"] = GameLogic::BoardCamera::Report();
    report["settlement"] = SettlementReport();
    report["guide"] = GuideReport();
    if (nlohmann::json map = LevelUI::MapReport(); !map.is_null()) report["levelMap"] = std::move(map);
    return report;
}

void Stop(engine::Scene&) {
    GameState::Reset();
    // A running tutorial listens to the level; it stops while the level still lives (a later run
    // in the same process would otherwise stop it against a level that is gone).
    GuideManager::Instance().GuideCancel();
    GameLogic::LevelManager::Instance().Shutdown();
    PlatformServices::Stop();
    // The resource library holds bundles and cached assets of this run; a later run in the same
    // process (tests, benchmarks) starts from a fresh library instead of one whose index is
    // reloaded under its cache.
    if (ABSystem::AsyncOperationManager::HasInstance()) ABSystem::AsyncOperationManager::Instance().DropAll();
    ABSystem::ObjectManager::DestroyInstance();
    ABSystem::ResourceManager::DestroyInstance();
    ABSystem::AssetBundleManager::DestroyInstance();
    engine::AssetLoadQueue::Clear();
    ABSystem::ObjectPool::Clear();
    GameLogic::LevelPool::Drop();
    Audio().reset();
}

}  // namespace GameEntry
