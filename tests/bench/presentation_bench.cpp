// The whole presentation layer in one frame at 540 x 960: the board of render_bench (500 sprites,
// 50 world text labels) under the board camera, and the screen of ui_bench (200 UI elements, 50 of
// them rich-text labels) on a camera canvas drawn over it, as the game's UI camera is (depth 1, no
// clear, no world layers), with a finger moving on the screen so the event system raycasts every
// frame. On SDL's software renderer (offscreen video driver) and headless. Median and 99th
// percentile frame times as counters (ms).
#include <benchmark/benchmark.h>

#include "PresentationScenes.h"

using namespace engine;

namespace {

void BuildFrame(Scene& scene) {
    bench::BuildBoard(scene);
    bench::BuildScreen(scene);
    auto* ui = scene.Find("UICamera")->GetComponent<Camera>();
    ui->SetDepth(1);
    ui->SetClearFlags(CameraClearFlags::Nothing);
    ui->SetCullingMask(0);
}

void BM_PresentationFrameSoftware(benchmark::State& state) {
    bench::OnSoftwareRenderer(state, BuildFrame, [&](Scene& scene) { bench::TimePointerFrames(state, scene); });
}
BENCHMARK(BM_PresentationFrameSoftware)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_PresentationFrameHeadless(benchmark::State& state) {
    bench::Headless(BuildFrame, [&](Scene& scene) { bench::TimePointerFrames(state, scene); });
}
BENCHMARK(BM_PresentationFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
