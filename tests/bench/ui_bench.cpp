// One frame of a screen of 200 UI elements (150 images and buttons, 50 text labels, a scroll view
// and canvas groups) on a camera canvas scaled from 1080 x 1920 at 540 x 960, with a finger held
// on it and moving, so the event system raycasts every frame. On SDL's software renderer
// (offscreen video driver) and headless. Median and 99th percentile frame times as counters (ms).
#include <benchmark/benchmark.h>

#include "PresentationScenes.h"

namespace {

void BM_UiFrameSoftware(benchmark::State& state) {
    bench::OnSoftwareRenderer(state, bench::BuildScreen, [&](engine::Scene& scene) { bench::TimePointerFrames(state, scene); });
}
BENCHMARK(BM_UiFrameSoftware)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_UiFrameHeadless(benchmark::State& state) {
    bench::Headless(bench::BuildScreen, [&](engine::Scene& scene) { bench::TimePointerFrames(state, scene); });
}
BENCHMARK(BM_UiFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
