// The main menu and the level map on the game's scene: which chapter holds a level, the card's
// pivots and the map's scroll targets; what a point shows locked and unlocked; the one automatic
// card per show and the card swap; the chapter gates and buttons; the cloud and two quick chapter
// changes; a background whose point count does not match; the menu's buttons, dots and the
// smithy's guide hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Config/ChapterData.h"
#include "Config/ConfigManger.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/system/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/states/GameState.h"
#include "progress/PlayerData.h"
#include "progress/RedPointManager.h"
#include "screens/ChapterBGItem.h"
#include "screens/ChooseLevelItem.h"
#include "screens/LevelMapMath.h"
#include "screens/LevelPointItem.h"
#include "screens/LevelUI.h"
#include "screens/MenuUI.h"
#include "tutorial/GuideLineManager.h"
#include "unit/screens/ScreensFixture.h"

namespace {

using test::ScreensFixture;

// A chapter holds 30 levels, so the index is (level - 1) / 30: level 30 gives 0 and level 31 gives
// 1. Level 95 would give 3, which is pulled back to 2, the last of three rows, and reported as
// clamped.
TEST(LevelMapMath, ChapterOfALevelClampsIntoTheTable) {
    struct Case {
        int level, index;
        bool clamped;
    } cases[] = {{1, 0, false}, {30, 0, false}, {31, 1, false}, {90, 2, false}, {0, 0, true}, {95, 2, true}, {-40, 0, true}};
    for (const Case& c : cases) {
        // Reset for each case, so a true left by an earlier level cannot pass for this one's
        // result.
        bool clamped = false;
        EXPECT_EQ(LevelMapMath::ChapterIndexOfLevel(c.level, 3, &clamped), c.index) << c.level;
        EXPECT_EQ(clamped, c.clamped) << c.level;
    }
    // The list runs in reverse: the line is the highest index minus the row, here 2 - 1 = 1.
    EXPECT_EQ(LevelMapMath::ListLineOfIndex(1, 2), 1) << "level 31: row 1, line MaxIdx - 1";
    EXPECT_EQ(LevelMapMath::ChapterIndexOfLevel(1, 0), -1) << "no chapter rows";
}

// The pivot moves to the side near a screen edge, so the card opens inwards: 219 is still centred,
// while 220 already opens to the left. The scroll target centres the level and is held between 0
// and 1.
TEST(LevelMapMath, CardPivotKeepsTheCardOnScreenAndJumpTargetsStayInRange) {
    const std::pair<float, float> pivots[] = {{-400, 0.18f}, {-315, 0.18f}, {0, 0.5f}, {219, 0.5f}, {220, 0.82f}, {300, 0.82f}};
    for (auto [x, px] : pivots) EXPECT_FLOAT_EQ(LevelMapMath::CardPivot(x).x, px) << x;
    // Content as tall as the view leaves no scroll distance, which would mean a division by zero,
    // so the target is simply 0.
    EXPECT_FLOAT_EQ(LevelMapMath::JumpTarget(3000, 1920, 1920), 0.0f) << "no taller than the screen";
    EXPECT_FLOAT_EQ(LevelMapMath::JumpTarget(3000, 1920, 1000), 0.0f);
    EXPECT_FLOAT_EQ(LevelMapMath::JumpTarget(100, 1920, 6800), 0.0f) << "below half a screen";
    EXPECT_FLOAT_EQ(LevelMapMath::JumpTarget(6700, 1920, 6800), 1.0f) << "above the last half screen";
    // Half the view is 960, so the level lies 2440 above the lowest centre. The scroll distance is
    // 6800 - 1920 = 4880, and 2440 / 4880 is 0.5.
    EXPECT_FLOAT_EQ(LevelMapMath::JumpTarget(960 + 2440, 1920, 6800), 0.5f);
}

// Shared helpers for the map and menu tests. Levels and achievements live in the settings, so a
// test writes them before OpenMap() or triggers a refresh itself afterwards.
class LevelMapTest : public ScreensFixture {
protected:
    static constexpr const char* kMap = "LevelUI";
    void OpenMap() {
        UIManager::Instance().ShowGameUI(kMap);
        Seconds(0.5);
    }
    LevelUI* Map() { return static_cast<LevelUI*>(UIManager::Instance().GetUIByName(kMap)); }
    ChapterBGItem* Chapter() { return Map() ? Map()->CurShowChapter() : nullptr; }
    // Null when the map is closed or no chapter background is shown, so callers check the result
    // before using it.
    LevelPointItem* Point(int level) { return Chapter() ? Chapter()->Point(level) : nullptr; }
    // Writes the level's saved marks as a bit mask, where 7 sets door, chest and elite together.
    // The key's mere presence matters too: with a value of 0 the level is unlocked but has nothing
    // achieved.
    static void Flags(int level, int flags) { engine::Settings::SetInt("Normal_GoalCompleteSign_" + std::to_string(level), flags); }
    // A missing image or sprite gives an empty name, so a comparison fails with a readable message
    // instead of crashing.
    static std::string SpriteOf(engine::Image* image) { return image && image->GetSprite() ? image->GetSprite()->Name() : ""; }
    // The level of the open card, or 0 for none. Use it only while the map is open: the report is
    // null afterwards, and value() throws on null JSON.
    int Card() { return LevelUI::MapReport().value("card", 0); }
};

TEST_F(LevelMapTest, LockedAndUnlockedPointsAndTheirMarks) {
    // Only level 2 gets a key, which leaves level 1 open by default and level 3 locked, so one
    // opening shows all three looks.
    Flags(2, 7);
    OpenMap();
    ASSERT_NE(Chapter(), nullptr);
    EXPECT_EQ(Chapter()->AllLevelPoint.size(), 30u);
    // Level 1: unlocked without a key, nothing achieved: the empty marks at full size.
    LevelPointItem* one = Point(1);
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->isUnlock);
    EXPECT_TRUE(one->ObjTarget->ActiveSelf());
    EXPECT_EQ(one->RTBg->SizeDelta().x, 165.0f);
    EXPECT_EQ(one->ImgBg->material, nullptr);
    EXPECT_EQ(SpriteOf(one->ImgDoor.Get()), "tu_chengjiu_3_0");
    // Level 2 with every flag: the achieved marks.
    LevelPointItem* two = Point(2);
    EXPECT_EQ(two->completeState, EGoalCompleteSign::Door | EGoalCompleteSign::Chest | EGoalCompleteSign::Elite);
    EXPECT_EQ(SpriteOf(two->ImgDoor.Get()), "tu_chengjiu_3");
    EXPECT_EQ(SpriteOf(two->ImgChest.Get()), "tu_chengjiu_2");
    EXPECT_EQ(SpriteOf(two->ImgElite.Get()), "tu_chengjiu_1");
    // Level 3: locked, grey, small, no marks; a tap shows text 16 and opens no card.
    LevelPointItem* three = Point(3);
    EXPECT_FALSE(three->isUnlock);
    EXPECT_FALSE(three->ObjTarget->ActiveSelf());
    EXPECT_EQ(three->RTBg->SizeDelta().x, 132.0f);
    EXPECT_EQ(three->RTBg->SizeDelta().y, 138.0f);
    EXPECT_EQ(three->ImgBg->material, CommonFunction::MAT_GRAY());
    // Calls the handler directly. The automatic card on level 1 is open at this time and must
    // survive the refused choice.
    Map()->OnChoosePoint(*three);
    EXPECT_TRUE(Showing("HintUI"));
    EXPECT_EQ(Card(), 1) << "the first card stays";
}

