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

}  // namespace

BENCHMARK(BM_StartToFirstMenuFrame)->Iterations(10)->Unit(benchmark::kMillisecond);
