// The level controller's progress on a fresh settings store: unlocks, passes, the flags kept,
// the next level, the seed's hour, the revive and death guards, the goal check and the judges.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "board/LevelManager.h"
#include "board/LvCtrl_Normal.h"
#include "board/LvState_Play.h"
#include "board/LvState_Settlement.h"
#include "board/SettlementOpener.h"
#include "engine/system/Clock.h"
#include "engine/system/Settings.h"
#include "support/TempDir.h"
#include "unit/board/BoardFixture.h"
#include "units/anim/AnimComp.h"

using namespace GameLogic;

namespace {

// A piece of a given kind that only reports.
class Kind final : public StuffingBase {
public:
    // The kind is all the goal check needs from a killed unit, so the two pure overrides do
    // nothing and no animation object is made.
    explicit Kind(ESlotType type) { StuffingType = type; }
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject*) override { return nullptr; }
    void OnRelease() override {}
};

// Each test works on its own settings file in a temporary folder, so the progress it stores cannot
// reach another test. The settlement screen is replaced by a callback that collects the results in
// a vector.
class LevelProgressTest : public boardtest::BoardTest {
protected:
    void SetUp() override {
        // Put in use before the board and the controller are built, so whatever they read or write
        // goes to this test's store.
        engine::Settings::Use(&store);
        BoardTest::SetUp();
        normal = std::make_unique<LvCtrl_Normal>(BuildBoardRoot(scene));
        SettlementOpener::Set([this](const SettlementResult& r) { results.push_back(r); });
    }
    // The order matters. The settlement callback captures this fixture and goes first. The machine
    // stops and the board empties while the controller still exists, and the store is detached
    // last, before it is destroyed as a member.
    void TearDown() override {
        SettlementOpener::Reset();
        normal->FSM().Stop();
        normal->LevelBoard->Clear();
        normal.reset();
        BoardTest::TearDown();
        engine::Settings::Use(nullptr);
    }
    // A missing key reads as -1, which keeps a locked level apart from an unlocked one that has no
    // flags yet and stores 0.
    int Flags(int level) { return store.GetInt("Normal_GoalCompleteSign_" + std::to_string(level), -1); }
    bool Has(int level) { return store.HasKey("Normal_GoalCompleteSign_" + std::to_string(level)); }
    // A win of the stored current level with the given flags gained, as Success does it.
    void Win(EGoalCompleteSign gained) {
        // IsLevelUnlock also hands back the stored flags through its second argument. They become
        // the state before the win, so SetGoalComplete can tell new flags from those already held.
        EGoalCompleteSign stored = EGoalCompleteSign::None;
        normal->IsLevelUnlock(normal->CurLevelID(), stored);
        normal->GoalCompleteState = stored;
        normal->GoalCompleteStateThisTime = EGoalCompleteSign::None;
        normal->SetGoalComplete(0, gained);
        LevelManager::Instance().CurLevelID = normal->CurLevelID();
        // The state is built but not entered. The unlock and the settlement are called directly,
        // so the test sees their effect without the rest of the state's entry.
        LvState_Success success(normal.get(), &normal->FSM(), 0.0f);
        normal->UnlockNextLv();
        success.ShowSettlementUI();
    }

    // Declared before the store, which takes its path from it, so the folder also outlives the
    // store on destruction.
    test::TempDir dir;
    engine::SettingsStore store{dir.path() / "settings.json"};
    std::unique_ptr<LvCtrl_Normal> normal;
    std::vector<SettlementResult> results;
};

}  // namespace

TEST_F(LevelProgressTest, ANewPlayerStartsAtLevelOneWithOnlyItUnlocked) {
    EXPECT_EQ(normal->CurLevelID(), 1);
    EXPECT_TRUE(normal->IsLevelUnlock(1));
    EXPECT_FALSE(normal->IsLevelPass(1));
    EXPECT_FALSE(normal->IsLevelUnlock(2));
    EXPECT_EQ(normal->GetCompleteSignKey(12), "Normal_GoalCompleteSign_12");
    engine::LogCapture log;
    // Mode 1 has no branch in the manager: the answer is false and one warning is logged.
    EXPECT_FALSE(LevelManager::Instance().IsLevelPass(static_cast<ELevelMode>(1), 1));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "逻辑分支未处理"), 1);
}