TEST_F(LevelMapTest, OneAutomaticCardPerShowAndASecondPointSwapsTheCards) {
    // Unlocks level 3 without any achievement, so that its point can open a card later. The
    // current level stays 1.
    Flags(3, 0);
    OpenMap();
    const nlohmann::json r = LevelUI::MapReport();
    EXPECT_EQ(r["card"], 1);
    EXPECT_EQ(r["head"], 1);
    EXPECT_EQ(LevelUI::ChooseLevelCur->GetGameObject()->Name(), "ChooseLevelItem_Last") << "the cards swapped before the first opened";
    EXPECT_TRUE(Active(kMap, "Content/Level/ChooseLevelItem_Last/BtnPlay"));
    // The permission for the automatic card is used up by the first opening. That is why the
    // refresh below leaves the card alone.
    EXPECT_FALSE(LevelUI::canOpenChoose);
    // Refreshing the points does not open the card again.
    Chapter()->RefreshAll(LevelUI::uiAtlas);
    EXPECT_EQ(LevelUI::ChooseLevelCur->GetGameObject()->Name(), "ChooseLevelItem_Last");
    // Another point, beside the open card: one tap passes the card's outside catcher, closes that
    // card and opens the other one on level 3 (at x 420: opening to the left).
    TapPath(std::string("/UIRoot/BottomCanvas/LevelUI/Content/Level/SVLevel/Viewport/ContentChapterBG/Chapter_1/BG/Point_3/BtnChoose"));
    // Outlasts the closing card's 0.2 s, so both cards have settled before they are checked.
    Seconds(0.3);
    EXPECT_EQ(LevelUI::ChooseLevelCur->GetGameObject()->Name(), "ChooseLevelItem_Cur");
    EXPECT_EQ(Card(), 3);
    // The point's x of 420 is past the 220 limit, so the pivot is the right-hand one.
    EXPECT_FLOAT_EQ(Obj(kMap, "Content/Level/ChooseLevelItem_Cur")->GetComponent<engine::RectTransform>()->Pivot().x, 0.82f);
    EXPECT_FALSE(Active(kMap, "Content/Level/ChooseLevelItem_Last")) << "closed after its 0.2 s";
    EXPECT_TRUE(Active(kMap, "Content/Level/ChooseLevelItem_Cur"));
    // Shown again: one automatic card again, on the current level.
    UIManager::Instance().CloseGameUI(kMap);
    Frames(2);
    OpenMap();
    EXPECT_EQ(Card(), 1);
}

