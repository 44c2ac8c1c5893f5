#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

// Records the pointer events it gets.
class Probe : public Component,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler {
public:
    void OnPointerEnter(PointerEventData&) override { g_log.push_back(Name() + ".enter"); }
    void OnPointerExit(PointerEventData&) override { g_log.push_back(Name() + ".exit"); }
    void OnPointerDown(PointerEventData&) override { g_log.push_back(Name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { g_log.push_back(Name() + ".up"); }
    void OnPointerClick(PointerEventData&) override { g_log.push_back(Name() + ".click"); }

private:
    std::string Name() const { return GetGameObject()->Name(); }
};

// Lets touches through inside a hole (the guide backdrop's pass-through).
class HoleFilter : public Component, public ICanvasRaycastFilter {
public:
    Vector2 holeMin, holeMax;  // screen pixels
    bool IsRaycastLocationValid(Vector2 p, const Camera*) const override {
        return !(p.x >= holeMin.x && p.x <= holeMax.x && p.y >= holeMin.y && p.y <= holeMax.y);
    }
};

// A graphic that takes touches only on its left half (a per-graphic hit test).
class LeftHalf : public Graphic {
public:
    bool Raycast(Vector2 p, const Camera* cam) const override {
        Vector2 local;
        RectTransformUtility::ScreenPointToLocalPointInRectangle(GetRectTransform(), p, cam, &local);
        return local.x < 0 && Graphic::Raycast(p, cam);
    }
};

// Screen 540 x 960 under a camera canvas scaled from 1080 x 1920: one screen pixel is two canvas
// units, and the canvas centre is the screen centre.
class UiEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        Time::Reset();
        Input::Reset();
        Screen::SetSize(540, 960);
        GameObject* camGo = scene.CreateObject("UICamera");
        camera = camGo->AddComponent<Camera>();
        camera->SetOrthographicSize(5);
        camGo->GetTransform()->SetPosition({500, 0, -100});
        scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
        root = scene.CreateObject("UIRoot");
        bottom = MakeCanvas("BottomCanvas", 0);
        top = MakeCanvas("TopCanvas", 2);
    }
    void TearDown() override {
        Input::Reset();
        Screen::Reset();
    }

    GameObject* MakeCanvas(const char* name, int order) {
        GameObject* go = scene.CreateObject(name, root);
        go->AddComponent<RectTransform>();
        auto* c = go->AddComponent<Canvas>();
        c->renderMode = RenderMode::ScreenSpaceCamera;
        c->worldCamera = camera;
        c->sortingOrder = order;
        go->AddComponent<CanvasScaler>();
        go->AddComponent<GraphicRaycaster>();
        return go;
    }
    // A box of canvas units centred at `at` (canvas units from the canvas centre).
    GameObject* Box(const char* name, GameObject* parent, Vector2 at, Vector2 size) {
        GameObject* go = scene.CreateObject(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, at, size, {0.5f, 0.5f});
        return go;
    }
    template <class G = Image>
    GameObject* Hit(const char* name, GameObject* parent, Vector2 at, Vector2 size) {
        GameObject* go = Box(name, parent, at, size);
        go->AddComponent<G>();
        go->AddComponent<Probe>();
        return go;
    }
    // Screen pixel of a canvas point (canvas units from the centre).
    static Vector2 Px(Vector2 canvas) { return {270 + canvas.x / 2, 480 + canvas.y / 2}; }

    void Frame() { scene.Tick(1.0 / 60.0); }
    // One frame with these pointer events (canvas units).
    void Step(std::initializer_list<std::pair<PointerPhase, Vector2>> events, int id = 0) {
        Input::BeginFrame();
        for (auto& [phase, at] : events) {
            const Vector2 p = Px(at);
            Input::PushPointer(phase, p.x, p.y, id);
        }
        Frame();
    }
    void Tap(Vector2 at) {
        Step({{PointerPhase::Down, at}});
        Step({{PointerPhase::Up, at}});
        Step({});
    }
    std::vector<std::string> Hits(Vector2 at) {
        std::vector<RaycastResult> results;
        EventSystem::Current()->RaycastAll(Px(at), results);
        std::vector<std::string> names;
        for (auto& r : results) names.push_back(r.gameObject->Name());
        return names;
    }

