// A won level tells the daily tasks after the pass is stored.
#include <gtest/gtest.h>

#include "board/BoardScene.h"
#include "board/LevelManager.h"
#include "board/LvState_Settlement.h"
#include "board/SettlementOpener.h"
#include "unit/board/BoardFixture.h"
#include "unit/progress/ProgressFixture.h"

using namespace progress_test;

namespace {

class LevelPassTask : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        tables.Set("TaskDailyData", nlohmann::json::array({Task(9, 6, 4)}));  // pass level 4
    }
};

}  // namespace

TEST_F(LevelPassTask, EnteringSuccessStoresThePassThenCompletesTheLevelTask) {
    PlayerData& pd = Start();
    engine::Scene scene;
    boardtest::TestControl ctrl(GameLogic::BuildBoardRoot(scene));
    ctrl.SetCurLevelID(4);
    engine::Settings::SetInt("Normal_GoalCompleteSign_4", 0);
    ctrl.SetGoalComplete(4, EGoalCompleteSign::Door);
    GameLogic::LevelManager::Instance().CurLevelID = 4;
    // The task asks the level progress whether level 4 is passed: true once the pass is stored.
    ProgressLinks::SetLevelPassQuery([&ctrl](int id) { return ctrl.IsLevelPass(id); });
    EXPECT_EQ(pd.baseData.GetDailyCurState(9), ETaskState::Unlock);
    GameLogic::LvState_Success success(&ctrl, &ctrl.FSM(), 0.0f);
    success.Enter();
    EXPECT_EQ(engine::Settings::GetInt("Normal_GoalCompleteSign_4", -1), 1);
    EXPECT_EQ(pd.baseData.GetDailyCurState(9), ETaskState::Unclaimed);
    EXPECT_EQ(ctrl.CurLevelID(), 5);
    ctrl.LevelBoard->Clear();
    GameLogic::LevelManager::Instance().CurLevelID = 0;
    GameLogic::SettlementOpener::Reset();
}