TEST_F(LevelMapTest, ChapterGatesButtonsAndTheEndOfTheChapters) {
    OpenMap();
    engine::GameObject* bg = Chapter()->GetGameObject();
    EXPECT_FALSE(bg->Find("BG/BtnLast")->ActiveSelf()) << "no previous chapter before chapter 1";
    EXPECT_FALSE(bg->Find("BG/BtnNext")->ActiveSelf());
    EXPECT_TRUE(bg->Find("BG/Door")->ActiveSelf());
    // Level 30 is the last of chapter 1. The setting is written behind the map's back, so
    // SetGate() has to run before the button and the door change.
    Flags(30, 1);
    Chapter()->SetGate();
    EXPECT_TRUE(bg->Find("BG/BtnNext")->ActiveSelf());
    EXPECT_FALSE(bg->Find("BG/Door")->ActiveSelf());
    // Past the last chapter: the game's end screen.
    MessageCenter::SendMessage(MessageID::UI_LEVEL_CHANGE_CHAPTER, 4u);
    EXPECT_TRUE(Showing("GameEndUI"));
    // The request for chapter 4 of 3 must not swap the background: chapter 1 stays in place under
    // the end screen.
    EXPECT_EQ(Chapter()->chapterData->ID, 1u);
}

// Each change swaps the background about half a second after its own message. The second message
// comes while the first swap is still pending, and both must run in turn: chapter 2 appears
// briefly, then chapter 3.
TEST_F(LevelMapTest, TheCloudCoversAChapterChangeAndTwoQuickChangesSwapCleanly) {
    OpenMap();
    log.Clear();  // from here on: only this test's lines
    MessageCenter::SendMessage(MessageID::UI_LEVEL_CHANGE_CHAPTER, 2u);
    EXPECT_TRUE(Active(kMap, "Content/Cloud"));
    Seconds(0.2);
    MessageCenter::SendMessage(MessageID::UI_LEVEL_CHANGE_CHAPTER, 3u);
    Seconds(0.25);  // 0.45 s after the first change
    EXPECT_EQ(Chapter()->chapterData->ID, 1u);
    Seconds(0.1);  // 0.55 s: the first swap
    EXPECT_EQ(Chapter()->chapterData->ID, 2u);
    Seconds(0.2);  // 0.75 s: the second swap, 0.55 s after its change
    EXPECT_EQ(Chapter()->chapterData->ID, 3u);
    // Chapters 1 and 2 hold 60 levels, so chapter 3 starts at 61. This shows that the points were
    // filled for the new chapter, not only its data set.
    EXPECT_EQ(Chapter()->AllLevelPoint.front()->levelID, 61);
    Seconds(0.3);
    EXPECT_FALSE(Active(kMap, "Content/Cloud"));
    // Gives destroyed backgrounds time to leave the parent before the children are counted.
    Frames(2);
    engine::GameObject* parent = Obj(kMap, "Content/Level/SVLevel/Viewport/ContentChapterBG");
    EXPECT_EQ(parent->ChildCount(), 1) << "each background destroyed once";
    // Errors that mention HeadUI are tolerated; any other error since the log was cleared fails
    // the test.
    for (const auto& r : log.Records())
        if (r.level == engine::LogLevel::Error) EXPECT_NE(r.text.find("HeadUI"), std::string::npos) << "[" << r.text << "]";
}

