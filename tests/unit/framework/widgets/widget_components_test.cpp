// The screen widgets as components in a scene: the recycling list's rows, the tap handler, the
// panel that follows another's size, the grey text.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/widgets/PassEventButton.h"
#include "framework/messaging/Scheduler.h"
#include "framework/widgets/SizeRelative.h"
#include "framework/widgets/UIDynamic.h"
#include "framework/widgets/UIText.h"

namespace {

// The same point goes in for both anchor arguments, so the size passed here is what SizeDelta()
// reports until a widget changes it.
engine::RectTransform* Rect(engine::GameObject* o, engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f}, engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetLayout(anchor, anchor, {0, 0}, size, pivot);
    return rt;
}

// A vertical list of 300 x 300 with rows of 100 x 100 in two columns, 10 apart, padded 5/5/20/20.
class UIDynamicTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::GameObject* view = scene.CreateObject("List");
        Rect(view, {300, 300});
        engine::GameObject* contentObj = scene.CreateObject("Content", view);
        // Anchor and pivot sit at the top left corner, so rows lie at positive x and negative y,
        // and scrolling towards the end raises the content's y.
        content = Rect(contentObj, {300, 0}, {0, 1}, {0, 1});
        engine::GameObject* item = scene.CreateObject("Item", view);
        Rect(item, {100, 100});
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        list = view->AddComponent<UIDynamic>();
        list->scrollRect = scroll;
        list->content = content;
        list->goItemPrefab = item;
        list->layout.constraintCount = 2;
        list->layout.spacing = {10, 10};
        list->layout.padding = {5, 5, 20, 20};
        // A row must already carry its index as its name when it is bound; the first test relies
        // on that to find row 5. The counts per index show which rows a later Init binds.
        list->UpdateItem = [this](engine::GameObject* row, int index) {
            ++updates[index];
            EXPECT_EQ(row->Name(), std::to_string(index));
        };
        scene.Tick(1.0 / 60);  // wakes the list
    }
    void TearDown() override { engine::Time::Reset(); }
    // Moves the content directly, without a drag, then runs one frame so that the list can react
    // to the new offset.
    void ScrollTo(float y) {
        content->SetAnchoredPosition({0, y});
        scene.Tick(1.0 / 60);
    }
    // Sorted because recycling may leave the rows in use in another order than their indexes; the
    // tests compare which indexes are shown, not their order.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (auto* i : list->ItemsInUse()) out.push_back(i->DataIndex);
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<int> Range(int a, int b) {
        std::vector<int> v;
        for (int i = a; i < b; ++i) v.push_back(i);
        return v;
    }

    // The pointers below refer to objects created in this scene, so they are of use only while it
    // lives.
    engine::Scene scene;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    UIDynamic* list = nullptr;
    std::map<int, int> updates;
};

TEST_F(UIDynamicTest, KeepsOnlyTheWindowsRowsAndRecyclesThemWhileScrolling) {
    list->Init(23);
    // 23 items in two columns make 12 lines: 20 + 20 padding, 12 * 100 of cells and 11 * 10 of
    // gaps give 1350. Less the 300 of the view, that leaves a scroll range of 1050.
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 1350);
    EXPECT_FLOAT_EQ(list->MaxAnchorPos(), 1050);
    EXPECT_EQ(Shown(), Range(0, 10));
    EXPECT_EQ(list->RowsCreated(), 10);
    engine::GameObject* row5 = content->GetGameObject()->Find("5");
    ASSERT_NE(row5, nullptr);
    EXPECT_FLOAT_EQ(row5->GetComponent<engine::RectTransform>()->AnchoredPosition().x, 115);
    EXPECT_FLOAT_EQ(row5->GetComponent<engine::RectTransform>()->AnchoredPosition().y, -240);

    ScrollTo(1050);
    EXPECT_EQ(list->CurrentLineIndex(), 9);
    EXPECT_EQ(Shown(), Range(18, 23));
    EXPECT_EQ(list->RowsCreated(), 10) << "rows are reused, never more than the window";
    EXPECT_EQ(list->FreeCount(), 5u);
    // A free row stays under the content, inactive and renamed, so a lookup by index cannot find
    // it.
    EXPECT_FALSE(content->GetGameObject()->Find("collectItem")->ActiveSelf());

    // Shrinking while at the end pulls the content back to the new end and binds from its line.
    updates.clear();
    list->Init(11);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 390);
    EXPECT_EQ(list->CurrentLineIndex(), 3);
    EXPECT_EQ(Shown(), Range(6, 11));
    // Five indexes were bound, the same number as are shown, so the offset has to be corrected
    // before rows are bound; binding at the old one would add others.
    EXPECT_EQ(updates.size(), 5u);
}