TEST_F(LevelProgressTest, FirstPassesMoveOnReplaysKeepTheirFlagsAndTheLastLevelUnlocksNothing) {
    normal->SetCurLevelID(5);
    // The value 0 marks level 5 as unlocked with no goal reached, the state of a first visit.
    store.SetInt("Normal_GoalCompleteSign_5", 0);
    const int saves = store.SaveCount();
    Win(EGoalCompleteSign::Door | EGoalCompleteSign::Chest);
    // The flags are bits: Door is 1 and Chest is 2, so both together are stored as 3. The next
    // level is opened with 0.
    EXPECT_EQ(Flags(5), 3);
    EXPECT_EQ(Flags(6), 0);
    EXPECT_EQ(normal->CurLevelID(), 6);
    EXPECT_EQ(store.SaveCount(), saves + 1);  // the pass is saved at once
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].flagsBefore, EGoalCompleteSign::None);
    EXPECT_EQ(results[0].flagsThisTime, EGoalCompleteSign::Door | EGoalCompleteSign::Chest);

    // Replaying 5 and winning without the chest: nothing stored changes, "next" moves on.
    normal->SetCurLevelID(5);
    store.DeleteKey("Normal_GoalCompleteSign_6");
    // Level 6 is already unlocked here, so winning 5 again leaves the current level at 5, and only
    // SetToNextLvID moves it to 6.
    store.SetInt("Normal_GoalCompleteSign_6", 0);
    Win(EGoalCompleteSign::Door);
    EXPECT_EQ(Flags(5), 3);
    EXPECT_EQ(normal->CurLevelID(), 5);
    EXPECT_EQ(results[1].flagsBefore, EGoalCompleteSign::Door | EGoalCompleteSign::Chest);
    // Door was already part of the stored 3, so it is not reported as gained this time.
    EXPECT_EQ(results[1].flagsThisTime, EGoalCompleteSign::None);
    normal->SetToNextLvID();
    EXPECT_EQ(normal->CurLevelID(), 6);

    // The last level: its flags are written, nothing further unlocks, the haul still goes on.
    normal->SetCurLevelID(90);
    store.SetInt("Normal_GoalCompleteSign_90", 0);
    // A picked chest has to reach the settlement result even when there is no further level to
    // unlock.
    normal->CurPickChestID = 21;
    Win(EGoalCompleteSign::Door);
    EXPECT_EQ(Flags(90), 1);
    EXPECT_FALSE(Has(91));
    EXPECT_EQ(normal->CurLevelID(), 90);
    EXPECT_TRUE(results[2].gameEnd);
    EXPECT_EQ(results[2].chestId, 21u);
    // After the last level the next one is 3, so the current level does not run on to 91.
    normal->SetToNextLvID();
    EXPECT_EQ(normal->CurLevelID(), 3);
}

TEST_F(LevelProgressTest, TheSeedTakesTheLocalHourOfTheClock) {
    // The seed is counter * 1000000 + hour * 10000 + level: 0, 13 and 12 give 130012, while 2, 23
    // and 90 give 2230090.
    EXPECT_EQ(LevelControl::Seed(0, 13, 12), 130012);
    EXPECT_EQ(LevelControl::Seed(2, 23, 90), 2230090);
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so this is 1 January 2025. mktime reads the
    // fields as local time, so the hour is 13 in whatever zone the test runs.
    t.tm_year = 125;
    t.tm_mon = 0;
    t.tm_mday = 1;
    t.tm_hour = 13;
    t.tm_min = 30;
    t.tm_isdst = -1;
    engine::ManualClock clock;
    clock.SetWall(std::chrono::system_clock::from_time_t(std::mktime(&t)));
    engine::ScopedClock scope(clock);
    EXPECT_EQ(LevelControl::LocalHour(), 13);
    ctrl->InitLevelData(std::make_unique<LevelData>());
    ctrl->LevelData->ID = 12;
    ctrl->IsShowingSpecialPerformance = true;  // a boss released mid-show
    ctrl->LevelStart();
    EXPECT_EQ(ctrl->LastSeed, 130012);
    EXPECT_FALSE(ctrl->IsShowingSpecialPerformance);
}

TEST_F(LevelProgressTest, ReviveActsOnlyInFailedAndDeathOnlyInPlay) {
    engine::LogCapture log;
    // Empty is neither Failed nor Play, so both guards refuse here, each with one warning and
    // without a change of state.
    normal->FSM().PerformTransition(ETrans_LvState::Empty);
    EXPECT_FALSE(normal->Revive());
    normal->OnPlayerDie();
    EXPECT_EQ(normal->CurLevelState(), ETrans_LvState::Empty);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "a revive outside Failed is ignored"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the hero's death outside Play is ignored"), 1);
    // No level start ran in this test, so the generator and the colours for the refill are set by
    // hand before the revive enters Play.
    normal->Random = std::make_unique<GameRandom>(3);
    normal->AvailableColors = {EUnitColor::Color1};
    normal->FSM().PerformTransition(ETrans_LvState::Failed);
    EXPECT_TRUE(normal->Revive());
    EXPECT_EQ(normal->CurLevelState(), ETrans_LvState::Play);
    EXPECT_EQ(normal->ReviveCount, 1);
    // The run resumes at the refill.
    EXPECT_EQ(static_cast<LvState_Play*>(normal->FSM().CurState)->RoundFSM().CurStateID, EBDStateID::FillBoard);
    // A repeated answer from the reward screen changes nothing in the middle of the round.
    EXPECT_FALSE(normal->Revive());
    EXPECT_EQ(normal->ReviveCount, 1);
    EXPECT_EQ(normal->CurLevelState(), ETrans_LvState::Play);
}