TEST_F(LevelMapTest, ABackgroundWithoutItsThirtyPointsIsLeftUnfilled) {
    OpenMap();
    ChapterBGItem* chapter = Chapter();
    engine::GameObject* last = chapter->GetGameObject()->Find("BG/Point_30");
    // Detached before it is destroyed, so the point is gone from the background at once and
    // SetData() below finds 29 points.
    last->SetParent(nullptr);
    scene_->Destroy(last);
    chapter->SetData(*chapter->chapterData, LevelUI::uiAtlas);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "关卡点数量不匹配1"), 1);
    // The mismatch stops the fill as a whole: not even the 29 points that remain are registered.
    EXPECT_TRUE(chapter->DicLvPoint.empty());
}

TEST_F(LevelMapTest, AStoredLevelPastTheTableShowsTheLastChapterWithAWarning) {
    // Three chapters of 30 levels end at 90, so 95 falls back to chapter 3. Its points are 61 to
    // 90, so no automatic card can open.
    engine::Settings::SetInt("Normal_CurLevelID", 95);
    OpenMap();
    ASSERT_NE(Chapter(), nullptr);
    EXPECT_EQ(Chapter()->chapterData->ID, 3u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "不在章节表内"), 1);
    EXPECT_EQ(Card(), 0) << "no point holds level 95";
}

TEST_F(LevelMapTest, AMissingChapterBackgroundIsLoggedAndNothingIsShown) {
    const auto* row = Config::ConfigManger::Instance().GetData<Config::ChapterData>(1);
    ASSERT_NE(row, nullptr);
    // Config rows are shared and read-only by contract, so the edit goes through a const_cast and
    // lasts only for the opening. The name is put back before any check and before the retry below
    // needs it.
    auto* editable = const_cast<Config::ChapterData*>(row);
    const std::string kept = editable->BGModel;
    editable->BGModel = "Chapter_none";
    OpenMap();
    editable->BGModel = kept;
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "找不到 = Assets/ABResource/Prefab/UI/Chapter_none.prefab"), 1);
    EXPECT_EQ(Chapter(), nullptr);
    EXPECT_EQ(LevelUI::MapReport()["chapter"], 0);
    // With no chapter shown, this call has to return without touching a background.
    Map()->JumpToLevel(1, 0.5f);  // nothing to scroll
    Map()->BtnEvnt_CurPos();      // tries again: the row names its background once more
    Seconds(0.6);
    EXPECT_NE(Chapter(), nullptr);
}

TEST_F(LevelMapTest, PlayClosesTheMapAndStartsTheCardsLevel) {
    OpenMap();
    // The button is on the "Last" card because the two cards swap before the first one opens.
    TapPath("/UIRoot/BottomCanvas/LevelUI/Content/Level/ChooseLevelItem_Last/BtnPlay");
    Frames(2);
    EXPECT_EQ(GameState::CurStateName(), "FightState");
    EXPECT_EQ(engine::Settings::GetInt("Normal_CurLevelID", 0), 1);
    EXPECT_FALSE(Showing(kMap));
}

TEST_F(LevelMapTest, BagOpensOverTheMapAndCloseGoesBackToTheMenu) {
    OpenMap();
    Map()->BtnEvnt_Bag();
    Seconds(0.6);
    EXPECT_TRUE(Showing("BagUI"));
    EXPECT_TRUE(Showing(kMap)) << "the bag opens over the map";
    UIManager::Instance().CloseGameUI("BagUI");
    // Lets the bag finish closing before the map is closed in turn.
    Seconds(0.6);
    Map()->BtnEvnt_Close();
    Seconds(0.6);
    EXPECT_FALSE(Showing(kMap));
    EXPECT_TRUE(Showing(MenuUI::NAME));
    EXPECT_TRUE(LevelUI::MapReport().is_null()) << "no levelMap once the map is closed";
}

// ---- main menu