    Scene scene;
    Camera* camera = nullptr;
    GameObject* root = nullptr;
    GameObject* bottom = nullptr;
    GameObject* top = nullptr;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(UiEventsTest, RaycastIsTopDownByCanvasOrderThenSiblingOrder) {
    GameObject* screenA = Box("ScreenA", bottom, {0, 0}, {1080, 1920});
    Hit("A1", screenA, {0, 0}, {400, 400});
    Hit("A2", screenA, {100, 0}, {400, 400});
    Hit("T1", top, {-100, 0}, {400, 400});
    EXPECT_EQ(Hits({0, 0}), (Names{"T1", "A2", "A1"}));
    EXPECT_EQ(Hits({250, 0}), (Names{"A2"}));
    EXPECT_EQ(Hits({-250, 0}), (Names{"T1"}));
    EXPECT_EQ(Hits({-150, 0}), (Names{"T1", "A1"}));
    EXPECT_EQ(Hits({0, 500}), Names{});

    // Sibling order decides within a canvas; the canvas order decides across canvases.
    screenA->GetChild(0)->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(Hits({0, 0}), (Names{"T1", "A1", "A2"}));
    bottom->GetComponent<Canvas>()->sortingOrder = 5;
    EXPECT_EQ(Hits({0, 0}), (Names{"A1", "A2", "T1"}));

    // A nested canvas that overrides sorting takes its own place; without a raycaster it takes no touches.
    GameObject* nested = Box("Nested", top, {0, 0}, {200, 200});
    auto* nc = nested->AddComponent<Canvas>();
    nc->overrideSorting = true;
    nc->sortingOrder = 9;
    Hit("N1", nested, {0, 0}, {100, 100});
    EXPECT_EQ(Hits({0, 0}), (Names{"A1", "A2", "T1"}));
    nested->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(Hits({0, 0}), (Names{"N1", "A1", "A2", "T1"}));
}

TEST_F(UiEventsTest, RaycastFiltersTargetsGroupsMasksAndPassThrough) {
    GameObject* below = Hit("Below", bottom, {0, 0}, {600, 600});
    GameObject* panel = Box("Panel", top, {0, 0}, {600, 600});
    GameObject* cover = Hit<Graphic>("Cover", panel, {0, 0}, {600, 600});  // draws nothing, still catches
    EXPECT_EQ(Hits({0, 0}), (Names{"Cover", "Below"}));

    cover->GetComponent<Graphic>()->raycastTarget = false;
    EXPECT_EQ(Hits({0, 0}), (Names{"Below"}));
    cover->GetComponent<Graphic>()->raycastTarget = true;

    auto* group = panel->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(Hits({0, 0}), (Names{"Below"}));
    // A group that ignores its parents' groups blocks again.
    auto* own = cover->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_EQ(Hits({0, 0}), (Names{"Cover", "Below"}));
    cover->GetComponent<CanvasGroup>()->SetEnabled(false);
    group->blocksRaycasts = true;

    // A filter with a hole: touches inside it reach what lies beneath.
    auto* hole = cover->AddComponent<HoleFilter>();
    hole->holeMin = Px({-50, -50});
    hole->holeMax = Px({50, 50});
    EXPECT_EQ(Hits({0, 0}), (Names{"Below"}));
    EXPECT_EQ(Hits({200, 0}), (Names{"Cover", "Below"}));
    hole->SetEnabled(false);
    Hit<LeftHalf>("Half", top, {0, 0}, {200, 200});
    EXPECT_EQ(Hits({-50, 0}), (Names{"Half", "Cover", "Below"}));
    EXPECT_EQ(Hits({50, 0}), (Names{"Cover", "Below"}));
    top->Find("Half")->SetActive(false);

    // A rect mask clips its children; inactive objects and disabled graphics are not hit.
    GameObject* viewport = Box("Viewport", bottom, {0, 0}, {200, 200});
    viewport->AddComponent<RectMask2D>();
    Hit("Row", viewport, {0, 150}, {200, 200});
    EXPECT_EQ(Hits({0, 75}), (Names{"Cover", "Row", "Below"}));
    EXPECT_EQ(Hits({0, 200}), (Names{"Cover", "Below"}));
    panel->SetActive(false);
    below->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(Hits({0, 75}), (Names{"Row"}));
}

TEST_F(UiEventsTest, ButtonClickPressReleaseEnterExit) {
    GameObject* btnGo = Hit("Btn", bottom, {0, 0}, {200, 100});
    auto* button = btnGo->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });

    Step({{PointerPhase::Down, {0, 0}}});
    EXPECT_EQ(g_log, (Names{"Btn.enter", "Btn.down"}));
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverGameObject(0));
    g_log.clear();
    Step({{PointerPhase::Up, {10, 0}}});
    EXPECT_EQ(g_log, (Names{"Btn.up", "Btn.click", "Btn.exit"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Normal);
    Step({});
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverGameObject(0));

    // Released elsewhere: exit as the finger leaves, up, and no click.
    g_log.clear();
    Step({{PointerPhase::Down, {0, 0}}});
    Step({{PointerPhase::Move, {400, 0}}});
    Step({{PointerPhase::Up, {400, 0}}});
    EXPECT_EQ(g_log, (Names{"Btn.enter", "Btn.down", "Btn.exit", "Btn.up"}));
    EXPECT_EQ(clicks, 1);

    // A tap inside one frame still clicks; a cancelled touch does not.
    Input::BeginFrame();
    Input::PushPointer(PointerPhase::Down, 270, 480, 0);
    Input::PushPointer(PointerPhase::Up, 270, 480, 0);
    Frame();
    Step({});
    EXPECT_EQ(clicks, 2);
    Step({{PointerPhase::Down, {0, 0}}});
    Input::BeginFrame();
    Input::CancelAll();
    Frame();
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiEventsTest, NonInteractableButtonSwallowsTouchesAndListenersMayReenter) {
    GameObject* back = Hit("Back", bottom, {0, 0}, {600, 600});
    auto* backButton = back->AddComponent<Button>();
    GameObject* front = Hit("Front", back, {0, 0}, {200, 100});
    auto* button = front->AddComponent<Button>();
    int backClicks = 0, clicks = 0;
    backButton->OnClick().AddListener([&] { ++backClicks; });
    button->OnClick().AddListener([&] { ++clicks; });

    button->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(backClicks, 0);  // the press went to the front button, not through it
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Disabled);

    button->SetInteractable(true);
    auto* group = back->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    group->interactable = true;

    // A listener that removes itself, adds another and hides the button: no crash, each runs once.
    int second = 0;
    int first = 0;
    first = button->OnClick().AddListener([&] {
        button->OnClick().RemoveListener(first);
        button->OnClick().AddListener([&] { ++second; });
        front->SetActive(false);
    });
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(second, 0);
    front->SetActive(true);
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(second, 1);

    // A listener that switches the event system off while it dispatches: the press ends cleanly.
    GameObject* esGo = scene.Find("EventSystem");
    int offClicks = 0;
    const int off = button->OnClick().AddListener([&] {
        ++offClicks;
        esGo->SetActive(false);
    });
    Tap({0, 0});
    EXPECT_EQ(offClicks, 1);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    Tap({0, 0});
    EXPECT_EQ(offClicks, 1);
    button->OnClick().RemoveListener(off);
    esGo->SetActive(true);
    Tap({0, 0});
    EXPECT_EQ(clicks, 4);

    // A listener owned by a destroyed object no longer runs.
    GameObject* owner = scene.CreateObject("Owner");
    int owned = 0;
    button->OnClick().AddListener([&] { ++owned; }, owner->Life());
    scene.Destroy(owner);
    Tap({0, 0});
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(clicks, 5);
}

