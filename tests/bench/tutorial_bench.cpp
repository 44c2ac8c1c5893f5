// The in-level tutorial: level 1's script built and started (up to its first waiting step), and
// a frame of the shared task clock with that script waiting.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/bt/Root.h"
#include "engine/system/Log.h"
#include "tutorial/GuideLv1.h"

namespace {

// Level 1's steps on a blackboard without a level (the board steps find nothing and wait).
class BenchLv1 : public Guide::GuideLv1 {
public:
    BenchLv1() : Guide::GuideLv1(nullptr, EGuideTrigger::LevelStart) {}
    std::unique_ptr<engine::bt::Root> Build(engine::bt::Clock& clock) {
        auto bb = std::make_unique<engine::bt::Blackboard>(clock);
        Guide::NodeList steps = BuildSteps(*bb);
        auto sequence = std::make_unique<Guide::GuideSequence>(std::move(steps), nullptr);
        return std::make_unique<engine::bt::Root>(std::move(sequence), std::move(bb));
    }
};

void TutorialTreeBuildAndStart(benchmark::State& state) {
    engine::LogSilence quiet;
    engine::bt::Clock clock;
    BenchLv1 script;
    for (auto _ : state) {
        auto tree = script.Build(clock);
        tree->Start();
        benchmark::DoNotOptimize(tree.get());
    }
}
BENCHMARK(TutorialTreeBuildAndStart)->Unit(benchmark::kMicrosecond);

void TutorialWaitingFrame(benchmark::State& state) {
    engine::LogSilence quiet;
    engine::bt::Clock clock;
    BenchLv1 script;
    auto tree = script.Build(clock);
    tree->Start();
    for (auto _ : state) clock.Update(1.0 / 60);
}
BENCHMARK(TutorialWaitingFrame)->Unit(benchmark::kNanosecond);

}  // namespace
