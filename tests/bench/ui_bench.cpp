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
#include "../support/PngWriter.h"

using namespace engine;

namespace {

RectTransform* Rect_(Scene& scene, GameObject* parent, Vector2 at, Vector2 size) {
    GameObject* go = scene.CreateObject("e", parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, at, size, {0.5f, 0.5f});
    return rt;
}

void BuildScreen(Scene& scene) {
    GameObject* camGo = scene.CreateObject("UICamera");
    auto* cam = camGo->AddComponent<Camera>();
    camGo->GetTransform()->SetPosition({100, 0, -10});
    scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvasGo = scene.CreateObject("Canvas");
    canvasGo->AddComponent<RectTransform>();
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvasGo->AddComponent<CanvasScaler>();
    canvasGo->AddComponent<GraphicRaycaster>();

    auto sprite = std::make_shared<Sprite>("panel", test::EncodePng(32, 32, [](int x, int y) {
        return test::Rgba{static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 8), 200, 255};
    }), PixelRect{0, 0, 32, 32}, "");

    // A scroll view of 100 rows (an image and a button each), then 50 labels and 48 panels.
    RectTransform* view = Rect_(scene, canvasGo, {0, 300}, {1000, 1200});
    view->GetGameObject()->AddComponent<Image>()->SetColor({0.1f, 0.1f, 0.1f, 1});
    view->GetGameObject()->AddComponent<RectMask2D>();
    RectTransform* content = Rect_(scene, view->GetGameObject(), {0, 0}, {1000, 5000});
    auto* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    for (int i = 0; i < 50; ++i) {
        RectTransform* row = Rect_(scene, content->GetGameObject(), {0, 2450.0f - i * 100}, {900, 90});
        row->GetGameObject()->AddComponent<Image>()->SetSprite(sprite);
        RectTransform* btn = Rect_(scene, row->GetGameObject(), {350, 0}, {150, 70});
        btn->GetGameObject()->AddComponent<Image>()->SetSprite(sprite);
        btn->GetGameObject()->AddComponent<Button>();
    }
    for (int i = 0; i < 50; ++i) {
        RectTransform* r = Rect_(scene, canvasGo, {-400.0f + (i % 5) * 200, -400.0f - (i / 5) * 50}, {200, 50});
        auto* t = r->GetGameObject()->AddComponent<Text>();
        t->SetFontSize(30);
        t->SetText(i % 2 ? "\xE5\x87\xBB\xE6\x9D\x80 <color=#ff0>" + std::to_string(i) + "</color>" : std::to_string(i * 13));
    }
    GameObject* group = scene.CreateObject("Group", canvasGo);
    group->AddComponent<RectTransform>();
    group->AddComponent<CanvasGroup>()->SetAlpha(0.8f);
    for (int i = 0; i < 47; ++i) {
        RectTransform* r = Rect_(scene, group, {-450.0f + (i % 10) * 100, -700.0f - (i / 10) * 50}, {90, 40});
        r->GetGameObject()->AddComponent<Image>()->SetSprite(sprite);
    }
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
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    }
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
    BuildScreen(scene);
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
    BuildScreen(scene);
    scene.Tick(1.0 / 60);
    RunFrames(state, scene);
}
BENCHMARK(BM_UiFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