TEST_F(UiEventsTest, TogglesFlipAndGroupsKeepOneOn) {
    GameObject* groupGo = Box("Tabs", bottom, {0, 0}, {1080, 200});
    auto* group = groupGo->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> events;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = Hit(("Tab" + std::to_string(i)).c_str(), groupGo, {-300.0f + 300.0f * i, 0}, {200, 100});
        GameObject* mark = Box("Mark", go, {0, 0}, {50, 50});
        auto* t = go->AddComponent<Toggle>();
        t->graphic = mark->AddComponent<Image>();
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        t->OnValueChanged().AddListener([&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "on" : "off")); });
        tabs.push_back(t);
    }
    Frame();
    EXPECT_FLOAT_EQ(tabs[1]->graphic->FadeAlpha(), 0);
    Tap({0, 0});
    EXPECT_EQ(events, (Names{"0off", "1on"}));
    EXPECT_TRUE(tabs[1]->IsOn());
    EXPECT_FALSE(tabs[0]->IsOn());
    EXPECT_FLOAT_EQ(tabs[1]->graphic->FadeAlpha(), 1);
    // Tapping the one that is on keeps it on and raises nothing.
    events.clear();
    Tap({0, 0});
    EXPECT_TRUE(tabs[1]->IsOn());
    EXPECT_TRUE(events.empty());
    // Without a group a toggle flips both ways.
    tabs[2]->SetGroup(nullptr);
    Tap({300, 0});
    Tap({300, 0});
    EXPECT_EQ(events, (Names{"2on", "2off"}));
    EXPECT_TRUE(tabs[1]->IsOn());
}

