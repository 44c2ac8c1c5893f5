// Enemy levels played to their result by the script's autoplay in the game's own scene over the
// built content, headless at fixed steps, each frame timed: the frames of the boss phase (the
// round state "Boss", where door bosses and elites take their turns) and the whole level.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>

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

// This thread's CPU time (ms): a frame's own work, without the time the shared machine gave to
// other processes while the frame ran.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double P99(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, v.size() * 99 / 100)];
}

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

// Level range(0) autoplayed to its result: per frame of the boss phase and of the level, mean
// and p99 (ms), with the frame and round counts and whether the level was won; "cpu" counters are
// the same frames in this thread's CPU time (wall-clock p99 on a loaded machine is mostly waiting).
void BM_EnemyLevelBossPhaseFrames(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    std::vector<double> all, boss, bossCpu, allCpu;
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
            const double c0 = CpuMs();
            done = run.AutoplayFrame();
            const double cpu = CpuMs() - c0;
            const double ms = Ms(t0);
            all.push_back(ms);
            allCpu.push_back(cpu);
            if (inBoss) {
                boss.push_back(ms);
                bossCpu.push_back(cpu);
            }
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
    state.counters["boss_cpu_mean_ms"] = Mean(bossCpu);
    state.counters["boss_cpu_p99_ms"] = P99(bossCpu);
    state.counters["level_cpu_p99_ms"] = P99(allCpu);
    state.counters["boss_frames"] = static_cast<double>(boss.size());
    state.counters["frames"] = static_cast<double>(all.size());
    state.counters["rounds"] = rounds;
    state.counters["won"] = won ? 1 : 0;
}
BENCHMARK(BM_EnemyLevelBossPhaseFrames)->Arg(60)->Arg(90)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
