// One frame of a screen of 200 UI elements (150 images and buttons, 50 text labels, a scroll view
// and canvas groups) on a camera canvas scaled from 1080 x 1920 at 540 x 960, with a finger held
// on it and moving, so the event system raycasts every frame. On SDL's software renderer
// (offscreen video driver) and headless. Median and 99th percentile frame times as counters (ms).
#include <benchmark/benchmark.h>

#include <algorithm>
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
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "PresentationScenes.h"

using namespace engine;

namespace {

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

void BM_UiFrameSoftware(benchmark::State& state) {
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
    bench::BuildScreen(scene);
    scene.Tick(1.0 / 60);
    RunFrames(state, scene);
    state.SetLabel(render->Backend().Name());
}
BENCHMARK(BM_UiFrameSoftware)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_UiFrameHeadless(benchmark::State& state) {
    Time::Reset();
    Screen::Reset();
    RenderSystem render(std::make_unique<NullRenderBackend>(540, 960));
    Scene scene;
    render.Attach(scene);
    bench::BuildScreen(scene);
    scene.Tick(1.0 / 60);
    RunFrames(state, scene);
}
BENCHMARK(BM_UiFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
