// A level's end through the real game in-process: a level started as the level map starts it, its
// completion forced in code, then the result screen's buttons tapped by path (next, retry, home,
// the level list); the last level's win opens the end-of-game screen, which keeps the haul once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/LevelControl.h"
#include "board/LevelManager.h"
#include "board/SourceDropHandler.h"
#include "engine/ui/Text.h"
#include "framework/states/AppStates.h"
#include "framework/states/GameState.h"
#include "progress/PlayerData.h"
#include "progress/ProgressLinks.h"
#include "tutorial/GuideLineManager.h"
#include "unit/screens/MenuScreensFixture.h"
#include "units/SourceInfo.h"

namespace {

using GameLogic::ETrans_LvState;
using GameLogic::LevelManager;

constexpr const char* kSuccess = "/UIRoot/MiddleCanvas/SettlementUI/Content/Success/BtnSuccess/";

class SettlementFlow : public test::MenuScreensFixture {
protected:
    std::string DeveloperScene() const override { return ""; }
    void SetUp() override {
        MenuScreensFixture::SetUp();
        // A player past the guides: every button of the result screen shows.
        Player().baseData.CurMainLineGuideID = static_cast<int>(GuideLineID::End);
        GuideLineManager::Instance().curGuideLineID = GuideLineID::End;
        Frames(5);
        ASSERT_EQ(GameState::CurStateName(), MenuState::NAME);
        ProgressLinks::SetLevelAnalyticsSink([this](std::string_view event, int level, std::string_view text, bool) {
            analytics.push_back(std::string(event) + ":" + std::to_string(level) + ":" + std::string(text));
        });
    }
    void TearDown() override {
        ProgressLinks::SetLevelAnalyticsSink(nullptr);
        MenuScreensFixture::TearDown();
    }
    bool Sent(const std::string& line) const { return std::find(analytics.begin(), analytics.end(), line) != analytics.end(); }
    std::vector<std::string> analytics;
    GameLogic::LevelControl& Ctrl() { return *LevelManager::Instance().LvCtrl_Current(); }
    void StartLevel(int id) {
        LevelManager::Instance().SetLevelIDToStartLevel(GameLogic::ELevelMode::Normal, id);
        Frames(5);
        ASSERT_EQ(GameState::CurStateName(), FightState::NAME);
        ASSERT_EQ(Ctrl().CurLevelState(), ETrans_LvState::Start);
    }
    // The goal met and the level ended, as the last attack would; then the result's screen.
    void Win(const char* screen) {
        Ctrl().SetGoalComplete(LevelManager::Instance().CurLevelID, EGoalCompleteSign::Door);
        Ctrl().OnLevelComplete();
        for (int i = 0; i < 600 && !Showing(screen); ++i) Frames(1);
        ASSERT_TRUE(Showing(screen));
        EXPECT_EQ(Ctrl().CurLevelState(), ETrans_LvState::Success);
    }
};

TEST_F(SettlementFlow, EachButtonOfAWinLeadsWhereItSays) {
    struct Case {
        const char* button;
        const char* state;
        int level;            // the level then being played, 0 when none
        const char* showing;  // the screen then showing
        const char* sent;     // a level event the button sends, "" for none
    } cases[] = {
        {"BtnSuccess/Next", FightState::NAME, 3, "GameUI", "LevelStart:3:success_next"},
        {"BtnSuccess/RestartSuccess", FightState::NAME, 2, "GameUI", "level_Analytics:2:win_retry"},
        {"BtnSuccess/HomeSuccess", MenuState::NAME, 0, "MenuUI", ""},
        {"ReturnLevellist", MenuState::NAME, 0, "LevelUI", ""},
    };
    for (const Case& c : cases) {
        analytics.clear();
        StartLevel(2);
        Win("SettlementUI");
        Seconds(3.0);  // past the reveals, the count-ups and the buttons
        TapPath(std::string(kSuccess) + c.button);
        Frames(5);
        EXPECT_FALSE(Showing("SettlementUI")) << c.button;
        EXPECT_EQ(GameState::CurStateName(), c.state) << c.button;
        if (*c.sent) {
            EXPECT_TRUE(Sent(c.sent)) << c.button << " sends " << c.sent;
        }
        EXPECT_TRUE(Showing(c.showing)) << c.button;
        if (c.level) {
            EXPECT_EQ(LevelManager::Instance().CurLevelID, c.level) << c.button;
            EXPECT_EQ(Ctrl().CurLevelState(), ETrans_LvState::Start) << c.button << ": the level starts again at its banner";
            for (int i = 0; i < 600 && !Active("GameUI", "LevelNameBG"); ++i) Frames(1);
            EXPECT_TRUE(Active("GameUI", "LevelNameBG")) << c.button << ": the banner waits for its tap";
            auto* name = Get<engine::Text>("GameUI", "LevelNameBG/BG/LevelName");
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->GetText(), "关卡 " + std::to_string(c.level)) << c.button;
        }
        if (std::string(c.showing) == "LevelUI") {
            EXPECT_FALSE(Showing("MenuUI"));
        }
        UIManager::Instance().CloseGameUI("LevelUI");
        GameState::ChangeState(MenuState::NAME);
        Frames(5);
    }
    EXPECT_TRUE(LevelManager::Instance().IsLevelPass(GameLogic::ELevelMode::Normal, 2));
}

