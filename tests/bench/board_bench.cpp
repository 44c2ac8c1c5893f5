// The level start and a frame with a full board, in the game's own scene over the built content:
// the start of level 3 through its first fill (layout, board, tiles, background, door, hero, 46
// goblins beside its two blocks), the run's first start and restarts; and frames of the full board waiting for the
// banner tap (goblins cycling their idles, blocks, hero, door).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "support/LevelGameRun.h"
#include "PresentationScenes.h"
#include "board/LevelBoard.h"
#include "board/LevelManager.h"
#include "board/Slot.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "framework/states/GameEntry.h"
#include "units/Goblin.h"

namespace {

constexpr int kLevel = 3;

void BM_LevelStartFirstFill(benchmark::State& state) {
    std::vector<double> first, restarts;
    for (auto _ : state) {
        test::GameRun run(kLevel, "board");
        const auto t0 = std::chrono::steady_clock::now();
        run.Start();
        run.scene.Tick(1.0 / 60);  // start-up and the level start
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        first.push_back(ms + run.TickUntilFilled());
        for (int i = 0; i < 5; ++i) {
            const auto t1 = std::chrono::steady_clock::now();
            GameLogic::LevelManager::Instance().ExitLevel();
            GameLogic::LevelManager::Instance().LevelStart();
            double r = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t1).count();
            restarts.push_back(r + run.TickUntilFilled());
        }
    }
    bench::FrameTimes(state, first);
    state.counters["first_start_median_ms"] = state.counters["median_ms"];
    bench::FrameTimes(state, restarts);
    state.counters["restart_median_ms"] = state.counters["median_ms"];
    state.counters["restart_p99_ms"] = state.counters["p99_ms"];
    state.counters.erase("median_ms");
    state.counters.erase("p99_ms");
}
BENCHMARK(BM_LevelStartFirstFill)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_FullBoardFrame(benchmark::State& state) {
    test::GameRun run(kLevel, "board");
    run.Start();
    run.scene.Tick(1.0 / 60);
    run.TickUntilFilled();
    bench::TimeFrames(state, run.scene);
    state.counters["goblins"] = run.Board() ? static_cast<double>(run.Board()->GoblinList.size()) : 0;
}
BENCHMARK(BM_FullBoardFrame)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
