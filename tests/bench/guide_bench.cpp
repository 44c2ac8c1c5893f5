// The main-line guide screen in the game's headless scene (the developer scene "menu-screens" with
// the inn shown): a guide's first opening (its template made), a later step shown, and a frame
// with a lit step up (median and 99th percentile, milliseconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "GameOnSoftware.h"
#include "developer/MenuScreensScene.h"
#include "framework/screens/UIManager.h"
#include "progress/PlayerData.h"
#include "tutorial/GuideLineManager.h"
#include "tutorial/MainLineGuideUI.h"

namespace {

void ToTaskGuide() {
    if (PlayerData* player = PlayerData::Instance()) player->SetCurMainLineGuideID(static_cast<int>(GuideLineID::GuideLineTask));
    GuideLineManager::Instance().curGuideLineID = GuideLineID::GuideLineTask;
}

GameEntry::Options MenuScreens() {
    engine::Paths::SetContentPath(PB_CONTENT_DIR);
    GameEntry::Options options;
    options.developerScene = MenuScreensScene::NAME;
    return options;
}

// First opening (the guide's template made, counter first_ms) and later steps (step_ms_median,
// step_ms_p99), each ShowGuide timed alone.
void BM_GuideShowStep(benchmark::State& state) {
    const bool first = state.range(0) != 0;
    double firstMs = 0.0;
    bool shown = false;
    std::vector<double> steps;  // later steps, ms each (the frames between them are timed too)
    bench::TimeGameOnSoftware(
        state, "guide-step", MenuScreens(),
        [&](engine::Scene& scene) {
            MenuScreensScene::ShowInn();
            for (int i = 0; i < 3; ++i) scene.Tick(1.0 / 60);
            ToTaskGuide();
            const auto t0 = std::chrono::steady_clock::now();
            GuideLineManager::Instance().ShowGuide(GuideLineID::GuideLineTask, 1);
            firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            shown = UIManager::Instance().IsTheUIShowing(MainLineGuideUI::NAME);
        },
        first ? " first opening" : " later steps",
        [&](engine::Scene&, int) {
            if (first) return;
            const auto t0 = std::chrono::steady_clock::now();
            GuideLineManager::Instance().ShowGuide(GuideLineID::GuideLineTask, 1);
            steps.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        },
        true);
    if (first) state.counters["first_ms"] = firstMs;
    state.counters["guide_shown"] = shown ? 1 : 0;
    if (!steps.empty()) {
        std::sort(steps.begin(), steps.end());
        state.counters["step_ms_median"] = steps[steps.size() / 2];
        state.counters["step_ms_p99"] = steps[steps.size() * 99 / 100];
    }
}
BENCHMARK(BM_GuideShowStep)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuideShowStep)->Arg(0)->Iterations(300)->Unit(benchmark::kMillisecond);

// Headless frames with the inn's rest lit by the task guide.
void BM_GuideScreenFrameHeadless(benchmark::State& state) {
    bench::TimeGameOnSoftware(
        state, "guide-frame", MenuScreens(),
        [&](engine::Scene& scene) {
            MenuScreensScene::ShowInn();
            ToTaskGuide();
            GuideLineManager::Instance().ShowGuide(GuideLineID::GuideLineTask, 1);
            for (int i = 0; i < 60; ++i) scene.Tick(1.0 / 60);
        },
        " inn, a lit guide step", {}, true);
}
BENCHMARK(BM_GuideScreenFrameHeadless)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
