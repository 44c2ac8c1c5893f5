// One frame of 500 sprites and 50 world text labels at 540 x 960: on SDL's software renderer
// (offscreen video driver) and headless (null backend). Each run reports the median and the 99th
// percentile of the frame time as counters (milliseconds).
#include <benchmark/benchmark.h>

#include <cmath>

#include "PresentationScenes.h"

using namespace engine;

namespace {

// With zoom, the board camera's size swings between 4.8 and 3.6 over 60 frames, as when it
// follows the hero, so world labels change their on-screen size every frame.
void BM_RenderFrameSoftware(benchmark::State& state) {
    const bool zoom = state.range(0) != 0;
    bench::OnSoftwareRenderer(
        state, bench::BuildBoard,
        [&](Scene& scene) {
            if (!zoom) return bench::TimeFrames(state, scene);
            Camera* cam = scene.Find("Main Camera")->GetComponent<Camera>();
            bench::TimeFrames(state, scene, [cam](int frame) {
                cam->SetOrthographicSize(4.2f + 0.6f * std::cos(frame * 6.2831853f / 60.0f));
            });
        },
        zoom ? " zooming" : "");
}
BENCHMARK(BM_RenderFrameSoftware)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_RenderFrameHeadless(benchmark::State& state) {
    bench::Headless(bench::BuildBoard, [&](Scene& scene) { bench::TimeFrames(state, scene); });
}
BENCHMARK(BM_RenderFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
