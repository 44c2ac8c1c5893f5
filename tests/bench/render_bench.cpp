// One frame of 500 sprites and 50 world text labels at 540 x 960: on SDL's software renderer
// (offscreen video driver) and headless (null backend). Each run reports the median and the 99th
// percentile of the frame time as counters (milliseconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/null/NullRenderBackend.h"
#include "PresentationScenes.h"

using namespace engine;

namespace {

// zoom: the board camera's size swings between 4.8 and 3.6 over 60 frames, as when it follows
// the hero, so world labels change their on-screen size every frame.
void RunFrames(benchmark::State& state, Scene& scene, bool zoom = false) {
    std::vector<double> ms;
    Camera* cam = scene.Find("Main Camera")->GetComponent<Camera>();
    int frame = 0;
    for (auto _ : state) {
        if (zoom) cam->SetOrthographicSize(4.2f + 0.6f * std::cos(++frame * 6.2831853f / 60.0f));
        const auto t0 = std::chrono::steady_clock::now();
        scene.Tick(1.0 / 60);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    bench::FrameTimes(state, std::move(ms));
}

void BM_RenderFrameSoftware(benchmark::State& state) {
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
    bench::BuildBoard(scene);
    scene.Tick(1.0 / 60);  // textures and text made once
    RunFrames(state, scene, state.range(0) != 0);
    state.SetLabel(std::string(render->Backend().Name()) + (state.range(0) ? " zooming" : ""));
}
BENCHMARK(BM_RenderFrameSoftware)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_RenderFrameHeadless(benchmark::State& state) {
    Time::Reset();
    Screen::Reset();
    RenderSystem render(std::make_unique<NullRenderBackend>(540, 960));
    Scene scene;
    render.Attach(scene);
    bench::BuildBoard(scene);
    scene.Tick(1.0 / 60);
    RunFrames(state, scene);
}
BENCHMARK(BM_RenderFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
