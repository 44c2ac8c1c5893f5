// Enemy levels played to their result by the script's autoplay in the game's own scene over the
// built content, headless at fixed steps, each frame timed: the frames of the boss phase (the
// round state "Boss", where door bosses and elites take their turns) and the whole level.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "PresentationScenes.h"
#include "support/LevelGameRun.h"
#include "board/LevelControl.h"
#include "board/TurnScript.h"

namespace {

double Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

// Level range(0) autoplayed to its result: per frame of the boss phase and of the level, mean
// and p99 (ms), with the frame and round counts and whether the level was won.
void BM_EnemyLevelBossPhaseFrames(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    std::vector<double> all, boss;
    int rounds = 0;
    bool won = false;
    for (auto _ : state) {
        test::GameRun run(level, "enemies");
        GameLogic::TurnScript::SeedGenerators(7);  // as `--seed 7`: the same play every run
        run.Start();
        run.scene.Tick(1.0 / 60);
        bool done = false;
        for (int frame = 0; frame < 40000 && !done; ++frame) {
            GameLogic::LevelControl* ctrl = GameLogic::LevelManager::Instance().LvCtrl_Current();
            const bool inBoss = std::strcmp(GameLogic::TurnScript::RoundStateName(ctrl), "Boss") == 0;
            const auto t0 = std::chrono::steady_clock::now();
            done = run.AutoplayFrame();
            const double ms = Ms(t0);
            all.push_back(ms);
            if (inBoss) boss.push_back(ms);
        }
        if (!done) state.SkipWithError("the level did not end");
        GameLogic::LevelControl* ctrl = GameLogic::LevelManager::Instance().LvCtrl_Current();
        rounds = ctrl ? ctrl->RoundNum : 0;
        won = ctrl && ctrl->HasLevelState() && ctrl->CurLevelState() == GameLogic::ETrans_LvState::Success;
    }
    state.counters["boss_mean_ms"] = Mean(boss);
    bench::FrameTimes(state, boss);
    state.counters["boss_p99_ms"] = state.counters["p99_ms"];
    state.counters["level_mean_ms"] = Mean(all);
    bench::FrameTimes(state, all);
    state.counters["level_p99_ms"] = state.counters["p99_ms"];
    state.counters.erase("median_ms");
    state.counters.erase("p99_ms");
    state.counters["boss_frames"] = static_cast<double>(boss.size());
    state.counters["frames"] = static_cast<double>(all.size());
    state.counters["rounds"] = rounds;
    state.counters["won"] = won ? 1 : 0;
}
BENCHMARK(BM_EnemyLevelBossPhaseFrames)->Arg(60)->Arg(90)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
