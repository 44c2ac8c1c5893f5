// One frame of the chest pavilion counting three chests, and of the inn, drawn by SDL's software
// renderer at 540 x 960 (the game's scene of the developer scene "menu-screens"). Reports the
// median and the 99th percentile of the frame time (milliseconds).
#include <benchmark/benchmark.h>

#include "GameOnSoftware.h"
#include "developer/MenuScreensScene.h"

namespace {

void BM_MenuScreenFrameSoftware(benchmark::State& state) {
    const bool inn = state.range(0) != 0;
    GameEntry::Options options;
    options.developerScene = MenuScreensScene::NAME;
    bench::TimeGameOnSoftware(
        state, "menu", options,
        [&](engine::Scene& scene) {
            if (inn) {
                MenuScreensScene::ShowInn();
            } else {
                MenuScreensScene::AddChests();
                MenuScreensScene::ShowChestPavilion();
            }
            for (int i = 0; i < 3; ++i) scene.Tick(1.0 / 60);
        },
        inn ? " inn" : " pavilion, three chests");
}
BENCHMARK(BM_MenuScreenFrameSoftware)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
