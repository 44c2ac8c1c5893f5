// The pickup overlay in the game's scene, headless on a stepped clock: icons split from the pick
// point and fly to their counter rows, rows come and go, goals fly to the in-level display, and
// the board's callbacks run after the flights (or at once when a pick point cannot be placed).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "board/PickupMessages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "screens/GameUI.h"
#include "screens/HudLinks.h"
#include "screens/IGSUI_SourceFlyItem.h"
#include "screens/IGSUI_SourceNumItem.h"
#include "screens/InGameSourceUI.h"
#include "unit/screens/ScreensFixture.h"
#include "units/SourceInfo.h"

namespace {

using Extend::Event::Callback;
using test::ScreensFixture;

constexpr uint32_t kDiamond = 1, kStone = 2, kWood = 3, kMeat = 4;
constexpr double kFrame = 1.0 / 60;
const engine::Vector3 kPick{0.5f, 1.0f, 0.0f};  // a board point in world units

float Distance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class PickupOverlayTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        UIManager::Instance().ShowGameUI(InGameSourceUI::NAME);
        Frames(1);
        ASSERT_NE(Ui(), nullptr);
        MessageCenter::AddListener(MessageID::UI_INGAMESOURCE_ADD, Callback<SourceInfo*>([this](SourceInfo* s) { added.push_back(s->ID); }).Under(recorder.Life()));
        MessageCenter::AddListener(PickupMessages::UI_GAME_SUBGOAL_1_COMPLETE,
                                   Callback<EGoalCompleteSign>([this](EGoalCompleteSign g) { landed.push_back(g); }).Under(recorder.Life()));
    }
    void TearDown() override {
        recorder.Release();
        UIManager::Instance().CloseGameUI(GameUI::NAME);
        UIManager::Instance().CloseGameUI(InGameSourceUI::NAME);
        HudLinks::Reset();
        ScreensFixture::TearDown();
    }
    InGameSourceUI* Ui() { return dynamic_cast<InGameSourceUI*>(UIManager::Instance().GetUIByName(InGameSourceUI::NAME)); }
    IGSUI_SourceNumGroup& Rows() { return Ui()->SourceNumGroup; }
    // A pickup through the board's helper; `done` counts its callbacks and keeps the time of the last.
    void Collect(uint32_t id, int n, engine::Vector3 at = kPick) {
        CommonFunction::ShowCollectSource(SourceInfo::New(id, n), at, Callback<>([this] {
                                              ++done;
                                              doneAt = engine::Time::GameTimeExact();
                                          }).Under(recorder.Life()));
    }
    // The icons of the overlay in the air (active copies of the template).
    std::vector<IGSUI_SourceFlyItem*> Icons() {
        std::vector<IGSUI_SourceFlyItem*> icons;
        engine::GameObject* content = Obj(InGameSourceUI::NAME, "Content");
        for (int i = 0; i < content->GetTransform()->ChildCount(); ++i) {
            engine::GameObject* o = content->GetTransform()->GetChild(i)->GetGameObject();
            if (auto* icon = o->GetComponent<IGSUI_SourceFlyItem>(); icon && o->ActiveSelf()) icons.push_back(icon);
        }
        return icons;
    }
    // Steps frames until the callback count reaches `n` (at most `seconds`).
    void UntilDone(int n, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && done < n; ++i) Frames(1);
    }
    void WaitRowGone(uint32_t id) {
        for (int i = 0; i < 60 * 6 && Rows().ShowingRow(id); ++i) Frames(1);
    }

    engine::Lifetime recorder;
    int done = 0;
    double doneAt = 0.0;
    std::vector<uint32_t> added;
    std::vector<EGoalCompleteSign> landed;
};

// ---- splitting and flying

TEST_F(PickupOverlayTest, OneUnitAppearsAtOnceNearThePickPointAtFullSize) {
    const engine::Vector3 at = *Ui()->WorldToOverlay(kPick);
    Collect(kStone, 1);
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 1u);
    engine::Transform* t = icons[0]->GetTransform();
    EXPECT_LE(Distance(t->LocalPosition(), at), InGameSourceUI::kOffsetRadius + 0.01f);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(t->LocalRotationZ(), 0.0f);
    // The stone's row slides in at the first line under the diamond's; then the unit flies to it.
    IGSUI_SourceNumItem* row = Rows().ShowingRow(kStone);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ItemIndex, 1);
    EXPECT_TRUE(row->IsMovingIn());
    UntilDone(1, 2.0);
    EXPECT_EQ(done, 1);
    Seconds(0.6);
    EXPECT_EQ(added, std::vector<uint32_t>{kStone});
    EXPECT_EQ(row->CurSourceNum(), 1);
    EXPECT_EQ(row->Txt_Num->GetText(), "1");
    EXPECT_TRUE(Icons().empty());
    EXPECT_EQ(Ui()->FreeFlyItems(), 1u);
}

