// The autoplayer's sweep through the game binary, headless with --seed 1 and --clock
// 2025-01-01T10:00:00 in a fresh data directory: levels 1-10 in one process. The figures are the
// process's CPU seconds (user + system) and its peak resident memory; scripts/playthrough prints
// the same for the whole 90 levels in shards of ten.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "support/RunApp.h"
#include "support/TempDir.h"

namespace {

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

void BM_AutoplaySweepLevels1To10(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        test::TempDir dir;
        rusage before{};
        getrusage(RUSAGE_CHILDREN, &before);
        state.ResumeTiming();
        const test::AppRun run = test::RunApp({"--headless", "--seed", "1", "--clock", "2025-01-01T10:00:00", "--autoplay", "--levels", "1-10",
                                               "--data-dir", (dir.path() / "data").string()},
                                              dir.path());
        state.PauseTiming();
        rusage after{};
        getrusage(RUSAGE_CHILDREN, &after);
        // The shell and the game are the children; the game is nearly all of it.
        state.counters["cpu_s"] = Seconds(after.ru_utime) + Seconds(after.ru_stime) - Seconds(before.ru_utime) - Seconds(before.ru_stime);
        state.counters["peak_rss_mb"] = static_cast<double>(after.ru_maxrss) / 1024.0;  // the largest child so far
        if (run.exitCode != 0 && run.exitCode != 7) state.SkipWithError("the sweep did not end normally");
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_AutoplaySweepLevels1To10)->Iterations(1)->Unit(benchmark::kMillisecond);
