// A new player's start to the first interactive menu frame: the game binary spawned on the
// offscreen driver with a fresh data directory, one frame (the menu is complete in frame 1), until
// it exits. The median of the iterations is the figure (the target is 0.3 s in a release build).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "support/RunApp.h"
#include "support/TempDir.h"

namespace {

void BM_StartToFirstMenuFrame(benchmark::State& state) {
    std::vector<double> seconds;
    for (auto _ : state) {
        state.PauseTiming();
        test::TempDir dir;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const test::AppRun run = test::RunApp({"--video-driver", "offscreen", "--frames", "1", "--data-dir", (dir.path() / "data").string()},
                                              dir.path());
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (run.exitCode != 0) state.SkipWithError("the game did not exit 0");
    }
    std::sort(seconds.begin(), seconds.end());
    if (!seconds.empty()) state.counters["median_s"] = seconds[seconds.size() / 2];
}

// The same for a returning player: the data directory as the autoplayer leaves it after level 1
// (its guides done, level 2 stored), made once; then each iteration starts the game on it to
// the first menu frame.
void BM_StartToFirstMenuFrameReturningPlayer(benchmark::State& state) {
    test::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    const test::AppRun played = test::RunApp({"--headless", "--seed", "1", "--clock", "2025-01-01T10:00:00", "--autoplay", "--level", "1",
                                              "--data-dir", data},
                                             dir.path());
    if (played.exitCode != 0) {
        state.SkipWithError("level 1 was not won by the autoplayer");
        return;
    }
    std::vector<double> seconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const test::AppRun run = test::RunApp({"--video-driver", "offscreen", "--frames", "1", "--data-dir", data}, dir.path());
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (run.exitCode != 0) state.SkipWithError("the game did not exit 0");
    }
    std::sort(seconds.begin(), seconds.end());
    if (!seconds.empty()) state.counters["median_s"] = seconds[seconds.size() / 2];
}

}  // namespace

BENCHMARK(BM_StartToFirstMenuFrame)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstMenuFrameReturningPlayer)->Iterations(10)->Unit(benchmark::kMillisecond);
