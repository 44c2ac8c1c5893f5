// The board's finishing visuals over the built content, in level 1's own scene: the drawn path's
// arrow layout over a 30-point path (time and heap allocations per frame), and ten debris bursts
// ("Eff_Stone") shown and their fragments stepped frame by frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "BoardPaths.h"
#include "PresentationScenes.h"
#include "support/LevelGameRun.h"
#include "board/HitEffectPiece.h"
#include "board/HitEffectSimulator.h"
#include "board/LevelPool.h"
#include "board/SelectionLineAnimator.h"
#include "resources/ABSourcePath.h"

// Every heap allocation of the process is counted, so a benchmark can say what its frames allocate.
namespace {
unsigned long long g_allocations = 0;
}

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kLevel = 1;
constexpr int kPathPoints = 30;

double Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// FrameTimes' median and p99 counters in microseconds.
void MicrosecondCounters(benchmark::State& state) {
    state.counters["median_us"] = state.counters["median_ms"] * 1000.0;
    state.counters["p99_us"] = state.counters["p99_ms"] * 1000.0;
    state.counters.erase("median_ms");
    state.counters.erase("p99_ms");
}

// The path's animator of the level (on "/SelectionLine"), given the 30 points; one frame's arrow
// layout per iteration after a warm-up that fills the arrow pool. Counters: per-frame median and
// p99 (ms), arrows laid out, allocations per frame over the timed frames.
void BM_PathArrowsStep30Points(benchmark::State& state) {
    test::GameRun run(kLevel, "visuals-arrows");
    run.Start();
    run.scene.Tick(1.0 / 60);
    auto* animator = run.scene.FindObjectOfType<GameLogic::SelectionLineAnimator>(true);
    if (!animator || !run.Board()) return state.SkipWithError("no SelectionLineAnimator or board in the level");
    run.TickUntilFilled();
    animator->Clear();
    for (const GameLogic::LinePointInfo& p : bench::SnakePath(*run.Board(), kPathPoints)) animator->AddPoint(p);
    for (int i = 0; i < 120; ++i) animator->Step(1.0f / 60);  // the pool warm: every arrow made
    std::vector<double> ms;
    ms.reserve(1 << 20);
    const unsigned long long allocationsBefore = g_allocations;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        animator->Step(1.0f / 60);
        ms.push_back(Ms(t0));
    }
    const unsigned long long allocations = g_allocations - allocationsBefore;
    state.counters["arrows"] = animator->UsedArrowCount();
    state.counters["path_length"] = animator->GetPathLength();
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    bench::FrameTimes(state, std::move(ms));
    MicrosecondCounters(state);
    animator->Clear();
}
BENCHMARK(BM_PathArrowsStep30Points)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// Ten "Eff_Stone" simulators of the level pool, placed apart; nullptr when the template has none.
std::vector<GameLogic::HitEffectSimulator*> TenStoneSimulators() {
    std::vector<GameLogic::HitEffectSimulator*> sims;
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* o = GameLogic::LevelPool::Instance(ABSourcePath::GetLevelPrefabPath("Eff_Stone"), nullptr,
                                                              EAllocType::Persistent);
        auto* sim = o ? o->GetComponentInChildren<GameLogic::HitEffectSimulator>(true) : nullptr;
        if (!sim) return {};
        o->GetTransform()->SetLocalPosition({-2.0f + static_cast<float>(i % 5), -1.0f + static_cast<float>(i / 5) * 2.0f, 0.0f});
        sims.push_back(sim);
    }
    return sims;
}

const engine::Vector2 kBurstDirs[] = {{1, 0}, {-1, 1}, {0, -1}, {0, 0}};

// Each simulator bursts, toward the directions turned on by `shift`.
void BurstAll(const std::vector<GameLogic::HitEffectSimulator*>& sims, std::size_t shift) {
    for (std::size_t i = 0; i < sims.size(); ++i) sims[i]->ShowHitEffect(kBurstDirs[(i + shift) % 4]);
}

// Every fragment of the simulators one step on.
void StepFragments(const std::vector<GameLogic::HitEffectSimulator*>& sims) {
    for (GameLogic::HitEffectSimulator* sim : sims)
        for (const auto& p : sim->Pieces())
            if (GameLogic::HitEffectPiece* piece = p.Get()) piece->Step(1.0f / 60);
}

// Ten "Eff_Stone" bursts in flight: every 60 frames (1 s) each of the ten simulators bursts again
// (toward one of four directions), and every frame steps every fragment of the ten. A frame is the
// bursts of that frame (if any) and the fragments' steps. The very first bursts, which also make
// each simulator's fragments (copies of its first), run before the timed frames and are reported
// alone. Counters: per-frame median and p99 (us), the burst frames' p99 alone, the first burst
// frame (us), fragments.
void BM_TenDebrisBurstsFrame(benchmark::State& state) {
    test::GameRun run(kLevel, "visuals-debris");
    run.Start();
    run.scene.Tick(1.0 / 60);
    const std::vector<GameLogic::HitEffectSimulator*> sims = TenStoneSimulators();
    if (sims.empty()) return state.SkipWithError("\"Eff_Stone\" has no debris simulator");
    const auto first = std::chrono::steady_clock::now();
    BurstAll(sims, 0);
    StepFragments(sims);
    const double firstMs = Ms(first);
    for (int i = 1; i < 60; ++i) StepFragments(sims);
    std::vector<double> all, bursts;
    int frame = 60;
    std::size_t fragments = 0;
    for (auto _ : state) {
        const bool burst = frame % 60 == 0;
        const auto t0 = std::chrono::steady_clock::now();
        if (burst) BurstAll(sims, static_cast<std::size_t>(frame / 60));
        StepFragments(sims);
        const double ms = Ms(t0);
        all.push_back(ms);
        if (burst) bursts.push_back(ms);
        ++frame;
    }
    for (GameLogic::HitEffectSimulator* sim : sims) fragments += sim->Pieces().size();
    bench::FrameTimes(state, bursts);
    state.counters["burst_frame_p99_us"] = state.counters["p99_ms"] * 1000.0;
    state.counters["burst_frame_median_us"] = state.counters["median_ms"] * 1000.0;
    bench::FrameTimes(state, all);
    MicrosecondCounters(state);
    state.counters["first_burst_frame_us"] = firstMs * 1000.0;
    state.counters["fragments"] = static_cast<double>(fragments);
}
BENCHMARK(BM_TenDebrisBurstsFrame)->Iterations(6000)->Unit(benchmark::kMicrosecond);

// Only the frames in which all ten burst at once (the fragments made already): each iteration is
// ten ShowHitEffect calls and one step of every fragment. Counters: median and p99 (us).
void BM_TenDebrisBurstsAtOnce(benchmark::State& state) {
    test::GameRun run(kLevel, "visuals-bursts");
    run.Start();
    run.scene.Tick(1.0 / 60);
    const std::vector<GameLogic::HitEffectSimulator*> sims = TenStoneSimulators();
    if (sims.empty()) return state.SkipWithError("\"Eff_Stone\" has no debris simulator");
    BurstAll(sims, 0);
    std::vector<double> ms;
    std::size_t n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        BurstAll(sims, n);
        StepFragments(sims);
        ms.push_back(Ms(t0));
        ++n;
    }
    bench::FrameTimes(state, std::move(ms));
    MicrosecondCounters(state);
}
BENCHMARK(BM_TenDebrisBurstsAtOnce)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
