// Task trees: a 1,000-node tree ticked, the clock with 1,000 timers, building and starting a tree.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/bt/Parallel.h"
#include "engine/bt/Root.h"
#include "engine/bt/Sequence.h"
#include "engine/bt/Task.h"

using namespace engine::bt;

namespace {

// A step that ends on the clock's next update (a one-tick action of the game).
class NextTick : public Task {
public:
    NextTick() : Task("step") {}

protected:
    void DoStart() override {
        timer_ = GetClock()->AddTimer(Life(), 0.0, 0, [this] {
            timer_ = 0;
            Stopped(true);
        });
    }
    void DoStop() override {
        GetClock()->RemoveTimer(timer_);
        Stopped(false);
    }

private:
    Clock::Id timer_ = 0;
};

constexpr int kRows = 100;
constexpr int kStepsPerRow = 9;  // 1 root + 1 parallel + 100 rows + 900 steps = 1,002 nodes

std::unique_ptr<Root> MakeTree() {
    std::vector<std::unique_ptr<Node>> rows;
    for (int r = 0; r < kRows; ++r) {
        std::vector<std::unique_ptr<Node>> steps;
        for (int s = 0; s < kStepsPerRow; ++s) steps.push_back(std::make_unique<NextTick>());
        rows.push_back(std::make_unique<Sequence>("row", std::move(steps)));
    }
    return std::make_unique<Root>(
        std::make_unique<Parallel>("all rows", Parallel::Policy::All, Parallel::Policy::One, std::move(rows)));
}

}  // namespace

// One clock update of a running 1,000-node tree: each of the 100 rows moves one step on.
static void BM_TreeTick1000Nodes(benchmark::State& state) {
    auto root = MakeTree();
    root->Start();
    for (auto _ : state) root->GetClock()->Update(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_TreeTick1000Nodes);

// Building a 1,000-node tree and running it synchronously to its first waiting nodes.
static void BM_TreeBuildAndStart1000Nodes(benchmark::State& state) {
    for (auto _ : state) {
        auto root = MakeTree();
        root->Start();
        benchmark::DoNotOptimize(root.get());
    }
}
BENCHMARK(BM_TreeBuildAndStart1000Nodes);

// One clock update with 1,000 repeating timers, all due (range 1) or none due (range 0).
static void BM_ClockUpdate1000Timers(benchmark::State& state) {
    const bool allDue = state.range(0) == 1;
    Clock clock;
    int fired = 0;
    for (int i = 0; i < 1000; ++i) clock.AddTimer({}, allDue ? 0.0 : 1e9, -1, [&fired] { ++fired; });
    for (auto _ : state) clock.Update(1.0 / 60.0);
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ClockUpdate1000Timers)->Arg(1)->Arg(0);
