// A level's turns in the game's own scene over the built content, headless at fixed steps: level 3
// from its start to the first draw the player can take (the banner tapped at once), and the whole
// level played by the script's autoplay (every round: the draw's touches, the hero's run, the
// refill) with each frame timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "PresentationScenes.h"
#include "support/LevelGameRun.h"
#include "board/LevelControl.h"
#include "board/TurnProbe.h"
#include "board/TurnScript.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"

namespace {

// Level 3: the first without a tutorial (levels 1 and 2 wait for its dialogues).
constexpr int kLevel = 3;

double Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

GameLogic::LevelControl* Level() { return GameLogic::LevelManager::Instance().LvCtrl_Current(); }

// Start-up, the level start, the banner tap and every frame until the player may draw: the time
// spent inside those frames (the summed work; the frames that only wait count too).
void BM_LevelStartToFirstDraw(benchmark::State& state) {
    std::vector<double> work;
    for (auto _ : state) {
        test::GameRun run(kLevel, "turn-start");
        const auto t0 = std::chrono::steady_clock::now();
        run.Start();
        run.scene.Tick(1.0 / 60);
        double ms = Ms(t0);
        bool tapped = false;
        for (int i = 0; i < 1200 && !GameLogic::TurnProbe::CanDraw(); ++i) {
            const auto t1 = std::chrono::steady_clock::now();
            GameLogic::LevelControl* ctrl = Level();
            if (!tapped && ctrl && ctrl->HasLevelState() && ctrl->CurLevelState() == GameLogic::ETrans_LvState::Start) {
                MessageCenter::SendMessage(MessageID::PLAYER_CLICK_LEVEL_NAME);
                tapped = true;
            }
            run.scene.Tick(1.0 / 60);
            ms += Ms(t1);
        }
        if (!GameLogic::TurnProbe::CanDraw()) state.SkipWithError("the first draw never came");
        work.push_back(ms);
    }
    bench::FrameTimes(state, work);
}
BENCHMARK(BM_LevelStartToFirstDraw)->Iterations(5)->Unit(benchmark::kMillisecond);

// Level 3 played to its result by the autoplay, as a headless run with `autoplay` would: each
// frame's command, the touches it queues into the input, the tick. Mean and p99 per frame over
// the level, and over the first round's frames (the draw, the run and the refill).
void BM_AutoplayedLevelFrames(benchmark::State& state) {
    std::vector<double> all, firstRound;
    int rounds = 0;
    for (auto _ : state) {
        test::GameRun run(kLevel, "turn-auto");
        run.Start();
        run.scene.Tick(1.0 / 60);
        bool done = false;
        for (int frame = 0; frame < 20000 && !done; ++frame) {
            const auto t0 = std::chrono::steady_clock::now();
            done = run.AutoplayFrame();
            const double ms = Ms(t0);
            all.push_back(ms);
            GameLogic::LevelControl* ctrl = Level();
            if (ctrl && ctrl->RoundNum == 1) firstRound.push_back(ms);
        }
        if (!done) state.SkipWithError("the level did not end");
        GameLogic::LevelControl* ctrl = Level();
        rounds = ctrl ? ctrl->RoundNum : 0;
    }
    double sum = 0;
    for (double v : all) sum += v;
    state.counters["level_mean_ms"] = all.empty() ? 0 : sum / static_cast<double>(all.size());
    bench::FrameTimes(state, all);
    state.counters["level_p99_ms"] = state.counters["p99_ms"];
    double firstSum = 0;
    for (double v : firstRound) firstSum += v;
    state.counters["round1_mean_ms"] = firstRound.empty() ? 0 : firstSum / static_cast<double>(firstRound.size());
    bench::FrameTimes(state, firstRound);
    state.counters["round1_p99_ms"] = state.counters["p99_ms"];
    state.counters.erase("median_ms");
    state.counters.erase("p99_ms");
    state.counters["frames"] = static_cast<double>(all.size());
    state.counters["rounds"] = rounds;
}
BENCHMARK(BM_AutoplayedLevelFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
