// The level result screens in the game's scene, headless on a stepped clock (1/60 s a frame): the
// reveal and count-up timing of a first pass, replays, the tip, a loss after a revive, the double
// reward, the close that ends everything scheduled, each button's calls, bad arguments and the
// end-of-game screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Config/ConfigRecords.h"
#include "board/BoardEnums.h"
#include "board/LevelControl.h"
#include "board/LevelManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "framework/states/AppStates.h"
#include "framework/states/GameState.h"
#include "progress/PlayerData.h"
#include "progress/ProgressLinks.h"
#include "screens/GameEndUI.h"
#include "screens/HudLinks.h"
#include "screens/SettlementAwardItem.h"
#include "screens/SettlementReport.h"
#include "screens/SettlementUI.h"
#include "tutorial/GuideLineManager.h"
#include "unit/screens/MenuScreensFixture.h"

namespace {

using Star = SettlementUI::StarState;
// The signs are flags joined with |, and they match the stars in order: Door is star 0, Chest star
// 1, Elite star 2. Door | Chest held before a run therefore opens the screen as Lit, Lit, Dark.
constexpr EGoalCompleteSign None = EGoalCompleteSign::None, Door = EGoalCompleteSign::Door, Chest = EGoalCompleteSign::Chest,
                            Elite = EGoalCompleteSign::Elite;
// Stone and wood are source ids read through GetSourceNum, the chest id is read through
// GetChestNum. They are uint32_t because the screen checks argument types exactly and refuses a
// plain int for the chest.
constexpr uint32_t kStone = 2, kWood = 3, kChest = 1;

// A test opens the screen, steps to absolute times with At, and compares what the screen describes
// with the sounds, guide calls, analytics and player counts recorded so far. Those recordings run
// on through several openings in one test, so a test clears them or takes a count first.
class SettlementTest : public test::MenuScreensFixture {
protected:
    void SetUp() override {
        MenuScreensFixture::SetUp();
        // A running level with both sub-goals lets all three stars appear. With a default
        // HudLevelInfo the second and third stay hidden, whatever the run gained.
        HudLinks::UseLevel([] {
            HudLevelInfo info;
            info.running = true;
            info.levelId = 5;
            info.hasSubGoal2 = info.hasSubGoal3 = true;
            return info;
        });
        // Keeps only the event and its text, joined as "event:text"; the number and the flag are
        // dropped. The lambda holds this, so TearDown has to take the sink away.
        ProgressLinks::SetLevelAnalyticsSink([this](std::string_view event, int, std::string_view text, bool) {
            analytics.push_back(std::string(event) + ":" + std::string(text));
        });
        // The dark hearts tip and the guide's home button depend on the player; a player past the guides.
        Player().baseData.CurMainLineGuideID = static_cast<int>(GuideLineID::End);
        // The guide's position lives in two places, the player's saved id and the manager's
        // current one. Tests that need a guide set both to the same value.
        GuideLineManager::Instance().curGuideLineID = GuideLineID::End;
    }
    // The links outlive the test, and the analytics sink points into this fixture, so both are
    // cleared before the base fixture comes down.
    void TearDown() override {
        ProgressLinks::SetLevelAnalyticsSink(nullptr);
        HudLinks::Reset();
        MenuScreensFixture::TearDown();
    }
    // Needs the screen to have been shown once, since the result of the cast is dereferenced
    // unchecked. It still works after a close, which is how the final row numbers are read.
    SettlementUI& Screen() { return *dynamic_cast<SettlementUI*>(UIManager::Instance().GetUIByName(SettlementUI::NAME)); }
    // The arguments go by position and exact type: success, materials, chest id, signs held
    // before, signs gained in this run. Setting opened back to 0 makes At count from this showing.
    void OpenWin(std::vector<ResDrop> materials, uint32_t chest, EGoalCompleteSign before, EGoalCompleteSign gained) {
        UIManager::Instance().ShowGameUI(SettlementUI::NAME, {true, materials, chest, before, gained});
        opened = 0;
    }
    // Steps until `seconds` after the opening (whole frames).
    void At(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number is not
        // cut down: 0.95 s is frame 57 and 1.05 s frame 63, six frames further on. Times must not
        // go backwards within one opening, and frames stepped without At are not counted.
        const int frame = static_cast<int>(seconds * 60.0 + 0.5);
        Frames(frame - opened);
        opened = frame;
    }
    SettlementUI::View View() { return Screen().Describe(); }
    // The numbers as the rows show them, which lag behind the player's stock while a count-up
    // runs.
    std::vector<std::string> Nums() {
        std::vector<std::string> out;
        for (const auto& a : View().awards) out.push_back(a.num);
        return out;
    }
    // Counts the plays whose clip name contains the text, from the whole record since the audio
    // started. Gives -1 when the backend is not the recording one, which no expected count equals.
    int Played(const std::string& sound) {
        auto* null = dynamic_cast<engine::NullAudioBackend*>(&engine::AudioSystem::Current()->Backend());
        if (!null) return -1;
        int n = 0;
        for (const auto& r : null->Records())
            if (r.kind == engine::AudioRecord::Kind::Play && r.clip.find(sound) != std::string::npos) ++n;
        return n;
    }
    // Turns the zero-based star index into the object's number, so star 0 is GoalBG1. The animator
    // rests in "idle" and goes to "Open" when the star is revealed; an object without an animator
    // gives an empty string.
    std::string StarAnim(int i) {
        engine::Animator* a = Get<engine::Animator>(SettlementUI::NAME, "Content/Success/SubGoals/GoalBG" + std::to_string(i + 1));
        return a ? std::string(a->CurrentStateName()) : "";
    }

