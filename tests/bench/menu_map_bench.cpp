// One frame of the main menu, and of the level map with its card, drawn by SDL's software renderer
// at 540 x 960 (the game's scene from a plain start). Reports the median and the 99th percentile
// of the frame time (milliseconds).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "PresentationScenes.h"
#include "engine/assets/AssetLoadQueue.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "framework/messaging/Scheduler.h"
#include "framework/screens/UIManager.h"
#include "framework/states/GameEntry.h"
#include "resources/AssetBundleManager.h"
#include "resources/AsyncOperationManager.h"
#include "resources/ObjectManager.h"
#include "resources/ResourceManager.h"

namespace {

void BM_MenuMapFrameSoftware(benchmark::State& state) {
    const bool map = state.range(0) != 0;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetStderr(false);
    engine::SettingsStore store("/tmp/pb-bench-menumap-settings.json");
    engine::Settings::Use(&store);
    const auto savedData = engine::Paths::PersistentDataPath();
    engine::Paths::SetPersistentDataPath("/tmp/pb-bench-menumap-data");
    engine::NullPlatform input({});  // the game's input; the drawing goes to the offscreen window
    bench::OnSoftwareRenderer(
        state,
        [&](engine::Scene& scene) {
            GameEntry::Options o;
            o.headless = true;
            GameEntry::Start(scene, input, o, nullptr);
            scene.Tick(1.0 / 60);
            if (map) {
                UIManager::Instance().ShowGameUI("LevelUI");
                UIManager::Instance().CloseGameUI("MenuUI");
            }
            for (int i = 0; i < 30; ++i) scene.Tick(1.0 / 60);
        },
        [&](engine::Scene& scene) {
            bench::TimeFrames(state, scene);
            GameEntry::Stop(scene);
        },
        map ? " level map with its card" : " main menu");
    ABSystem::ObjectManager::DestroyInstance();
    ABSystem::ResourceManager::DestroyInstance();
    ABSystem::AssetBundleManager::DestroyInstance();
    ABSystem::AsyncOperationManager::DestroyDetached();
    engine::AssetLoadQueue::Clear();
    Scheduler::Instance().Clear();
    engine::Settings::Use(nullptr);
    engine::Paths::SetPersistentDataPath(savedData);
    engine::Log::SetStderr(true);
}
BENCHMARK(BM_MenuMapFrameSoftware)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