TEST_F(UiEventsTest, SliderFollowsTouchAndDrag) {
    GameObject* sliderGo = Hit("Slider", bottom, {0, 0}, {400, 40});
    GameObject* fillArea = Box("Fill Area", sliderGo, {0, 0}, {400, 40});
    GameObject* fill = Box("Fill", fillArea, {0, 0}, {0, 0});
    auto* slider = sliderGo->AddComponent<Slider>();
    slider->fillRect = fill->GetComponent<RectTransform>();
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> values;
    slider->OnValueChanged().AddListener([&](float v) { values.push_back(v); });

    Step({{PointerPhase::Down, {-100, 0}}});
    EXPECT_NEAR(slider->Value(), 2.5f, 1e-3);
    Step({{PointerPhase::Move, {100, 0}}});
    EXPECT_NEAR(slider->Value(), 7.5f, 1e-3);
    Step({{PointerPhase::Move, {900, 0}}});
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    Step({{PointerPhase::Up, {900, 0}}});
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[1], 7.5f, 1e-3);
    EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->Width(), 400);
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->Width(), 120);
}

TEST_F(UiEventsTest, ScrollRectDragsClampsAndCancelsTheClickBelow) {
    GameObject* view = Hit("View", bottom, {0, 0}, {400, 400});
    view->AddComponent<RectMask2D>();
    GameObject* contentGo = scene.CreateObject("Content", view);
    auto* content = contentGo->AddComponent<RectTransform>();
    content->SetLayout({0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1});  // 1000 tall, top at the view's top
    GameObject* rowGo = Hit("Row", contentGo, {0, 0}, {400, 100});
    rowGo->GetComponent<RectTransform>()->SetLayout({0.5f, 1}, {0.5f, 1}, {0, -50}, {400, 100}, {0.5f, 0.5f});
    auto* row = rowGo->AddComponent<Button>();
    int rowClicks = 0;
    row->OnClick().AddListener([&] { ++rowClicks; });
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    std::vector<float> changes;
    scroll->OnValueChanged().AddListener([&](Vector2 p) { changes.push_back(p.y); });
    Frame();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);

    // Press on the row, drag up by 300 units: the content follows and the row is not clicked.
    Step({{PointerPhase::Down, {0, 150}}});
    Step({{PointerPhase::Move, {0, 300}}});
    Step({{PointerPhase::Move, {0, 450}}});
    Step({{PointerPhase::Up, {0, 450}}});
    EXPECT_EQ(rowClicks, 0);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 300);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-5);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back(), 0.5f, 1e-5);

    // Past the end it is held at the bottom; vertical off freezes it.
    Step({{PointerPhase::Down, {0, 0}}});
    Step({{PointerPhase::Move, {0, 900}}});
    Step({{PointerPhase::Up, {0, 900}}});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-5);
    scroll->vertical = false;
    Step({{PointerPhase::Down, {0, 0}}});
    Step({{PointerPhase::Move, {0, -300}}});
    Step({{PointerPhase::Up, {0, -300}}});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600);
    scroll->vertical = true;

    // Setting the normalised position moves the content; a tap that does not drag clicks the row.
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-2);
    Tap({0, 150});
    EXPECT_EQ(rowClicks, 1);
}