    // Frames already stepped since the last OpenWin, not the moment of opening.
    int opened = 0;
    // Another name for the base fixture's list, so clearing one clears both.
    std::vector<std::string>& guide = guideCalls;
    std::vector<std::string> analytics;
};

// The haul is credited when the screen opens and the animation only catches up with it, so the
// stock is checked before any frame has run.
TEST_F(SettlementTest, AFirstPassRevealsTheStarsThenCountsEachRowThenShowsTheButtons) {
    OpenWin({{kStone, 3}, {kWood, 2}}, kChest, None, Door | Chest | Elite);
    // Added at once, saved at the end of the frame.
    EXPECT_EQ(Player().GetSourceNum(kStone), 3);
    EXPECT_EQ(Player().GetSourceNum(kWood), 2);
    EXPECT_EQ(Player().GetChestNum(kChest), 1);
    EXPECT_TRUE(Player().SavePending());
    const int wins = Played("gamewin");
    EXPECT_EQ(wins, 1);

    // The samples lie just before and after each change. They fit a first star at 1.0 s, 0.2 s a
    // star, 0.1 s a unit counted and 0.5 s before the buttons: three stars end at 1.6 s, 3 + 2 + 1
    // units take 0.6 s more, and the buttons come at 2.7 s.
    struct Step {
        double at;
        std::array<Star, 3> stars;
        std::vector<std::string> nums;
        bool buttons;
    } steps[] = {
        {0.95, {Star::Dark, Star::Dark, Star::Dark}, {"0", "0", "0"}, false},
        {1.05, {Star::Lit, Star::Dark, Star::Dark}, {"0", "0", "0"}, false},
        {1.25, {Star::Lit, Star::Lit, Star::Dark}, {"0", "0", "0"}, false},
        {1.45, {Star::Lit, Star::Lit, Star::Lit}, {"0", "0", "0"}, false},
        {1.65, {Star::Lit, Star::Lit, Star::Lit}, {"0", "0", "0"}, false},  // row 1 pulses from 1.6 s
        {1.75, {Star::Lit, Star::Lit, Star::Lit}, {"1", "0", "0"}, false},
        {1.95, {Star::Lit, Star::Lit, Star::Lit}, {"3", "0", "0"}, false},  // row 2 from 1.9 s
        {2.15, {Star::Lit, Star::Lit, Star::Lit}, {"3", "2", "0"}, false},  // the chest from 2.1 s
        {2.25, {Star::Lit, Star::Lit, Star::Lit}, {"3", "2", "1"}, false},
        {2.65, {Star::Lit, Star::Lit, Star::Lit}, {"3", "2", "1"}, false},
        {2.75, {Star::Lit, Star::Lit, Star::Lit}, {"3", "2", "1"}, true},
    };
    // The steps share one opening, so their times have to rise.
    for (const Step& s : steps) {
        At(s.at);
        const auto v = View();
        EXPECT_EQ(v.stars, s.stars) << s.at << " s";
        EXPECT_EQ(Nums(), s.nums) << s.at << " s";
        EXPECT_EQ(Active(SettlementUI::NAME, "Content/Success/BtnSuccess"), s.buttons) << s.at << " s";
    }
    EXPECT_EQ(Played("gametarget"), 3);
    // One sound for each unit counted: 3 stone, 2 wood and 1 chest.
    EXPECT_EQ(Played("awardget"), 6);
    const auto v = View();
    ASSERT_EQ(v.awards.size(), 3u);
    EXPECT_EQ(v.awards[0].icon, "tu_shitou");
    EXPECT_EQ(v.awards[0].add, "+3");
    EXPECT_EQ(v.awards[2].icon, "tu_baoxiang_1");
    EXPECT_FALSE(v.tip);
    // The stand-in SDK's defaults offer videos: the double reward shows beside the others.
    EXPECT_EQ(v.buttons, (std::vector<std::string>{"RestartSuccess", "Next", "HomeSuccess", "Reward", "ReturnLevellist"}));
    EXPECT_TRUE(Screen().RewardOffered());
    // Two frames after the buttons, the guide of a player past the guides gets nothing.
    At(3.0);
    EXPECT_TRUE(guide.empty());
    // The report gives the same stars as the screen's own description, in lower-case words.
    EXPECT_EQ(SettlementReport()["stars"], nlohmann::json::array({"lit", "lit", "lit"}));
}

// With nothing gained, the stars already held play their reveal again. With a gain, only the
// gained star plays, and it takes the first slot at 1.0 s even though it is the second star.
TEST_F(SettlementTest, ReplaysRevealOnlyWhatDiffersFromTheRunsGain) {
    struct Case {
        const char* name;
        EGoalCompleteSign before, gained;
        std::array<Star, 3> atStart;
        std::array<double, 3> reveal;  // seconds, 0 for none
        std::array<Star, 3> atEnd;
    } cases[] = {
        {"nothing new", Door | Chest, None, {Star::Lit, Star::Lit, Star::Dark}, {1.0, 1.2, 0}, {Star::Lit, Star::Lit, Star::Dark}},
        {"only the chest", Door, Chest, {Star::Lit, Star::Dark, Star::Dark}, {0, 1.0, 0}, {Star::Lit, Star::Lit, Star::Dark}},
    };
    for (const Case& c : cases) {
        OpenWin({}, 0, c.before, c.gained);
        EXPECT_EQ(View().stars, c.atStart) << c.name;
        // Goes through the stars by index, which works because the reveal times rise with it:
        // 0.95, 1.05, 1.15, then 1.25 s.
        for (int i = 0; i < 3; ++i) {
            if (c.reveal[i] == 0) continue;
            At(c.reveal[i] - 0.05);
            EXPECT_EQ(StarAnim(i), "idle") << c.name << " star " << i;
            At(c.reveal[i] + 0.05);
            EXPECT_EQ(StarAnim(i), "Open") << c.name << " star " << i;
        }
        // Well past the last reveal at 1.2 s, so a star still in "idle" here was left out and is
        // not merely late.
        At(2.0);
        for (int i = 0; i < 3; ++i)
            if (c.reveal[i] == 0) {
                EXPECT_EQ(StarAnim(i), "idle") << c.name << " star " << i << " is never revealed";
            }
        EXPECT_EQ(View().stars, c.atEnd) << c.name;
        UIManager::Instance().CloseGameUI(SettlementUI::NAME);
        Frames(1);
    }
}

// The first showing fills the rows on purpose, so that the second, empty one proves they do not
// carry over.
TEST_F(SettlementTest, NoMaterialAndNoChestShowTheTipAndNoDoubleReward) {
    OpenWin({{kStone, 3}}, kChest, None, Door);
    At(3.0);
    UIManager::Instance().CloseGameUI(SettlementUI::NAME);
    OpenWin({}, 0, Door, None);
    const auto v = View();
    EXPECT_TRUE(v.awards.empty()) << "the rows of the last showing are hidden";
    EXPECT_TRUE(v.tip);
    EXPECT_FALSE(Screen().RewardOffered());
    EXPECT_FALSE(Active(SettlementUI::NAME, "Content/Success/BtnSuccess/Reward"));
    // The first win's save went out during the frames stepped above, and an empty haul does not
    // ask for another.
    EXPECT_FALSE(Player().SavePending());
}

TEST_F(SettlementTest, ALossOffersTheReviveOnlyBeforeTheFirstRevive) {
    GameLogic::LevelControl* ctrl = GameLogic::LevelManager::Instance().LvCtrl_Current();
    ASSERT_NE(ctrl, nullptr);
    // Puts the player in a guide that has a call for the loss screen, so the delay of that call
    // can be seen.
    Player().baseData.CurMainLineGuideID = static_cast<int>(GuideLineID::GuideLineLevel2);
    GuideLineManager::Instance().curGuideLineID = GuideLineID::GuideLineLevel2;
    for (int revives : {0, 1}) {
        ctrl->ReviveCount = revives;
        guide.clear();
        UIManager::Instance().ShowGameUI(SettlementUI::NAME, {false});
        EXPECT_EQ(Screen().RevivalOffered(), revives == 0) << revives;
        const auto v = View();
        EXPECT_FALSE(v.success);
        EXPECT_EQ(v.stars, (std::array<Star, 3>{Star::Hidden, Star::Hidden, Star::Hidden}));
        // The video revive shows only before the first revive (the stand-in SDK offers videos).
        EXPECT_EQ(v.buttons, revives == 0 ? (std::vector<std::string>{"RestartFail", "Revival", "HomeFail"})
                                          : (std::vector<std::string>{"RestartFail", "HomeFail"}));
        EXPECT_TRUE(guide.empty());
        // The guide is asked two frames after the opening, not during it; the empty list just
        // above proves the first half.
        Frames(2);
        ASSERT_GE(guide.size(), 1u) << revives;
        EXPECT_EQ(guide[0], "ShowGuide(1,2)");
        UIManager::Instance().CloseGameUI(SettlementUI::NAME);
    }
    EXPECT_EQ(Played("gamelose"), 2);
    // The level control belongs to the shared manager, so the count is put back for whatever runs
    // next.
    ctrl->ReviveCount = 0;
}

// The second payment covers the materials only: stone goes from 3 to 6 and wood from 2 to 4, while
// the chest stays at 1.
TEST_F(SettlementTest, TheDoubleRewardAddsTheMaterialsAgainAndKeepsTheChestRow) {
    OpenWin({{kStone, 3}, {kWood, 2}}, kChest, None, Door);
    At(3.0);
    Screen().BtnEvnt_Reward();
    EXPECT_EQ(Player().GetSourceNum(kStone), 6);
    EXPECT_EQ(Player().GetSourceNum(kWood), 4);
    EXPECT_EQ(Player().GetChestNum(kChest), 1) << "the chest is not added again";
    EXPECT_EQ(Nums(), (std::vector<std::string>{"3", "2", "1"})) << "each row starts from the new old count";
    At(3.05);
    EXPECT_EQ(View().awards[0].num, "3");
    // At 0.1 s a unit from 3.0 s, stone reaches 6 at 3.3 s and wood has not ticked yet; wood then
    // takes until 3.5 s, before the sample at 3.6 s.
    At(3.35);
    EXPECT_EQ(Nums(), (std::vector<std::string>{"6", "2", "1"})) << "the first row at once, the second after it";
    At(3.6);
    EXPECT_EQ(Nums(), (std::vector<std::string>{"6", "4", "1"}));
    EXPECT_EQ(View().awards[2].icon, "tu_baoxiang_1");
}

TEST_F(SettlementTest, TheCloseEndsTheRevealsAndCountUpsAndShowsTheFinalNumbers) {
    OpenWin({{kStone, 3}, {kWood, 2}}, kChest, None, Door | Chest | Elite);
    At(1.1);
    // At 1.1 s only the first star has been revealed and no row has begun, so two reveals and
    // every count-up are still due when the screen closes.
    const int targets = Played("gametarget"), awards = Played("awardget");
    UIManager::Instance().CloseGameUI(SettlementUI::NAME);
    // Read with no frame in between: the close itself sets the rows to their final numbers.
    const auto& rows = Screen().AwardList();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->Num(), 3);
    EXPECT_EQ(rows[1]->Num(), 2);
    EXPECT_EQ(rows[2]->Num(), 1);
    // Longer than the whole sequence, whose buttons would have come at 2.7 s, so any leftover
    // timer would have been heard.
    Seconds(3.0);
    EXPECT_EQ(Played("gametarget"), targets);
    EXPECT_EQ(Played("awardget"), awards);
    // The next opening, a loss, hears nothing of the last one.
    UIManager::Instance().ShowGameUI(SettlementUI::NAME, {false});
    Seconds(3.0);
    EXPECT_EQ(Played("gametarget"), targets);
    EXPECT_EQ(Played("awardget"), awards);
}