TEST_F(PickupOverlayTest, FiveUnitsSpreadFromThePickPointWhileGrowing) {
    const engine::Vector3 at = *Ui()->WorldToOverlay(kPick);
    Collect(kWood, 5);
    auto icons = Icons();
    ASSERT_EQ(icons.size(), 5u);
    for (IGSUI_SourceFlyItem* icon : icons) {
        EXPECT_LT(Distance(icon->GetTransform()->LocalPosition(), at), 0.01f);
        EXPECT_FLOAT_EQ(icon->GetTransform()->LocalScale().x, InGameSourceUI::kSeparateStartScale);
    }
    Seconds(0.1);
    for (IGSUI_SourceFlyItem* icon : icons) {
        const float s = icon->GetTransform()->LocalScale().x;
        EXPECT_GT(s, 0.5f);
        EXPECT_LT(s, 0.8f);
    }
    Frames(7);  // the split is over (0.2 s); the first icon has left
    std::set<float> spots;
    for (IGSUI_SourceFlyItem* icon : icons) {
        engine::Transform* t = icon->GetTransform();
        EXPECT_FLOAT_EQ(t->LocalScale().x, 1.0f);
        EXPECT_NEAR(std::fmod(t->LocalRotationZ() + 360.0f, 360.0f), 0.0f, 0.01f);
        if (!icon->IsFlying()) EXPECT_LE(Distance(t->LocalPosition(), at), InGameSourceUI::kOffsetRadius + 0.01f);
        spots.insert(t->LocalPosition().x);
    }
    EXPECT_GT(spots.size(), 1u) << "the units spread to different points";
    UntilDone(1, 3.0);
    Seconds(0.6);
    EXPECT_EQ(added.size(), 5u);
    EXPECT_EQ(Rows().ShowingRow(kWood)->CurSourceNum(), 5);
    EXPECT_EQ(Rows().Total(kWood), 5);
    EXPECT_EQ(Ui()->FreeFlyItems(), 5u);
}

// The callback runs n intervals after both the separation and the row's move-in have ended (each
// wait ends on the first frame at or after its time).
TEST_F(PickupOverlayTest, CallbackRunsNIntervalsAfterTheSplitAndTheRow) {
    Ui()->WaitForFlyToUIInterval = 0.1f;
    for (int n : {1, 5}) {
        SCOPED_TRACE(n);
        const uint32_t id = n == 1 ? kStone : kWood;
        done = 0;
        const double start = engine::Time::GameTimeExact();
        Collect(id, n);
        UntilDone(1, 3.0);
        ASSERT_EQ(done, 1);
        const double ready = IGSUI_SourceNumItem::kMoveSeconds;  // the longer of the split and the move-in
        const double elapsed = doneAt - start;
        EXPECT_GE(elapsed, ready + n * 0.1 - 1e-6);
        EXPECT_LE(elapsed, ready + n * (0.1 + kFrame) + 2 * kFrame + 1e-6);
        Seconds(1.0);
    }
    // Nothing is left in the air.
    EXPECT_EQ(Ui()->RunningPickups(), 0);
    EXPECT_TRUE(Icons().empty());
}

TEST_F(PickupOverlayTest, ADiamondFliesToTheAlwaysShownRowWithoutWaitingForAMove) {
    IGSUI_SourceNumItem* diamond = Rows().ShowingRow(kDiamond);
    ASSERT_NE(diamond, nullptr);
    EXPECT_EQ(diamond->ItemIndex, 0);
    EXPECT_TRUE(diamond->IsAlwaysShow());
    EXPECT_FLOAT_EQ(diamond->GetTransform()->LocalPosition().x, diamond->ShowPosX);
    Collect(kDiamond, 2);
    UntilDone(1, 2.0);
    Seconds(10.0);
    EXPECT_EQ(Rows().ShowingRow(kDiamond), diamond) << "the diamond's row stays for the level";
    EXPECT_EQ(diamond->CurSourceNum(), 2);
}

// ---- rows

