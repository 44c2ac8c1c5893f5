// The frame that opens the level result screen with five materials and a chest, drawn by SDL's
// software renderer at 540 x 960 (the game's scene of the developer scene "screens"): the first
// opening (the view is made from its template) and later ones (the view is kept). Reports the
// median and the 99th percentile of the opening frame (milliseconds); the haul's save at the end
// of that frame is part of it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "Config/ConfigRecords.h"
#include "GameOnSoftware.h"
#include "board/BoardEnums.h"
#include "developer/ScreensScene.h"
#include "framework/screens/UIManager.h"
#include "screens/SettlementUI.h"

namespace {

void BM_SettlementOpeningFrameSoftware(benchmark::State& state) {
    const bool first = state.range(0) != 0;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetStderr(false);
    engine::SettingsStore store("/tmp/pb-bench-results-settings.json");
    engine::Settings::Use(&store);
    const auto savedData = engine::Paths::PersistentDataPath();
    engine::Paths::SetPersistentDataPath("/tmp/pb-bench-results-data");
    engine::NullPlatform input({});
    GameEntry::Options options;
    options.headless = true;
    options.developerScene = ScreensScene::NAME;
    const std::vector<ResDrop> haul = {{1, 3}, {2, 2}, {3, 4}, {4, 1}, {5, 2}};
    const UIArgs args = {true, haul, uint32_t{1}, EGoalCompleteSign::None, EGoalCompleteSign::Door | EGoalCompleteSign::Chest};
    bench::OnSoftwareRenderer(
        state,
        [&](engine::Scene& scene) {
            GameEntry::Start(scene, input, options, nullptr);
            scene.Tick(1.0 / 60);
        },
        [&](engine::Scene& scene) {
            std::vector<double> ms;
            UIManager& ui = UIManager::Instance();
            for (auto _ : state) {
                if (first) ui.DestoryGameUI(SettlementUI::NAME);
                else ui.CloseGameUI(SettlementUI::NAME);
                for (int i = 0; i < 2; ++i) scene.Tick(1.0 / 60);
                const auto t0 = std::chrono::steady_clock::now();
                ui.ShowGameUI(SettlementUI::NAME, args);
                scene.Tick(1.0 / 60);
                ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            }
            bench::FrameTimes(state, std::move(ms));
            GameEntry::Stop(scene);
        },
        first ? " first opening, five materials and a chest" : " later opening, five materials and a chest");
    test::ReleaseGameServices();
    engine::Settings::Use(nullptr);
    engine::Paths::SetPersistentDataPath(savedData);
    engine::Log::SetStderr(true);
}
BENCHMARK(BM_SettlementOpeningFrameSoftware)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
