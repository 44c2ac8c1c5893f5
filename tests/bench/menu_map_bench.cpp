// One frame of the main menu, and of the level map with its card, drawn by SDL's software renderer
// at 540 x 960 (the game's scene from a plain start). Reports the median and the 99th percentile
// of the frame time (milliseconds).
#include <benchmark/benchmark.h>

#include <chrono>

#include "GameOnSoftware.h"
#include "framework/screens/UIManager.h"
#include "screens/LevelUI.h"

namespace {

void BM_MenuMapFrameSoftware(benchmark::State& state) {
    const bool map = state.range(0) != 0;
    bench::TimeGameOnSoftware(
        state, "menumap", GameEntry::Options{},
        [&](engine::Scene& scene) {
            if (map) {
                UIManager::Instance().ShowGameUI("LevelUI");
                UIManager::Instance().CloseGameUI("MenuUI");
            }
            for (int i = 0; i < 30; ++i) scene.Tick(1.0 / 60);
        },
        map ? " level map with its card" : " main menu");
}
BENCHMARK(BM_MenuMapFrameSoftware)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300);

// The map's 90 points built: its first show (chapter 1), then chapters 2 and 3, each chapter's
// points reading their layouts; the frames that carry out the swaps are included (an upper bound).
void BM_LevelMapNinetyPoints(benchmark::State& state) {
    double builtMs = 0.0;
    bench::TimeGameOnSoftware(
        state, "mappoints", GameEntry::Options{},
        [&](engine::Scene& scene) {
            const auto start = std::chrono::steady_clock::now();
            UIManager::Instance().ShowGameUI(LevelUI::NAME);
            scene.Tick(1.0 / 60);
            auto* map = static_cast<LevelUI*>(UIManager::Instance().GetUIByName(LevelUI::NAME));
            for (uint32_t chapter : {2u, 3u}) {
                if (map) map->EvntChangeChapter(chapter);
                for (int i = 0; i < 40; ++i) scene.Tick(1.0 / 60);  // past the 0.5 s swap
            }
            builtMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        },
        " 90 points built", {}, true);
    state.counters["built_ms"] = builtMs;
}
BENCHMARK(BM_LevelMapNinetyPoints)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
