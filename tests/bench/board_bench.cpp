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
#include "board/LevelControl.h"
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

// Every level's start after the first, in one run: the layout read (InitLevelData) and the board
// built (LevelStart: the resets, the board, tiles, pieces and hero, without the fill's frames),
// each timed alone. Counters: the largest and the median over the 90 levels (ms), with the levels
// of the largest. The target is 20 ms each in a release build.
void BM_LevelLoadAndBoardBuildEveryLevel(benchmark::State& state) {
    std::vector<double> loads, builds;
    int slowestLoad = 0, slowestBuild = 0;
    double maxLoad = 0, maxBuild = 0;
    for (auto _ : state) {
        test::GameRun run(1, "every-level");
        run.Start();
        run.scene.Tick(1.0 / 60);
        run.TickUntilFilled();
        GameLogic::LevelManager& levels = GameLogic::LevelManager::Instance();
        for (int level = 1; level <= 90; ++level) {
            levels.ExitLevel();
            GameLogic::LevelControl* ctrl = levels.SetCurLevelID(GameLogic::ELevelMode::Normal, level);
            if (!ctrl) break;
            const auto t0 = std::chrono::steady_clock::now();
            if (!ctrl->InitLevelData()) {
                state.SkipWithError("a level's layout did not read");
                break;
            }
            const auto t1 = std::chrono::steady_clock::now();
            ctrl->LevelStart();
            const auto t2 = std::chrono::steady_clock::now();
            const double load = std::chrono::duration<double, std::milli>(t1 - t0).count();
            const double build = std::chrono::duration<double, std::milli>(t2 - t1).count();
            loads.push_back(load);
            builds.push_back(build);
            if (load > maxLoad) maxLoad = load, slowestLoad = level;
            if (build > maxBuild) maxBuild = build, slowestBuild = level;
            run.scene.Tick(1.0 / 60);  // the frame the start hands over to
        }
    }
    bench::FrameTimes(state, loads);
    state.counters["load_median_ms"] = state.counters["median_ms"];
    bench::FrameTimes(state, builds);
    state.counters["build_median_ms"] = state.counters["median_ms"];
    state.counters.erase("median_ms");
    state.counters.erase("p99_ms");
    state.counters["load_max_ms"] = maxLoad;
    state.counters["build_max_ms"] = maxBuild;
    state.counters["load_max_level"] = slowestLoad;
    state.counters["build_max_level"] = slowestBuild;
    state.counters["levels"] = static_cast<double>(loads.size());
}
BENCHMARK(BM_LevelLoadAndBoardBuildEveryLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