// Both buttons end in the menu state and differ in the screen shown there: home opens the menu,
// the level list button opens the level list.
TEST_F(SettlementTest, TheHomeAndLevelListButtonsLeaveForTheMenu) {
    struct Case {
        const char* path;
        bool levelUI;
    } cases[] = {{"Content/Success/BtnSuccess/BtnSuccess/HomeSuccess", false}, {"Content/Success/BtnSuccess/ReturnLevellist", true}};
    for (const Case& c : cases) {
        guide.clear();
        OpenWin({}, 0, Door, None);
        At(2.0);  // the buttons at 1.7 s
        Tap(Obj(SettlementUI::NAME, c.path));
        Frames(30);
        EXPECT_FALSE(Showing(SettlementUI::NAME)) << c.path;
        EXPECT_EQ(GameState::CurStateName(), MenuState::NAME);
        EXPECT_EQ(Showing("LevelUI"), c.levelUI) << c.path;
        EXPECT_EQ(Showing("MenuUI"), !c.levelUI) << c.path;
        if (!c.levelUI) {
            // Back in the menu state, the main-line guide checks where the player is.
            EXPECT_EQ(guide, (std::vector<std::string>{"CloseGuide(1)", "CheckMainLineGuide()"}));
        }
        // Puts the menu back as the only one of the two showing, so the next case does not pass on
        // what this one left open.
        UIManager::Instance().CloseGameUI("LevelUI");
        UIManager::Instance().ShowGameUI("MenuUI");
        Frames(2);
    }
}

