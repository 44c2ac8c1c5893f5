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
#include "../support/PngWriter.h"

using namespace engine;

namespace {

void BuildBoard(Scene& scene) {
    GameObject* camObj = scene.CreateObject("Main Camera");
    camObj->GetTransform()->SetLocalPosition({0, 0, -10});
    camObj->AddComponent<Camera>()->SetOrthographicSize(4.8f);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 10; ++i) {
        const uint8_t c = static_cast<uint8_t>(40 + i * 20);
        sprites.push_back(std::make_shared<Sprite>("s" + std::to_string(i),
                                                   test::EncodePng(64, 64, [c](int x, int y) {
                                                       return test::Rgba{c, static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4),
                                                                         static_cast<uint8_t>((x + y) % 7 ? 255 : 128)};
                                                   }),
                                                   PixelRect{0, 0, 64, 64}, ""));
    }
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> px(-2.5f, 2.5f), py(-4.5f, 4.5f);
    const char* layers[] = {"Board_Bottom", "Board_Middle", "Board_Top"};
    for (int i = 0; i < 500; ++i) {
        GameObject* o = scene.CreateObject("sprite");
        o->GetTransform()->SetLocalPosition({px(rng), py(rng), 0});
        if (i % 25 == 0) o->GetTransform()->SetLocalRotationZ(30.0f);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(sprites[i % sprites.size()]);
        r->SetSortingLayerName(layers[i % 3]);
        r->SetSortingOrder(i % 17);
        r->SetColor({1, 1, 1, i % 5 ? 1.0f : 0.6f});
    }
    for (int i = 0; i < 50; ++i) {
        GameObject* o = scene.CreateObject("label");
        o->GetTransform()->SetLocalPosition({px(rng), py(rng), 0});
        auto* t = o->AddComponent<TextMesh>();
        t->SetText(i % 2 ? std::to_string(i * 7) : "\xE7\x94\x9F\xE5\x91\xBD " + std::to_string(i));  // "生命 n"
        t->SetFontSize(28);
        t->SetCharacterSize(0.1f);
        t->SetSortingLayerName("Board_Top");
    }
}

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
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    }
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
    BuildBoard(scene);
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
    BuildBoard(scene);
    scene.Tick(1.0 / 60);
    RunFrames(state, scene);
}
BENCHMARK(BM_RenderFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
