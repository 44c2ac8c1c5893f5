/*
 * Builds small UI trees, renders them into a backend that records draw calls, and checks those
 * calls. The fixture sets up a 540 x 960 screen, a camera and a scaled canvas; a test places
 * graphics under that canvas with Add and then calls Draw, which ticks the scene, renders one
 * frame and hands back the calls in drawing order. Layouts are written in canvas units and
 * expectations in pixels with y growing downwards, so lengths halve on the way. Time and Screen
 * are global, so they are set up again before each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class UiRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Screen::SetSize(540, 960);
        auto b = std::make_unique<NullRenderBackend>(540, 960);
        // Taken before ownership moves into the RenderSystem. This plain pointer is valid only
        // while render keeps the backend alive.
        backend = b.get();
        render = std::make_unique<RenderSystem>(std::move(b));
        GameObject* camGo = scene.CreateObject("UICamera");
        camera = camGo->AddComponent<Camera>();
        camGo->GetTransform()->SetPosition({0, 0, -10});
        canvasGo = scene.CreateObject("Canvas");
        canvasGo->AddComponent<RectTransform>();
        auto* c = canvasGo->AddComponent<Canvas>();
        c->renderMode = RenderMode::ScreenSpaceCamera;
        c->worldCamera = camera;
        canvasGo->AddComponent<CanvasScaler>();
    }
    void TearDown() override { Screen::Reset(); }

    template <class G = Image>
    G* Add(const char* name, GameObject* parent, Vector2 at, Vector2 size, Color color = Color::White()) {
        GameObject* go = scene.CreateObject(name, parent);
        // Anchors and pivot all sit at 0.5, so the position is an offset from the parent's centre
        // and the rectangle grows evenly around it.
        go->AddComponent<RectTransform>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, at, size, {0.5f, 0.5f});
        G* g = go->AddComponent<G>();
        g->SetColor(color);
        return g;
    }
    std::vector<DrawCall> Draw() {
        scene.Tick(1.0 / 60.0);
        render->RenderFrame(scene);
        std::vector<DrawCall> out;
        // View calls are dropped so that the indices used in the tests count drawing and clipping
        // alone.
        for (const DrawCall& c : backend->Calls())
            if (c.kind != DrawCall::Kind::View) out.push_back(c);
        return out;
    }

    // Declared before render, so it is destroyed after it.
    Scene scene;
    NullRenderBackend* backend = nullptr;
    std::unique_ptr<RenderSystem> render;
    Camera* camera = nullptr;
    GameObject* canvasGo = nullptr;
};

}  // namespace

TEST_F(UiRenderTest, GraphicsDrawInHierarchyOrderWithGroupsMasksAndTouchOnlyGraphics) {
    // 1080 x 1920 reference units on 540 x 960 pixels: two units a pixel.
    Add("Panel", canvasGo, {0, 0}, {200, 100}, Color(1, 0, 0, 1));
    // A plain Graphic has no picture of its own: it covers the whole canvas yet must not take up
    // an index between Panel and Faded.
    Add<Graphic>("TouchOnly", canvasGo, {0, 0}, {1080, 1920});
    Image* faded = Add("Faded", canvasGo, {0, 0}, {10, 10});
    faded->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* viewport = Add("Viewport", canvasGo, {0, 0}, {100, 100});
    viewport->GetGameObject()->AddComponent<RectMask2D>();
    Add("Row", viewport->GetGameObject(), {0, 0}, {50, 50});
    Image* hidden = Add("Hidden", canvasGo, {0, 0}, {10, 10});
    hidden->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0);

    const auto calls = Draw();
    // Panel, Faded, Viewport, Clip, Row, Unclip. TouchOnly adds nothing, and neither does Hidden,
    // whose group alpha is 0.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].kind, DrawCall::Kind::Quad);
    EXPECT_EQ(calls[0].color, Color(1, 0, 0, 1));
    // The panel's top-left corner: 100 x 50 px around the centre (270, 480).
    EXPECT_NEAR(calls[0].corners[0].x, 220, 0.01);
    EXPECT_NEAR(calls[0].corners[0].y, 455, 0.01);
    EXPECT_NEAR(calls[0].corners[2].x, 320, 0.01);
    // White has alpha 1, and the group scales it by 0.5.
    EXPECT_FLOAT_EQ(calls[1].color.a, 0.5f);
    EXPECT_EQ(calls[2].kind, DrawCall::Kind::Quad);  // the viewport itself
    // The mask clips the children and not its own image, so the clip opens after the viewport quad
    // and closes once Row is drawn.
    EXPECT_EQ(calls[3].kind, DrawCall::Kind::Clip);
    EXPECT_EQ(calls[4].kind, DrawCall::Kind::Quad);  // the row, clipped
    EXPECT_EQ(calls[5].kind, DrawCall::Kind::Unclip);
}

TEST_F(UiRenderTest, ButtonTintAndOverrideSortingCanvases) {
    Image* back = Add("Back", canvasGo, {0, 0}, {100, 100}, Color(0, 0, 1, 1));
    GameObject* popup = scene.CreateObject("Popup", canvasGo);
    popup->AddComponent<RectTransform>();
    auto* pc = popup->AddComponent<Canvas>();
    // By hierarchy alone PopupImage would come after Back. With the override on, the sorting order
    // decides, and -1 puts the popup first.
    pc->overrideSorting = true;
    pc->sortingOrder = -1;  // under its parent canvas
    Add("PopupImage", popup, {0, 0}, {100, 100}, Color(0, 1, 0, 1));
    // No target graphic is assigned, yet the tint is expected on the Image of the same object.
    auto* button = back->GetGameObject()->AddComponent<Button>();
    button->SetInteractable(false);

    auto calls = Draw();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].color, Color(0, 1, 0, 1));  // the popup canvas draws first
    // The disabled tint darkens and halves the alpha.
    EXPECT_NEAR(calls[1].color.b, 0.784f, 1e-3);
    EXPECT_NEAR(calls[1].color.a, 0.5f, 1e-3);
    // Changing the order on the live canvas must take effect in the next frame, without rebuilding
    // anything.
    pc->sortingOrder = 1;
    calls = Draw();
    EXPECT_EQ(calls[1].color, Color(0, 1, 0, 1));
}

TEST_F(UiRenderTest, TextIsLaidOutInItsRectangleAndSizedForTheScreen) {
    // 200 x 400 units become 100 x 200 px around (270, 480), which gives the left edge 270 - 50 =
    // 220 and the top 480 - 100 = 380.
    Text* label = Add<Text>("Label", canvasGo, {0, 0}, {200, 400}, Color::White());
    label->SetFontSize(40);
    label->SetText("关卡 <color=#ffff00>12</color>");
    label->alignment = TextAnchor::UpperLeft;
    label->GetGameObject()->AddComponent<Outline>()->effectDistance = {2, -2};
    const auto calls = Draw();
    // The colour tag splits the string into two runs with one call each. The outline travels in
    // the style and adds no calls, and the space before the tag stays with the first run.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, DrawCall::Kind::Text);
    EXPECT_EQ(calls[0].label, "关卡 ");
    EXPECT_EQ(calls[1].label, "12");
    EXPECT_EQ(calls[1].color, Color32(255, 255, 0).ToColor());
    EXPECT_EQ(calls[0].style.pixelSize, 20);  // 40 canvas units at half a pixel each
    EXPECT_EQ(calls[0].style.outline, 1);
    EXPECT_NEAR(calls[0].position.x, 220, 0.01);  // the rectangle's left edge
    EXPECT_NEAR(calls[0].position.y, 380, 0.01);  // and its top
    EXPECT_GT(calls[1].position.x, calls[0].position.x);
    EXPECT_GT(label->PreferredWidth(), 0);
    // The text fits on one line, so the preferred height is that line's height.
    EXPECT_NEAR(label->PreferredHeight(), label->Lines()[0].height, 1e-3);
}