// During the first level's guide the player cannot leave by the home button, and Next is what
// finishes the guide and moves the saved id from 0 to 1.
TEST_F(SettlementTest, TheGuideOfTheFirstLevelHidesHomeAndNextFinishesIt) {
    Player().baseData.CurMainLineGuideID = static_cast<int>(GuideLineID::GuideLineLevel1);
    GuideLineManager::Instance().curGuideLineID = GuideLineID::GuideLineLevel1;
    OpenWin({}, 0, None, Door);
    EXPECT_FALSE(Active(SettlementUI::NAME, "Content/Success/BtnSuccess/BtnSuccess/HomeSuccess"));
    At(1.8);  // the buttons at 1.7 s, the guide two frames later
    EXPECT_EQ(guide, (std::vector<std::string>{"ShowGuide(0)"}));
    guide.clear();
    Screen().BtnEvnt_Next();
    EXPECT_FALSE(Showing(SettlementUI::NAME));
    ASSERT_FALSE(guide.empty());
    // Only the first call is fixed; others may follow it once the screen has closed.
    EXPECT_EQ(guide[0], "FinishGuide(0,true)");
    EXPECT_EQ(Player().baseData.CurMainLineGuideID, 1);
}

// The handler is called directly. The exact list proves that the revival is reported once and
// nothing else is sent.
TEST_F(SettlementTest, TheReviveButtonClosesThenRevivesAndCountsIt) {
    UIManager::Instance().ShowGameUI(SettlementUI::NAME, {false});
    Screen().BtnEvnt_Revival();
    EXPECT_FALSE(Showing(SettlementUI::NAME));
    EXPECT_EQ(analytics, (std::vector<std::string>{"level_Analytics:revival"}));
    // No level in Failed here: the level control only warns.
    EXPECT_GE(log.Count(engine::LogLevel::Warning, "a revive outside Failed is ignored"), 1);
}