TEST_F(SettlementFlow, ALossRetriesTheSameLevel) {
    StartLevel(4);
    // The hero's death, as the level control takes it in Play.
    Ctrl().FSM().PerformTransition(ETrans_LvState::Failed);
    for (int i = 0; i < 600 && !Showing("SettlementUI"); ++i) Frames(1);
    ASSERT_TRUE(Showing("SettlementUI"));
    Frames(40);
    TapPath("/UIRoot/MiddleCanvas/SettlementUI/Content/Failed/Btn/RestartFail");
    Frames(5);
    EXPECT_FALSE(Showing("SettlementUI"));
    EXPECT_EQ(LevelManager::Instance().CurLevelID, 4);
    EXPECT_EQ(Ctrl().CurLevelState(), ETrans_LvState::Start);
    EXPECT_TRUE(Sent("LevelStart:4:failed_restart"));
    EXPECT_TRUE(Sent("level_Analytics:4:lose_retry"));
}

// The settings panel's restart in a running level: the level is left and started again at its
// banner, and the start goes out as a pause retry.
TEST_F(SettlementFlow, TheSettingsRestartStartsTheLevelAgainAndSendsItsStart) {
    StartLevel(4);
    for (int i = 0; i < 600 && !Active("GameUI", "LevelNameBG"); ++i) Frames(1);
    TapPath("/UIRoot/BottomCanvas/GameUI/LevelNameBG");
    for (int i = 0; i < 600 && Ctrl().CurLevelState() != ETrans_LvState::Play; ++i) Frames(1);
    ASSERT_EQ(Ctrl().CurLevelState(), ETrans_LvState::Play);
    analytics.clear();
    TapPath("/UIRoot/BottomCanvas/GameUI/Content/GoalGroup/Setting");
    Frames(40);
    ASSERT_TRUE(Showing("SettingUI"));
    ASSERT_TRUE(Active("SettingUI", "Bg/Restart")) << "in a level";
    Tap(Obj("SettingUI", "Bg/Restart"));
    Frames(40);
    EXPECT_FALSE(Showing("SettingUI"));
    EXPECT_EQ(GameState::CurStateName(), FightState::NAME);
    EXPECT_EQ(LevelManager::Instance().CurLevelID, 4);
    EXPECT_EQ(Ctrl().CurLevelState(), ETrans_LvState::Start);
    EXPECT_EQ(analytics, (std::vector<std::string>{"LevelStart:4:pause_retry", "level_Analytics:4:retry"}));
}

TEST_F(SettlementFlow, TheLastLevelsWinOpensTheEndScreenWhichKeepsTheHaulOnce) {
    const int stone = Player().GetSourceNum(2);
    StartLevel(90);
    GameLogic::SourceDropHandler* drops = Ctrl().DropHandler();
    ASSERT_NE(drops, nullptr);
    drops->PickSourceList.push_back(SourceInfo::New(2, 4));
    Ctrl().CurPickChestID = 1;
    EXPECT_EQ(Ctrl().CurPickSourceList(), (std::vector<ResDrop>{{2, 4}})) << "the haul as the drop handler keeps it";
    Win("GameEndUI");
    EXPECT_FALSE(Showing("SettlementUI"));
    EXPECT_EQ(Player().GetSourceNum(2), stone + 4);
    EXPECT_EQ(Player().GetChestNum(1), 1);
    // Shown again for the same win: nothing more.
    UIManager::Instance().CloseGameUI("GameEndUI");
    Frames(30);
    UIManager::Instance().ShowGameUI("GameEndUI");
    Frames(30);
    EXPECT_EQ(Player().GetSourceNum(2), stone + 4);
    EXPECT_EQ(Player().GetChestNum(1), 1);
    TapPath("/UIRoot/BottomCanvas/GameEndUI/Bg/Quit");
    Frames(30);
    EXPECT_FALSE(Showing("GameEndUI"));
    EXPECT_EQ(GameState::CurStateName(), MenuState::NAME);
}

}  // namespace
