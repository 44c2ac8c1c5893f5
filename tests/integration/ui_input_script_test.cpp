// Scripted touches reach UI controls the way the frame driver delivers them: script events in
// window pixels (named objects resolved to their centre), flipped into screen points, fed to the
// input each frame, and handled by the event system in the scene's input phase.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Toggle.h"

using namespace engine;

TEST(UiInputScriptTest, ScriptedTapsOnNamedObjectsAndPointsClickControls) {
    Time::Reset();
    Input::Reset();
    Screen::SetSize(540, 960);
    Scene scene;
    GameObject* camGo = scene.CreateObject("UICamera");
    auto* cam = camGo->AddComponent<Camera>();
    camGo->GetTransform()->SetPosition({-50, 20, -10});
    scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    GameObject* uiRoot = scene.CreateObject("UIRoot");
    GameObject* canvasGo = scene.CreateObject("TopCanvas", uiRoot);
    canvasGo->AddComponent<RectTransform>();
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvasGo->AddComponent<CanvasScaler>();
    canvasGo->AddComponent<GraphicRaycaster>();
    auto make = [&](const char* name, Vector2 anchor, Vector2 pos) {
        GameObject* go = scene.CreateObject(name, canvasGo);
        go->AddComponent<RectTransform>()->SetLayout(anchor, anchor, pos, {200, 120}, {0.5f, 0.5f});
        go->AddComponent<Image>();
        return go;
    };
    auto* start = make("Start", {0.5f, 0}, {0, 200})->AddComponent<Button>();  // bottom centre
    auto* sound = make("Sound", {1, 1}, {-150, -100})->AddComponent<Toggle>();  // top right
    int startClicks = 0;
    std::vector<bool> soundValues;
    start->OnClick().AddListener([&] { ++startClicks; });
    sound->OnValueChanged().AddListener([&](bool on) { soundValues.push_back(on); });

    std::string error;
    auto script = InputScript::Parse(
        "2 tap-object /UIRoot/TopCanvas/Start\n"
        "8 tap 465 50\n"      // window pixels: the toggle, 75 px from the right, 50 from the top
        "14 down 270 860\n"   // on the start button, then dragged off it: no click
        "16 move 270 500\n"
        "18 up 270 500\n",
        &error);
    ASSERT_TRUE(script) << error;

    for (uint64_t frame = 1; frame <= 24; ++frame) {
        Input::BeginFrame();
        for (const ScriptedEvent& se : script->EventsAt(frame)) {
            PlatformEvent e = se.event;
            if (!se.objectPath.empty()) {
                GameObject* target = scene.Find(se.objectPath);
                ASSERT_TRUE(target) << se.objectPath;
                auto p = RectTransformUtility::ScreenCenterOf(*target);
                ASSERT_TRUE(p);
                e.x = p->x;
                e.y = static_cast<float>(Screen::Height()) - p->y;
            }
            const PointerPhase phase = e.type == PlatformEvent::Type::PointerDown ? PointerPhase::Down
                                       : e.type == PlatformEvent::Type::PointerUp ? PointerPhase::Up
                                                                                  : PointerPhase::Move;
            Input::PushPointer(phase, e.x, static_cast<float>(Screen::Height()) - e.y, e.pointer);
        }
        scene.Tick(1.0 / 60.0);
    }
    EXPECT_EQ(startClicks, 1);
    EXPECT_EQ(soundValues, std::vector<bool>{true});
    Input::Reset();
    Screen::Reset();
}