// Opening at 0 hearts shows the tip, and closing raises the count to 1. The hearts are written
// straight into the saved data to reach that state; at 3 the tip stays away.
TEST_F(SettlementTest, TheCloseLeavesTheHeroAtLeastOneHeart) {
    Player().baseData.HP = 0;
    UIManager::Instance().ShowGameUI(SettlementUI::NAME, {false});
    EXPECT_TRUE(View().hpTip);
    UIManager::Instance().CloseGameUI(SettlementUI::NAME);
    EXPECT_EQ(Player().HP(), 1);
    Player().baseData.HP = 3;
    UIManager::Instance().ShowGameUI(SettlementUI::NAME, {false});
    EXPECT_FALSE(View().hpTip);
}

TEST_F(SettlementTest, BadArgumentsShowTheLossOrTheShortWin) {
    UIManager::Instance().ShowGameUI(SettlementUI::NAME, {});
    EXPECT_FALSE(View().success) << "no bool [0]: the failure panel";
    EXPECT_GE(log.Count(engine::LogLevel::Warning, "SettlementUI: argument [0] missing"), 1);
    UIManager::Instance().CloseGameUI(SettlementUI::NAME);

    // Each row spoils one thing: the list ends early, [1] is no material list, [2] is an int, [3]
    // is a number instead of a sign. As [0] is a proper true, the win panel still shows, without
    // rows or reveals.
    const UIArgs bad[] = {
        {true},
        {true, std::string("x"), uint32_t{1}, None, Door},
        {true, std::vector<ResDrop>{{kStone, 3}}, 1, None, Door},  // an int where a uint32_t belongs
        {true, std::vector<ResDrop>{{kStone, 3}}, uint32_t{1}, 0, Door},
    };
    for (const UIArgs& args : bad) {
        UIManager::Instance().ShowGameUI(SettlementUI::NAME, args);
        const auto v = View();
        EXPECT_TRUE(v.success);
        EXPECT_TRUE(v.awards.empty());
        EXPECT_EQ(Player().GetSourceNum(kStone), 0) << "nothing is added on the short path";
        EXPECT_TRUE(Active(SettlementUI::NAME, "Content/Success/BtnSuccess")) << "the buttons at once";
        UIManager::Instance().CloseGameUI(SettlementUI::NAME);
    }
    // An id without a row and a count of 0 add nothing and make no row.
    OpenWin({{4321, 3}, {kStone, 0}, {kWood, 1}}, 4321, None, Door);
    // Only the wood makes a row, and it reads "0" because the count-up has not started, although
    // the player already holds the 1.
    EXPECT_EQ(Nums(), (std::vector<std::string>{"0"}));
    EXPECT_EQ(Player().GetSourceNum(kWood), 1);
    EXPECT_GE(log.Count(engine::LogLevel::Warning, "no SourceData row 4321"), 1);
    EXPECT_GE(log.Count(engine::LogLevel::Warning, "no ChestData row 4321"), 1);
}

// The run gained the chest sign too, but without a running level there is no second star to light.
// The main star is still dark because its reveal comes later.
TEST_F(SettlementTest, WithoutARunningLayoutOnlyTheMainStarShows) {
    HudLinks::UseLevel([] { return HudLevelInfo{}; });
    OpenWin({}, 0, None, Door | Chest);
    EXPECT_EQ(View().stars, (std::array<Star, 3>{Star::Dark, Star::Hidden, Star::Hidden}));
}

// ---- the end of the game

TEST_F(SettlementTest, TheEndScreensQuitAndCloseBothLeaveForTheMenu) {
    // Both buttons must lead to the same place, so each gets its own showing and tap.
    for (const char* path : {"Bg/Quit", "Bg/Close"}) {
        UIManager::Instance().ShowGameUI(GameEndUI::NAME);
        Frames(30);
        EXPECT_EQ(Player().GetSourceNum(kStone), 0) << "no win, no haul";
        Tap(Obj(GameEndUI::NAME, path));
        Frames(30);
        EXPECT_FALSE(Showing(GameEndUI::NAME)) << path;
        EXPECT_EQ(GameState::CurStateName(), MenuState::NAME);
    }
}

}  // namespace
