/*
 * Covers the helpers that switch a CanvasGroup on and off and that tell whether a press lands on
 * screen UI. The second test builds a camera, an event system and a canvas with a raycaster, ticks
 * once, and then feeds pointer presses straight into the global Input state. Input and Screen are
 * reset at the end so that nothing leaks into other tests.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/widgets/MouseEvent.h"

using namespace engine;

TEST(CommonFunctionDisplay, CanvasGroupOnAndOff) {
    Scene scene;
    auto* group = scene.CreateObject("Panel")->AddComponent<CanvasGroup>();
    // Switching off changes three things together: the group becomes invisible, stops reacting and
    // lets rays through.
    CommonFunction::SetCanvasGroupEnable(group, false);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    CommonFunction::SetCanvasGroupEnable(group, true);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    CommonFunction::SetCanvasGroupEnable(nullptr, true);  // nothing to do
}

// A 540 x 960 screen with one canvas and an image in its middle.
TEST(CommonFunctionDisplay, TouchOverScreenUi) {
    Time::Reset();
    Input::Reset();
    Screen::SetSize(540, 960);
    Scene scene;
    EXPECT_FALSE(CommonFunction::IsTouchedGUIObjects());  // no event system
    GameObject* camGo = scene.CreateObject("UICamera");
    auto* camera = camGo->AddComponent<Camera>();
    camera->SetOrthographicSize(5);
    // The camera stands far from the origin, so a hit has to be worked out through the canvas
    // camera and not from raw world coordinates.
    camGo->GetTransform()->SetPosition({500, 0, -100});
    scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvasGo = scene.CreateObject("BottomCanvas");
    canvasGo->AddComponent<RectTransform>();
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvasGo->AddComponent<CanvasScaler>();
    canvasGo->AddComponent<GraphicRaycaster>();
    GameObject* box = scene.CreateObject("Button", canvasGo);
    // 200 units are 100 px at this screen size, so the box spans x 220 to 320 and y 430 to 530.
    // The point (270, 480) is inside it and (20, 20) is not.
    box->AddComponent<RectTransform>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}, {0.5f, 0.5f});
    box->AddComponent<Image>();
    scene.Tick(1.0 / 60.0);

    struct Case { Vector2 at; bool hit; };
    for (const Case& c : {Case{{270, 480}, true}, Case{{20, 20}, false}}) {
        // Clears the press of the previous case, then opens a new input frame before pushing the
        // next one. The scene is not ticked in between, so the answer must follow from the current
        // input alone.
        Input::Reset();
        Input::BeginFrame();
        Input::PushPointer(PointerPhase::Down, c.at.x, c.at.y, 0);
        EXPECT_EQ(CommonFunction::IsTouchedGUIObjects(), c.hit) << c.at.x;
        // The two entry points must agree on each press.
        EXPECT_EQ(MouseEvent::IsTouchedGUIObjects(), c.hit) << c.at.x;
    }
    Input::Reset();
    Screen::Reset();
}