TEST_F(UIDynamicTest, FadeInOnlyForIndexesThatWereNotThere) {
    list->ItemFadeIn = true;
    list->Init(4);
    // Half a second of frames, enough for the first four rows to finish fading in before the count
    // grows.
    for (int i = 0; i < 30; ++i) scene.Tick(1.0 / 60);
    list->Init(6);
    std::map<int, float> alpha;
    // The template built in SetUp has no CanvasGroup, so with ItemFadeIn on the list itself has to
    // provide one for each row read here.
    for (auto* item : list->ItemsInUse()) alpha[item->DataIndex] = item->GetComponent<engine::CanvasGroup>()->Alpha();
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(alpha[i], 1.0f) << i;
    // Read straight after Init with no frame in between, so the two new rows are still at the
    // start of their fade.
    EXPECT_FLOAT_EQ(alpha[4], 0.0f);
    EXPECT_FLOAT_EQ(alpha[5], 0.0f);
    for (int i = 0; i < 30; ++i) scene.Tick(1.0 / 60);
    EXPECT_FLOAT_EQ(list->ItemsInUse().back()->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
}

TEST_F(UIDynamicTest, JumpCentresTheLineAndFittingContentDoesNotScroll) {
    list->Init(23);
    list->JumpToIndex(10);
    EXPECT_NEAR(content->AnchoredPosition().y, 450, 0.5);
    EXPECT_EQ(list->CurrentLineIndex(), 4);
    // One line needs 40 + 100 = 140, less than the view of 300, so the range is 0 and a jump has
    // nowhere to go.
    list->Init(2);
    EXPECT_FLOAT_EQ(list->MaxAnchorPos(), 0);
    list->JumpToIndex(1);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5);
}

TEST_F(UIDynamicTest, MissingTemplateLogsAndMakesNoRow) {
    engine::LogCapture log;
    list->goItemPrefab = nullptr;
    list->Init(3);
    // The error comes once per row wanted, not once per Init, hence three for three items.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, UIDynamic::kMissingTemplate), 3);
    EXPECT_TRUE(list->ItemsInUse().empty());
}

TEST(PassEventButtonTest, RunsOnceForADragOrARelease) {
    engine::Scene scene;
    engine::GameObject* o = scene.CreateObject("Point");
    auto* b = o->AddComponent<PassEventButton>();
    int runs = 0;
    engine::PointerEventData d;
    // The object under the pointer decides at release whether the action runs, so the test swaps
    // it below.
    d.pointerCurrentRaycast.gameObject = o;

    b->SetClickFunc([&] { ++runs; });
    d.position = {100, 100};
    b->OnPointerDown(d);
    d.position = {105, 105};
    b->OnDrag(d);
    EXPECT_EQ(runs, 0) << "7 pixels: not yet";
    // 12 pixels from the press, but just 8.6 from the previous drag point, so comparing successive
    // drag positions would not reach the limit.
    d.position = {112, 100};
    b->OnDrag(d);
    b->OnDrag(d);
    b->OnPointerUp(d);
    EXPECT_EQ(runs, 1) << "a drag of more than 10 pixels runs it once; the release does nothing more";

    b->SetClickFunc([&] { ++runs; });
    d.position = {100, 100};
    b->OnPointerDown(d);
    d.pointerCurrentRaycast.gameObject = scene.CreateObject("Elsewhere");
    b->OnPointerUp(d);
    EXPECT_EQ(runs, 1) << "released elsewhere";
    // The release elsewhere did not use up the press: the action still runs on a release over the
    // button without another OnPointerDown.
    d.pointerCurrentRaycast.gameObject = o;
    b->OnPointerUp(d);
    EXPECT_EQ(runs, 2);
}

