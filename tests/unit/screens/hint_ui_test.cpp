// Hint lines: parsing, what a row shows, its timing on the fixed-rate tick, two hints close
// together, and a hint arriving while the previous row is already leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/HintData.h"
#include "screens/HintItem.h"
#include "screens/HintManager.h"
#include "screens/HintUI.h"
#include "unit/screens/ScreensFixture.h"

namespace {

// Text is split at its first and its last sign, and only when those are two different signs.
// "A#B#C#D" splits after A and before D, so the middle keeps its own sign and the icon name is
// "B#C". "A#B" has a single sign that is both first and last, so the whole text stays in the first
// words. "A##C" still splits, with an empty icon name.
TEST(HintDataTest, SplitsAtTheFirstAndTheLastSign) {
    struct Case {
        const char* text;
        const char* info;
        const char* icon;
        const char* info2;
    } cases[] = {
        {"A#B#C", "A", "B", "C"}, {"A#B", "A#B", "", ""},   {"A#B#", "A", "B", ""}, {"A##C", "A", "", "C"},
        {"", "", "", ""},         {"ABC", "ABC", "", ""},   {"A#B#C#D", "A", "B#C", "D"}, {"#B#", "", "B", ""},
    };
    for (const Case& c : cases) {
        const HintData d = HintData::Parse(c.text);
        EXPECT_EQ(d.info, c.info) << c.text;
        EXPECT_EQ(d.iconName, c.icon) << c.text;
        EXPECT_EQ(d.info2, c.info2) << c.text;
    }
}

// The tests read rows through the view's two lists: HintItems for the rows in use, newest at the
// front, and RecoveryItems for the rows that have left and wait for reuse. The tests show a hint
// before they call Ui() or Newest(), because Newest() uses the view without a null check.
class HintUITest : public test::ScreensFixture {
protected:
    HintUI* Ui() { return static_cast<HintUI*>(UIManager::Instance().GetUIByName(HintUI::NAME)); }
    HintItem* Newest() { return Ui()->HintItems().empty() ? nullptr : Ui()->HintItems().front().Get(); }
    float Y(HintItem* item) { return item->GetTransform()->LocalPosition().y; }
};

TEST_F(HintUITest, RowShowsTheWordsTheIconAndTheSecondWords) {
    struct Case {
        const char* text;
        const char* info;
        bool icon;
        const char* info2;
    } cases[] = {
        {"A#B#C", "A", true, "C"}, {"A#B", "A#B", false, ""}, {"A#B#", "A", true, ""}, {"A##C", "A", false, ""}, {"", "", false, ""},
    };
    for (const Case& c : cases) {
        HintManager::Instance().ShowHint(c.text);
        Frames(10);
        HintItem* item = Newest();
        ASSERT_NE(item, nullptr) << c.text;
        EXPECT_EQ(item->Txt_info->GetText(), c.info) << c.text;
        EXPECT_EQ(item->Img_ItemIcon->GetGameObject()->ActiveSelf(), c.icon) << c.text;
        // "A##C" parses to second words "C", yet the row shows none: without an icon name the
        // second words are dropped as well.
        EXPECT_EQ(item->Txt_info2->GetText(), c.info2) << c.text;
        EXPECT_FLOAT_EQ(item->Img_BG->GetColor().a, 1.0f) << c.text << ": faded in within 0.1 s";
        // The words, icon and second words stand centred together: the first words move left by
        // half of what follows them.
        float extra = c.icon ? item->Img_ItemIcon->GetRectTransform()->SizeDelta().x : 0.0f;
        // The second words count only beside an icon. With an icon 80 wide and second words 20
        // wide, extra is 100 and the first words stand at x = -50; with no icon they stay at 0.
        if (c.icon && *c.info2) extra += item->Txt_info2->PreferredWidth();
        EXPECT_FLOAT_EQ(item->Txt_info->GetTransform()->LocalPosition().x, -extra / 2.0f) << c.text;
        EXPECT_FLOAT_EQ(Y(item), -70.0f) << c.text;
    }
    const auto views = UIManager::Instance().ShowingViews();
    EXPECT_EQ(std::count(views.begin(), views.end(), std::string(HintUI::NAME)), 1) << "opened once, never closed";
}

TEST_F(HintUITest, RowLeavesAtTheFirstTickTwoSecondsOnAndTakesPointThreeSeconds) {
    HintManager::Instance().ShowHint("获得#tu_zuanshi#×3");
    HintItem* item = Newest();
    ASSERT_NE(item, nullptr);
    // The waits add up around two marks, leaving at 2 s and gone at 2.3 s: 1.95 is just before the
    // first, 2.05 just after it, 2.25 still inside the leave and 2.4 past its end.
    Seconds(1.95);
    EXPECT_TRUE(item->isUsed);
    EXPECT_FALSE(item->isEnd);
    Seconds(0.1);
    EXPECT_TRUE(item->isEnd) << "2 s after it was set";
    // The two flags change over when the leave starts, while the object itself stays active until
    // the rise is done.
    EXPECT_FALSE(item->isUsed);
    EXPECT_GT(Y(item), -70.0f) << "rising";
    Seconds(0.2);
    EXPECT_TRUE(item->GetGameObject()->ActiveSelf()) << "still leaving";
    Seconds(0.15);
    EXPECT_FALSE(item->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(Y(item), 130.0f) << "risen by 200";
    EXPECT_TRUE(Ui()->HintItems().empty());
    ASSERT_EQ(Ui()->RecoveryItems().size(), 1u);
    // The pool holds the same row object, so a row is kept for reuse and not destroyed; that is
    // also why the test may still read it here.
    EXPECT_EQ(Ui()->RecoveryItems().front().Get(), item);
}

TEST_F(HintUITest, SecondHintWithinTwoSecondsSendsTheFirstAwayAtOnce) {
    HintManager::Instance().ShowHint("第一条");
    HintItem* first = Newest();
    Seconds(1.0);
    HintManager::Instance().ShowHint("第二条");
    HintItem* second = Newest();
    // At 1 s the first row is still on show and not yet in the pool, so the second hint needs
    // another row.
    ASSERT_NE(first, second);
    EXPECT_TRUE(first->isEnd);
    Frames(3);
    EXPECT_LT(first->Img_BG->GetColor().a, 1.0f) << "fading out";
    EXPECT_FLOAT_EQ(Y(second), -70.0f);
    // The first row is already out of this list while it is still fading on screen.
    ASSERT_EQ(Ui()->HintItems().size(), 1u);
    Seconds(0.35);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(Y(first), 130.0f);
    EXPECT_TRUE(second->isUsed);
    // The third hint takes the pooled first row again.
    HintManager::Instance().ShowHint("第三条");
    EXPECT_EQ(Newest(), first);
    // The row was left at 130 by its last rise, so showing it again has to put it back at the
    // start height.
    EXPECT_FLOAT_EQ(Y(first), -70.0f);
}

// The first row starts leaving on its own; a hint arriving during that 0.3 s must neither start
// the row's end again (it would rise 200 more from where it is) nor put it in the pool twice
// (two later hints would then share one row).
TEST_F(HintUITest, AHintCuttingTheFadeInShortFadesTheRowOut) {
    HintManager::Instance().ShowHint("第一条");
    HintItem* first = Newest();
    Frames(2);
    // Two frames in, the fade-in is still under way; this alpha is the level that the next frames
    // must stay below.
    const float a = first->Img_BG->GetColor().a;
    HintManager::Instance().ShowHint("第二条");
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        EXPECT_LT(first->Img_BG->GetColor().a, a) << "the fade-in does not pull it back up, frame " << i;
    }
    Seconds(0.3);
    EXPECT_FLOAT_EQ(first->Img_BG->GetColor().a, 0.0f);
}

TEST_F(HintUITest, HintArrivingWhileTheRowIsLeavingEndsItOnceAndPoolsItOnce) {
    HintManager::Instance().ShowHint("第一条");
    HintItem* first = Newest();
    // This is 0.1 s into the 0.3 s leave, so the second hint lands in the middle of it.
    Seconds(2.1);
    ASSERT_TRUE(first->isEnd);
    HintManager::Instance().ShowHint("第二条");
    HintItem* second = Newest();
    ASSERT_NE(first, second);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(Y(first), 130.0f) << "one rise of 200 from -70";
    ASSERT_EQ(Ui()->RecoveryItems().size(), 1u);
    // The second row has now had 2.9 s, more than its 2 s on show and 0.3 s of leaving, so it is
    // pooled too.
    Seconds(2.5);
    ASSERT_EQ(Ui()->RecoveryItems().size(), 2u);
    std::set<HintItem*> pooled;
    for (const auto& r : Ui()->RecoveryItems()) pooled.insert(r.Get());
    // The set folds repeats, so one row pooled twice would give a list of two but a set of one.
    EXPECT_EQ(pooled.size(), 2u);
    HintManager::Instance().ShowHint("第三条");
    HintItem* third = Newest();
    // One second is short of the two-second stay, so the third row is still in use when the fourth
    // hint arrives.
    Seconds(1.0);
    HintManager::Instance().ShowHint("第四条");
    HintItem* fourth = Newest();
    EXPECT_NE(third, fourth) << "each hint has a row of its own";
    EXPECT_EQ(fourth->Txt_info->GetText(), "第四条");
    EXPECT_EQ(third->Txt_info->GetText(), "第三条");
}

TEST_F(HintUITest, RowsNeverCatchTouches) {
    HintManager::Instance().ShowHint("获得#tu_zuanshi#×3");
    Frames(5);
    engine::GameObject* view = Obj(HintUI::NAME);
    ASSERT_NE(view, nullptr);
    const std::vector<engine::Graphic*> graphics = view->GetComponentsInChildren<engine::Graphic>(true);
    // With no graphics found, the loop below would pass without checking anything.
    ASSERT_FALSE(graphics.empty());
    for (engine::Graphic* g : graphics) EXPECT_FALSE(g->raycastTarget) << g->GetGameObject()->Name();
}

}  // namespace
