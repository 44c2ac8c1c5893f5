#pragma once
// The scenes the presentation benchmarks draw, shared so that the combined frame measures exactly
// what the separate ones do: BuildBoard (500 sprites on the three board layers and 50 world text
// labels under a board camera at 100 pixels per unit) and BuildScreen (a camera canvas of 200 UI
// elements: a clipped scroll view of 50 rows with a button each, 50 rich-text labels, 48 panels
// under a faded canvas group). OnSoftwareRenderer and Headless set a scene up on either backend,
// TimeFrames and TimePointerFrames time its ticks, FrameTimes turns the times into the counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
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

namespace bench {

using namespace engine;

inline void BuildBoard(Scene& scene) {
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

inline RectTransform* Rect_(Scene& scene, GameObject* parent, Vector2 at, Vector2 size) {
    GameObject* go = scene.CreateObject("e", parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, at, size, {0.5f, 0.5f});
    return rt;
}

inline void BuildScreen(Scene& scene) {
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

// Sorted frame times (ms) as the median_ms and p99_ms counters.
inline void FrameTimes(benchmark::State& state, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) return;
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

// Times one scene tick per iteration (1/60 s); beforeTick(frame) runs untimed before each.
template <class BeforeTick>
void TimeFrames(benchmark::State& state, Scene& scene, BeforeTick beforeTick) {
    std::vector<double> ms;
    int frame = 0;
    for (auto _ : state) {
        beforeTick(++frame);
        const auto t0 = std::chrono::steady_clock::now();
        scene.Tick(1.0 / 60);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    FrameTimes(state, std::move(ms));
}

inline void TimeFrames(benchmark::State& state, Scene& scene) {
    TimeFrames(state, scene, [](int) {});
}

// Times frames with a finger held at (270, 700) and moving up to 39 pixels down, so the event
// system raycasts every frame; the input of a frame is timed with its tick.
inline void TimePointerFrames(benchmark::State& state, Scene& scene) {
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
    FrameTimes(state, std::move(ms));
}

// A scene drawn by SDL's software renderer in an offscreen window: build(scene), one tick that
// makes the textures and text, then run(scene). The label is the backend's name and labelSuffix;
// without a window or renderer the benchmark is skipped with the error.
template <class Build, class Run>
void OnSoftwareRenderer(benchmark::State& state, Build build, Run run, const std::string& labelSuffix = "") {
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
    build(scene);
    scene.Tick(1.0 / 60);
    run(scene);
    state.SetLabel(std::string(render->Backend().Name()) + labelSuffix);
}

// The same on the null backend at 540 x 960.
template <class Build, class Run>
void Headless(Build build, Run run) {
    Time::Reset();
    Screen::Reset();
    RenderSystem render(std::make_unique<NullRenderBackend>(540, 960));
    Scene scene;
    render.Attach(scene);
    build(scene);
    scene.Tick(1.0 / 60);
    run(scene);
}

}  // namespace bench
