// Level 1's tutorial in the whole game, headless: leaving the level in the middle of the script
// and playing it again starts the script from its first step, with no callback of the old tree.
#include <gtest/gtest.h>

#include "board/LevelManager.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/states/AppStates.h"
#include "framework/states/GameState.h"
#include "tutorial/GuideDataBase.h"
#include "tutorial/GuideHistory.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuideUI.h"
#include "unit/screens/ScreensFixture.h"

namespace {

class GuideReplayTest : public test::ScreensFixture {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Input::Reset();
        oldContent_ = engine::Paths::ContentPath();
        engine::Paths::SetContentPath(PB_CONTENT_DIR);
        engine::Settings::Use(&store);
        scene_ = std::make_unique<engine::Scene>();
        GameEntry::Options o;
        o.headless = true;
        o.startLevel = 1;
        ASSERT_TRUE(GameEntry::Start(*scene_, platform_, o, nullptr));
        Frames(2);
    }
    GuideUI* Ui() { return dynamic_cast<GuideUI*>(UIManager::Instance().GetUIByName(GuideUI::NAME)); }
    int Step() {
        Guide::GuideDataBase* guide = GuideManager::Instance().CurGuide();
        return guide ? guide->CurrentStep() : 0;
    }
    // The banner tap, then frames until the first dialogue is up.
    void StartRounds() {
        for (int i = 0; i < 600 && !(GameState::CurStateName() == FightState::NAME && Showing(GuideUI::NAME) && Ui()->IsMaskShown()); ++i) {
            MessageCenter::SendMessage(MessageID::PLAYER_CLICK_LEVEL_NAME);
            Frames(1);
        }
    }
};

TEST_F(GuideReplayTest, LeavingMidwayAndPlayingAgainStartsAtStepOneWithNoStaleCallback) {
    ASSERT_EQ(GameState::CurStateName(), FightState::NAME);
    EXPECT_EQ(Step(), 2);  // waiting for the first round
    StartRounds();
    ASSERT_TRUE(Showing(GuideUI::NAME));
    EXPECT_EQ(Step(), 2);
    TapPath("/UIRoot/TopCanvas/GuideUI/Mask");
    EXPECT_EQ(Step(), 3);
    ASSERT_EQ(Ui()->PendingCallbacks(), 1u);  // step 3's dialogue waits

    GameState::ChangeState(MenuState::NAME);
    Frames(2);
    EXPECT_FALSE(GuideManager::Instance().IsGuiding);
    EXPECT_FALSE(Showing(GuideUI::NAME));
    EXPECT_EQ(Ui()->PendingCallbacks(), 0u);

    GameState::ChangeState(FightState::NAME);
    Frames(2);
    EXPECT_TRUE(GuideManager::Instance().IsGuiding);
    EXPECT_EQ(Step(), 2);
    StartRounds();
    ASSERT_TRUE(Showing(GuideUI::NAME));
    EXPECT_EQ(Ui()->PendingCallbacks(), 1u);  // only the new tree's dialogue
    TapPath("/UIRoot/TopCanvas/GuideUI/Mask");
    EXPECT_EQ(Step(), 3);

    // The history: 1, 2, 3, the cancel at 3, then 1, 2, 3 again.
    std::vector<std::string> seen;
    for (const auto& h : GuideHistory::Run().Report()) seen.push_back(h["what"].get<std::string>() + std::to_string(h["step"].get<int>()));
    EXPECT_EQ(seen, (std::vector<std::string>{"step1", "step2", "step3", "cancel3", "step1", "step2", "step3"}));
}

}  // namespace