TEST_F(PickupOverlayTest, TheSameMaterialTwiceReusesItsRowAndRestartsItsStay) {
    Collect(kStone, 1);
    Seconds(1.0);
    IGSUI_SourceNumItem* row = Rows().ShowingRow(kStone);
    ASSERT_NE(row, nullptr);
    Seconds(1.5);
    const float before = row->ShowTimeLeft();
    EXPECT_LT(before, 2.0f);
    Collect(kStone, 1);
    EXPECT_EQ(Rows().ShowingRow(kStone), row);
    EXPECT_NEAR(row->ShowTimeLeft(), IGSUI_SourceNumGroup::kStayShowSeconds, 0.05f);
    Seconds(2.5);  // past the first stay's end
    EXPECT_EQ(Rows().ShowingRow(kStone), row);
    EXPECT_EQ(row->CurSourceNum(), 2);
    EXPECT_EQ(Rows().ShowingRows().size(), 2u);
}

TEST_F(PickupOverlayTest, AMaterialPickedAfterItsRowLeftStartsAtTheTotalSoFar) {
    Collect(kStone, 2);
    Seconds(1.0);
    WaitRowGone(kStone);
    ASSERT_EQ(Rows().ShowingRow(kStone), nullptr);
    EXPECT_EQ(Rows().Total(kStone), 2);
    Collect(kStone, 1);
    IGSUI_SourceNumItem* row = Rows().ShowingRow(kStone);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->CurSourceNum(), 2);
    EXPECT_EQ(row->Txt_Num->GetText(), "2");
    UntilDone(2, 2.0);
    Seconds(0.6);
    EXPECT_EQ(row->CurSourceNum(), 3);
    EXPECT_FALSE(log.Contains("添加资源表现错误"));
}

TEST_F(PickupOverlayTest, AUnitArrivingAfterItsRowLeftIsCountedAndLogged) {
    Collect(kMeat, 1);
    Seconds(1.0);
    WaitRowGone(kMeat);
    SourceInfo unit;
    unit.Init(kMeat, 1);
    MessageCenter::SendMessage(MessageID::UI_INGAMESOURCE_ADD, &unit);
    EXPECT_TRUE(log.Contains("Error: 添加资源表现错误"));
    EXPECT_EQ(Rows().Total(kMeat), 2);
}

// ---- mends

// The row of a material picked again while it slides out comes back, and its finished move-out
// does not hand it to the free rows while it is shown (a third material would take it).
TEST_F(PickupOverlayTest, MovingARowInCancelsItsMoveOut) {
    Collect(kStone, 1);
    Seconds(1.0);
    IGSUI_SourceNumItem* row = Rows().ShowingRow(kStone);
    ASSERT_NE(row, nullptr);
    for (int i = 0; i < 60 * 5 && !row->IsMovingOut(); ++i) Frames(1);
    ASSERT_TRUE(row->IsMovingOut());
    Seconds(0.1);
    Collect(kStone, 1);
    Seconds(0.5);
    EXPECT_EQ(Rows().ShowingRow(kStone), row);
    EXPECT_TRUE(row->IsShowing());
    EXPECT_FLOAT_EQ(row->GetTransform()->LocalPosition().x, row->ShowPosX);
    for (const auto& free : Rows().FreeRows()) EXPECT_NE(free.Get(), row);
    Collect(kWood, 1);
    EXPECT_NE(Rows().ShowingRow(kWood), row);
    EXPECT_EQ(Rows().ShowingRow(kStone), row);
}

// Rows left in another order than they came: a new row takes the free line, not the line of the
// number of rows shown (which a lower row still holds).
TEST_F(PickupOverlayTest, ANewRowTakesTheFirstFreeLine) {
    Collect(kStone, 1);
    Seconds(1.0);
    Collect(kWood, 1);
    Seconds(0.1);
    EXPECT_EQ(Rows().ShowingRow(kStone)->ItemIndex, 1);
    EXPECT_EQ(Rows().ShowingRow(kWood)->ItemIndex, 2);
    WaitRowGone(kStone);
    ASSERT_NE(Rows().ShowingRow(kWood), nullptr);
    Collect(kMeat, 1);
    EXPECT_EQ(Rows().ShowingRow(kMeat)->ItemIndex, 1);
    std::set<int> lines;
    for (IGSUI_SourceNumItem* r : Rows().ShowingRows()) lines.insert(r->ItemIndex);
    EXPECT_EQ(lines, (std::set<int>{0, 1, 2}));
}

