// One frame of the main menu, and of the level map with its card, drawn by SDL's software renderer
// at 540 x 960 (the game's scene from a plain start). Reports the median and the 99th percentile
// of the frame time (milliseconds).
#include <benchmark/benchmark.h>

#include "GameOnSoftware.h"
#include "framework/screens/UIManager.h"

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

}  // namespace