TEST(SizeRelativeTest, FollowsTheTargetTwoFramesLaterAndStopsWhenDestroyed) {
    engine::Time::Reset();
    // The scheduler is a singleton shared with other tests; actions left in it would run during
    // the updates counted here.
    Scheduler::Instance().Clear();
    engine::Scene scene;
    engine::GameObject* label = scene.CreateObject("Label");
    engine::RectTransform* labelRect = Rect(label, {120, 40});
    auto* text = label->AddComponent<engine::Text>();
    engine::GameObject* panel = scene.CreateObject("Panel");
    engine::RectTransform* panelRect = Rect(panel, {10, 10});
    auto* s = panel->AddComponent<SizeRelative>();
    s->Target = text;
    s->Padding = {10, 10, 5, 5};
    s->MinWidth = 200;
    scene.Tick(1.0 / 60);  // starts it

    labelRect->SetSizeDelta({300, 60});
    text->SetText("变长了");
    Scheduler::Instance().Update();
    EXPECT_FLOAT_EQ(panelRect->SizeDelta().x, 10) << "waits two frames";
    Scheduler::Instance().Update();
    Scheduler::Instance().Update();
    // Width is the label's 300 plus 10 + 10 of padding, height is 60 + 5 + 5.
    EXPECT_FLOAT_EQ(panelRect->SizeDelta().x, 320);
    EXPECT_FLOAT_EQ(panelRect->SizeDelta().y, 70);
    labelRect->SetSizeDelta({20, 10});
    text->SetText("短");
    for (int i = 0; i < 3; ++i) Scheduler::Instance().Update();
    // 20 + 10 + 10 would be 40, so the minimum of 200 takes over.
    EXPECT_FLOAT_EQ(panelRect->SizeDelta().x, 200) << "at least MinWidth";

    text->SetText("再变");
    // The text change has just queued a delayed resize. FlushDestroyed completes the destruction
    // before the scheduler runs, so the resize comes due with its panel gone.
    scene.Destroy(panel);
    scene.FlushDestroyed();
    for (int i = 0; i < 3; ++i) Scheduler::Instance().Update();  // must not touch the destroyed panel
    SUCCEED();
    Scheduler::Instance().Clear();
}

TEST(UITextTest, GreyPaintsTextAndOutline) {
    engine::Scene scene;
    engine::GameObject* o = scene.CreateObject("T");
    auto* outline = o->AddComponent<engine::Outline>();
    outline->SetEffectColor(engine::Color::Blue());
    auto* t = o->AddComponent<UIText>();
    t->SetColor(engine::Color::Red());
    // The component has to wake before it knows its outline, which HasOutline() confirms. The
    // normal outline colour is not set by the test, so the blue restored at the end must come from
    // the Outline itself.
    scene.Tick(1.0 / 60);
    ASSERT_TRUE(t->HasOutline());
    t->outlineColor.Gray = engine::Color::Black();
    t->colorGray = engine::Color::White();
    t->SetGray(true);
    EXPECT_EQ(t->GetColor(), engine::Color::White());
    EXPECT_EQ(outline->GetEffectColor(), engine::Color::Black());
    t->SetGray(false);
    EXPECT_EQ(t->GetColor(), engine::Color::White()) << "the text keeps its colour";
    EXPECT_EQ(outline->GetEffectColor(), engine::Color::Blue());
}

}  // namespace

#include "engine/ui/Image.h"
#include "framework/widgets/UIButton.h"

namespace {

TEST(UIButtonTest, CooldownWithoutATouchTargetWarnsAndCanBeSwitchedOff) {
    engine::LogCapture log;
    Scheduler::Instance().Clear();
    engine::Scene scene;
    auto* b = scene.CreateObject("B")->AddComponent<UIButton>();
    int clicks = 0;
    b->OnClick().AddListener([&] { ++clicks; });
    EXPECT_EQ(b->Raycaster(), nullptr);
    // A click starts the cooldown, which needs a graphic to switch off. With none it warns, yet
    // the listener still runs, as the two clicks counted below show.
    b->OnClick().Invoke();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, UIButton::kNoRaycasterWarning), 1);
    b->SetCDTimer(0.0f);
    b->OnClick().Invoke();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, UIButton::kNoRaycasterWarning), 1) << "no cooldown, no warning";
    EXPECT_EQ(clicks, 2);
    // The second argument turns the sound off but the name is kept, so SetBtnNeedSound(true) can
    // bring it back without naming it again.
    b->SetBtnSound("awardget", false);
    EXPECT_FALSE(b->HasClickSound());
    EXPECT_EQ(b->BtnSound(), "awardget");
    b->SetBtnNeedSound(true);
    EXPECT_TRUE(b->HasClickSound());
    Scheduler::Instance().Clear();
}

TEST(UIButtonTest, DestroyedButtonLeavesNoTimerBehind) {
    Scheduler::Instance().Clear();
    engine::Time::Reset();
    engine::Scene scene;
    engine::GameObject* o = scene.CreateObject("B");
    auto* image = o->AddComponent<engine::Image>();
    auto* b = o->AddComponent<UIButton>();
    EXPECT_EQ(b->Raycaster(), image);
    b->OnClick().Invoke();
    // During the cooldown the button blocks further clicks by taking its image out of raycasting;
    // a timer is to put it back.
    EXPECT_FALSE(image->raycastTarget);
    scene.Destroy(o);
    scene.FlushDestroyed();
    // Moves the clock on by a whole second so that a timer still registered could come due and
    // reach the destroyed image.
    engine::Time::BeginFrame(1.0);
    Scheduler::Instance().Update();  // the re-enable timer is gone with the button
    SUCCEED();
    engine::Time::Reset();
}

}  // namespace
