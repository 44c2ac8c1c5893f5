// The whole presentation layer in one frame at 540 x 960: the board of render_bench (500 sprites,
// 50 world text labels) under the board camera, and the screen of ui_bench (200 UI elements, 50 of
// them rich-text labels) on a camera canvas drawn over it, as the game's UI camera is (depth 1, no
// clear, no world layers), with a finger moving on the screen so the event system raycasts every
// frame. On SDL's software renderer (offscreen video driver) and headless. Median and 99th
// percentile frame times as counters (ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/null/NullRenderBackend.h"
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

void RunFrames(benchmark::State& state, Scene& scene) {
    std::vector<double> ms;
    int frame = 0;
    Input::Reset();
    Input::BeginFrame();
    Input::PushPointer(PointerPhase::Down, 270, 700, 0);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        Input::BeginFrame();
        Input::PushPointer(PointerPhase::Move, 270, 700.0f + static_cast<float>(frame % 40), 0);
        scene.Tick(1.0 / 60);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        ++frame;
    }
    Input::Reset();
    bench::FrameTimes(state, std::move(ms));
}

void BM_PresentationFrameSoftware(benchmark::State& state) {
    Time::Reset();
    PlatformConfig pc;
    pc.videoDriver = "offscreen";
    std::string error;
    auto platform = CreatePlatform(pc, &error);
    if (!platform) return state.SkipWithError(error.c_str());
    Screen::SetSize(platform->Width(), platform->Height());
    auto render = RenderSystem::Create(*platform, RenderConfig{}, &error);
    if (!render) return state.SkipWithError(error.c_str());
    Scene scene;
    render->Attach(scene);
    BuildFrame(scene);
    scene.Tick(1.0 / 60);  // textures and text made once
    RunFrames(state, scene);
    state.SetLabel(render->Backend().Name());
}
BENCHMARK(BM_PresentationFrameSoftware)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_PresentationFrameHeadless(benchmark::State& state) {
    Time::Reset();
    Screen::Reset();
    RenderSystem render(std::make_unique<NullRenderBackend>(540, 960));
    Scene scene;
    render.Attach(scene);
    BuildFrame(scene);
    scene.Tick(1.0 / 60);
    RunFrames(state, scene);
}
BENCHMARK(BM_PresentationFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