TEST_F(LevelProgressTest, TheGoalOpensTheDoorOnceAndTheDoorStepEndsTheLevel) {
    auto layout = std::make_unique<LevelData>();
    layout->GoalType = EGoalType::Goblin;
    layout->GoalCount = 2;
    // The qualified call hands over a finished layout. The controller's own InitLevelData takes no
    // argument and loads by the current level id.
    normal->LevelControl::InitLevelData(std::move(layout));
    Kind goblin(ESlotType::Goblin), door(ESlotType::Door);
    normal->RoundNum = 4;
    normal->OnEnemyKill(&goblin);
    EXPECT_FALSE(normal->CheckGoalComplete());
    normal->OnEnemyKill(&goblin);
    // The second kill meets the count of 2. The check records round 4 and the Door flag, but the
    // level itself stays open until the door step.
    EXPECT_TRUE(normal->CheckGoalComplete());
    EXPECT_EQ(normal->SuccessRoundNum, 4);
    EXPECT_EQ(normal->GoalCompleteStateThisTime, EGoalCompleteSign::Door);
    EXPECT_FALSE(normal->IsLevelComplete);
    normal->OnEnemyKill(&door);
    // The check runs again two rounds later. SuccessRoundNum must stay 4, because bosses due after
    // the door opens are counted from it.
    normal->RoundNum = 6;
    EXPECT_TRUE(normal->CheckGoalComplete());
    EXPECT_TRUE(normal->IsLevelComplete);
    EXPECT_EQ(normal->SuccessRoundNum, 4);

    // A boss goal with a boss door ends with the last goal boss, without a door step.
    auto bossLevel = std::make_unique<LevelData>();
    bossLevel->GoalType = EGoalType::Boss;
    bossLevel->DoorType = EDoorType::Boss;
    // With a count of 0 the goal is met without a kill, so only the boss door decides whether the
    // level ends at once.
    bossLevel->GoalCount = 0;
    normal->LevelControl::InitLevelData(std::move(bossLevel));
    // The first half left both flags set. They are cleared so that the check has to set them
    // again.
    normal->IsGoalComplete = normal->IsLevelComplete = false;
    EXPECT_TRUE(normal->CheckGoalComplete());
    EXPECT_TRUE(normal->IsLevelComplete);
    // Spaces are trimmed, and empty or non-numeric parts are dropped. 4294967296 is one above the
    // largest 32-bit value and is dropped too, not wrapped to 0.
    EXPECT_EQ(LvCtrl_Normal::ParseGoalStuffingID(" 301, x,302 ,,4294967296"), (std::set<uint32_t>{301, 302}));
}

TEST_F(LevelProgressTest, EveryJudgeMustAgreeAndAGoneOwnerIsNotAsked) {
    EXPECT_TRUE(normal->JudgePlayerAttack());
    auto owner = std::make_unique<engine::Lifetime>();
    int asked = 0;
    // An empty life means the judge has no owner and stays valid. The comma expression counts the
    // call and then gives the answer.
    normal->ExtraFightJudger.push_back({{}, [&] { return ++asked, true; }});
    normal->ExtraFightJudger.push_back({owner->Life(), [&] { return ++asked, false; }});
    EXPECT_FALSE(normal->JudgePlayerAttack());
    EXPECT_EQ(asked, 2);
    owner.reset();
    // With its owner gone the refusing judge is skipped, so the attack is allowed and the count
    // rises only by one, from 2 to 3.
    EXPECT_TRUE(normal->JudgePlayerAttack());
    EXPECT_EQ(asked, 3);
}

TEST_F(LevelProgressTest, ALayoutThatCannotBeLoadedIsLoggedWithItsIdAndLeavesNoLayout) {
    engine::LogCapture log;
    normal->SetCurLevelID(987);
    EXPECT_FALSE(normal->InitLevelData());
    EXPECT_EQ(normal->LevelData, nullptr);
    // The id in the log is the only hint to which layout failed, so it is checked along with the
    // missing layout.
    EXPECT_GE(log.Count(engine::LogLevel::Error, "987"), 1);
}
