// One frame of the chest pavilion counting three chests, and of the inn, drawn by SDL's software
// renderer at 540 x 960 (the game's scene of the developer scene "menu-screens"). Reports the
// median and the 99th percentile of the frame time (milliseconds).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "PresentationScenes.h"
#include "developer/MenuScreensScene.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "framework/states/GameEntry.h"
#include "support/GameServices.h"

namespace {

void BM_MenuScreenFrameSoftware(benchmark::State& state) {
    const bool inn = state.range(0) != 0;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetStderr(false);
    engine::SettingsStore store("/tmp/pb-bench-menu-settings.json");
    engine::Settings::Use(&store);
    const auto savedData = engine::Paths::PersistentDataPath();
    engine::Paths::SetPersistentDataPath("/tmp/pb-bench-menu-data");
    engine::NullPlatform input({});  // the game's input; the drawing goes to the offscreen window
    bench::OnSoftwareRenderer(
        state,
        [&](engine::Scene& scene) {
            GameEntry::Options o;
            o.headless = true;
            o.developerScene = MenuScreensScene::NAME;
            GameEntry::Start(scene, input, o, nullptr);
            scene.Tick(1.0 / 60);
            if (inn) {
                MenuScreensScene::ShowInn();
            } else {
                MenuScreensScene::AddChests();
                MenuScreensScene::ShowChestPavilion();
            }
            for (int i = 0; i < 3; ++i) scene.Tick(1.0 / 60);
        },
        [&](engine::Scene& scene) {
            bench::TimeFrames(state, scene);
            GameEntry::Stop(scene);
        },
        inn ? " inn" : " pavilion, three chests");
    test::ReleaseGameServices();
    engine::Settings::Use(nullptr);
    engine::Paths::SetPersistentDataPath(savedData);
    engine::Log::SetStderr(true);
}
BENCHMARK(BM_MenuScreenFrameSoftware)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