// Closing with the always-shown diamond row and another row shown: the diamond's row leaves at
// once (it leaves the shown rows while the close walks them), the other after its move.
TEST_F(PickupOverlayTest, CloseMovesEveryShownRowOut) {
    Collect(kStone, 1);
    Seconds(0.3);
    IGSUI_SourceNumItem* diamond = Rows().ShowingRow(kDiamond);
    IGSUI_SourceNumItem* stone = Rows().ShowingRow(kStone);
    UIManager::Instance().CloseGameUI(InGameSourceUI::NAME);
    EXPECT_EQ(Rows().ShowingRow(kDiamond), nullptr);
    EXPECT_FLOAT_EQ(diamond->GetTransform()->LocalPosition().x, diamond->HidePosX);
    EXPECT_TRUE(stone->IsMovingOut());
    Seconds(0.3);
    EXPECT_TRUE(Rows().ShowingRows().empty());
    EXPECT_EQ(Rows().FreeRows().size(), 2u);
    EXPECT_EQ(Rows().Total(kStone), 0);
    // Shown again, the diamond's row is back at line 0.
    UIManager::Instance().ShowGameUI(InGameSourceUI::NAME);
    ASSERT_NE(Rows().ShowingRow(kDiamond), nullptr);
    EXPECT_EQ(Rows().ShowingRow(kDiamond)->ItemIndex, 0);
}

// A pick point that cannot be placed on the overlay: logged, and the board is released at once
// (a goal still reaches the display).
TEST_F(PickupOverlayTest, AnUnplaceablePickPointCompletesAtOnce) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (engine::Vector3 at : {engine::Vector3{nan, 0, 0}, engine::Vector3{0, inf, 0}}) {
        done = 0;
        landed.clear();
        log.Clear();
        Collect(kStone, 3, at);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(log.Contains("物品拾取位置转换失败"));
        EXPECT_TRUE(Icons().empty());
        CommonFunction::ShowCollectGoal(EGoalCompleteSign::Chest, at, Callback<>([this] { ++done; }).Under(recorder.Life()));
        EXPECT_EQ(done, 2);
        EXPECT_TRUE(log.Contains("目标拾取位置转换失败"));
        EXPECT_EQ(landed, std::vector<EGoalCompleteSign>{EGoalCompleteSign::Chest});
    }
}

// ---- goals and the helpers

TEST_F(PickupOverlayTest, AGoalFliesToItsSubGoalIconThenTheDisplayHearsIt) {
    UIManager::Instance().ShowGameUI(GameUI::NAME);
    Frames(1);
    engine::RectTransform* icon = Ui()->FlyGoalItem(EGoalCompleteSign::Door);
    ASSERT_NE(icon, nullptr);
    CommonFunction::ShowCollectGoal(EGoalCompleteSign::Door, kPick, Callback<>([this] { ++done; }).Under(recorder.Life()));
    EXPECT_TRUE(icon->GetGameObject()->ActiveSelf());
    EXPECT_LT(Distance(icon->LocalPosition(), *Ui()->WorldToOverlay(kPick)), 0.01f);
    Seconds(0.2);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(landed.empty());
    const engine::Vector3 target = Ui()->OverlayPositionOf(GameUI::GoalTransMap()[EGoalCompleteSign::Door].Get());
    Seconds(Ui()->FlyToUISeconds());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(landed, std::vector<EGoalCompleteSign>{EGoalCompleteSign::Door});
    EXPECT_FALSE(icon->GetGameObject()->ActiveSelf());
    EXPECT_LT(Distance(icon->LocalPosition(), target), 0.5f);
}

TEST_F(PickupOverlayTest, TheHelpersOpenTheOverlayWhenItIsClosed) {
    UIManager::Instance().CloseGameUI(InGameSourceUI::NAME);
    Seconds(0.3);
    ASSERT_FALSE(Showing(InGameSourceUI::NAME));
    Collect(kStone, 1);
    EXPECT_TRUE(Showing(InGameSourceUI::NAME));
    EXPECT_EQ(done, 0) << "the callback waits for the flight";
    UntilDone(1, 2.0);
    EXPECT_EQ(done, 1);
}

// Nothing of the overlay catches touches, icons and rows in flight included.
TEST_F(PickupOverlayTest, NothingCatchesTouches) {
    UIManager::Instance().ShowGameUI(GameUI::NAME);
    Frames(1);
    Collect(kStone, 4);
    CommonFunction::ShowCollectGoal(EGoalCompleteSign::Elite, kPick, Callback<>());
    Seconds(0.25);
    int graphics = 0;
    std::vector<engine::GameObject*> stack{Obj(InGameSourceUI::NAME)};
    while (!stack.empty()) {
        engine::GameObject* o = stack.back();
        stack.pop_back();
        for (int i = 0; i < o->GetTransform()->ChildCount(); ++i) stack.push_back(o->GetTransform()->GetChild(i)->GetGameObject());
        auto* g = o->GetComponent<engine::Graphic>();
        if (!g || !o->ActiveInHierarchy()) continue;
        ++graphics;
        EXPECT_FALSE(g->raycastTarget) << o->Path();
    }
    EXPECT_GE(graphics, 4 + 1 + 6);  // icons, the goal, two rows of icon and number
}

}  // namespace