class MenuTest : public LevelMapTest {
protected:
    MenuUI* Menu() { return static_cast<MenuUI*>(UIManager::Instance().GetUIByName(MenuUI::NAME)); }
    void SetUp() override {
        LevelMapTest::SetUp();
        GuideLineManager::SetRecorder([this](const GuideLineCall& c) { calls.push_back(c.ToString()); });
    }
    void TearDown() override {
        // The recorder captures this, so it is removed before the base fixture is torn down and
        // before calls is destroyed.
        GuideLineManager::SetRecorder(nullptr);
        LevelMapTest::TearDown();
    }
    std::vector<std::string> calls;
};

TEST_F(MenuTest, ButtonsOpenTheirScreens) {
    ASSERT_TRUE(Showing(MenuUI::NAME));
    struct Case {
        void (MenuUI::*button)();
        const char* opens;
        bool closesMenu;
    } cases[] = {{&MenuUI::BtnEvnt_Level, "LevelUI", true},        {&MenuUI::BtnEvnt_Inn, "InnUI", true},
                 {&MenuUI::BtnEvnt_Smithy, "SmithyUI", true},      {&MenuUI::BtnEvnt_Chest, "ChestPavilionUI", true},
                 {&MenuUI::BtnEvnt_Bag, "BagUI", false},           {&MenuUI::BtnEvnt_Setting, "SettingUI", false}};
    for (const Case& c : cases) {
        // Four of the buttons close the menu, so it is shown again before each case. The next line
        // needs Menu() to be non-null.
        UIManager::Instance().ShowGameUI(MenuUI::NAME);
        Frames(2);
        (Menu()->*c.button)();
        Seconds(0.6);
        EXPECT_TRUE(Showing(c.opens)) << c.opens;
        EXPECT_EQ(Showing(MenuUI::NAME), !c.closesMenu) << c.opens;
        UIManager::Instance().CloseGameUI(c.opens);
        Seconds(0.6);
    }
    // The calls of all six cases pile up in one list, so this searches for the entry instead of
    // comparing the whole list.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ShowGuide(2)"), calls.end()) << "the inn asks for the task guide";
}

TEST_F(MenuTest, RedDotsFollowTheirStates) {
    RedPointManager* dots = RedPointManager::Instance();
    ASSERT_NE(dots, nullptr);
    dots->TaskDailyState = true;
    MessageCenter::SendMessage(MessageID::REDPOINT_INN);
    EXPECT_TRUE(Active(MenuUI::NAME, "Btm/Inn/Redpoint_Inn"));
    dots->TaskDailyState = false;
    // The state flag and this update flag are both cleared before the dot is expected to vanish.
    dots->SetUpdateTaskDailyInn(false);
    MessageCenter::SendMessage(MessageID::REDPOINT_INN);
    EXPECT_FALSE(Active(MenuUI::NAME, "Btm/Inn/Redpoint_Inn"));
    // A new player's chest and smithy states are not fixed here. The test only demands that each
    // dot agrees with the manager.
    EXPECT_EQ(Active(MenuUI::NAME, "Btm/Chest/Redpoint_Chest"), dots->ChestState());
    EXPECT_EQ(Active(MenuUI::NAME, "Btm/Smithy/Redpoint_Smithy"), dots->SmithyState());
}

TEST_F(MenuTest, SmithyGuideHookPicksItsStep) {
    GuideLineManager& guide = GuideLineManager::Instance();
    PlayerData& player = *PlayerData::Instance();
    // Runs the hook on a clean record and returns its last guide call, or an empty string if it
    // made none, so one comparison covers both outcomes.
    const auto hook = [&] {
        calls.clear();
        MenuUI::SmithyGuideHook();
        return calls.empty() ? std::string() : calls.back();
    };
    // A new player holds the guide weapon already, so the forge steps (5: costs in stock, 4: the
    // forge gate) are not reachable from here.
    guide.curGuideLineID = GuideLineID::GuideLineSmithyWeapon;
    ASSERT_TRUE(player.HasWeapon(101));
    EXPECT_EQ(hook(), "ShowGuide(7,6)") << "the guide weapon is owned";
    guide.curGuideLineID = GuideLineID::GuideLineUseWeapon;
    EXPECT_EQ(hook(), "") << "no smithy guide";
    guide.curGuideLineID = GuideLineID::GuideLineSmithy;
    EXPECT_EQ(hook(), "") << "level 4 not passed";
    // Marks level 4 as passed. Nothing needs refreshing, because the hook reads the progress anew
    // on each call.
    Flags(4, 1);
    EXPECT_EQ(hook(), "ShowGuide(5)");
}

}  // namespace