TEST_F(UiEventsTest, ScrollRectSpringsBackAndGlidesOn) {
    GameObject* view = Hit("View", bottom, {0, 0}, {400, 400});
    GameObject* contentGo = scene.CreateObject("Content", view);
    auto* content = contentGo->AddComponent<RectTransform>();
    content->SetLayout({0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    Frame();

    // Pulled down past the top, the content follows less than the finger and springs back.
    Step({{PointerPhase::Down, {0, 0}}});
    Step({{PointerPhase::Move, {0, -100}}});
    Step({{PointerPhase::Move, {0, -200}}});
    const float pulled = content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -200);
    Step({{PointerPhase::Up, {0, -200}}});
    for (int i = 0; i < 120; ++i) Step({});
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);

    // A quick flick up keeps the content moving after the finger lifts, slowing down.
    Step({{PointerPhase::Down, {0, -100}}});
    Step({{PointerPhase::Move, {0, -50}}});
    Step({{PointerPhase::Move, {0, 0}}});
    Step({{PointerPhase::Up, {0, 0}}});
    const float released = content->AnchoredPosition().y;
    Step({});
    const float next = content->AnchoredPosition().y;
    EXPECT_GT(next, released);
    EXPECT_GT(scroll->Velocity().y, 0);
    for (int i = 0; i < 600; ++i) Step({});
    EXPECT_FLOAT_EQ(scroll->Velocity().y, 0);
    EXPECT_LE(content->AnchoredPosition().y, 600.5f);
}

// The text field: a press focuses it, typed text goes to the focused one only, a backspace takes
// off one whole character, a press elsewhere or a hidden field ends the focus.
TEST_F(UiEventsTest, ATextFieldTakesTypedTextWhileFocused) {
    auto field = [&](const char* name, Vector2 at) {
        GameObject* go = Box(name, bottom, at, {600, 80});
        go->AddComponent<Image>();
        GameObject* label = Box("Text", go, {0, 0}, {600, 80});
        auto* f = go->AddComponent<InputField>();
        f->textComponent = label->AddComponent<Text>();
        return f;
    };
    InputField* a = field("A", {0, 200});
    InputField* b = field("B", {0, -200});
    std::vector<std::string> changes;
    a->OnValueChanged().AddListener([&](const std::string& t) { changes.push_back(t); });
    auto type = [&](const char* text) {
        Input::BeginFrame();
        Input::PushText(text);
        Frame();
    };

    type("lost");  // nothing focused
    EXPECT_EQ(a->GetText(), "");
    EXPECT_FALSE(Input::TextEntry());

    Tap({0, 200});
    EXPECT_TRUE(a->IsFocused());
    EXPECT_TRUE(Input::TextEntry());
    type("12\n\t");
    type("中文");
    EXPECT_EQ(a->GetText(), "12中文");
    EXPECT_EQ(a->textComponent->GetText(), "12中文|") << "the caret while focused";
    type("\b");
    EXPECT_EQ(a->GetText(), "12中");
    type("\b\b\b\b7");
    EXPECT_EQ(a->GetText(), "7");
    EXPECT_EQ(changes, (std::vector<std::string>{"12", "12中文", "12中", "7"}));

    Tap({0, -200});  // the other field takes the focus
    EXPECT_FALSE(a->IsFocused());
    EXPECT_TRUE(b->IsFocused());
    EXPECT_EQ(a->textComponent->GetText(), "7");
    type("9");
    EXPECT_EQ(a->GetText(), "7");
    EXPECT_EQ(b->GetText(), "9");

    Tap({0, 600});  // on nothing
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_FALSE(Input::TextEntry());

    b->characterLimit = 3;
    Tap({0, -200});
    type("8765");
    EXPECT_EQ(b->GetText(), "987");
    b->GetGameObject()->SetActive(false);
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_FALSE(Input::TextEntry());
}
