// The round machine: its table faults, the actor phases' order, the boss phase's stages, the chest
// roll and the falling units' cancel.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "board/BDStateBase.h"
#include "board/BDState_Boss.h"
#include "board/BDState_DropChest.h"
#include "board/BDState_MapTrap.h"
#include "board/BoardFSM.h"
#include "board/BossDropper.h"
#include "engine/system/Log.h"
#include "unit/board/BoardFixture.h"
#include "unit/board/LayoutFiles.h"
#include "units/Boss.h"
#include "units/anim/AnimComp.h"
#include "engine/core/Random.h"

using namespace GameLogic;

namespace {

// A state that records its entries and exits.
class Probe final : public BDStateBase {
public:
    // The controller and the machine may be null because only the list is used. The list belongs
    // to the test and must outlive the probe.
    Probe(std::vector<std::string>* seen, std::string name) : BDStateBase(nullptr, nullptr), seen_(seen), name_(std::move(name)) {}
    void Enter() override { seen_->push_back("enter " + name_); }
    void Exit() override { seen_->push_back("exit " + name_); }

private:
    std::vector<std::string>* seen_;
    std::string name_;
};

// An actor on the board that finishes its round when told to, and records when its round starts.
class Actor final : public StuffingBase {
public:
    Actor(std::vector<std::string>* starts, std::string name) : starts_(starts), name_(std::move(name)) {}
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject*) override { return nullptr; }
    void OnRelease() override {}
    // The round stays open until the test calls FinishRound, which lets a test hold a phase at one
    // actor for as long as it likes.
    void StartRound() override {
        StuffingBase::StartRound();
        starts_->push_back(name_);
    }

private:
    std::vector<std::string>* starts_;
    std::string name_;
};

class RoundMachineTest : public boardtest::BoardTest {
protected:
    // The fixture owns the actor, while the board's lists hold only a plain pointer to it.
    Actor* AddActor(ESlotType kind, const std::string& name) {
        actors.push_back(std::make_unique<Actor>(&starts, name));
        Actor* a = actors.back().get();
        a->StuffingType = kind;
        board->RegisterStuffing(a, kind);
        return a;
    }
    void TearDown() override {
        // The board does not own these actors, so their pointers are taken out of its lists before
        // the base class clears the board.
        board->TrapList.clear();
        board->BossList.clear();
        BoardTest::TearDown();
    }
    // The phase under test, in a machine whose next state records its entry.
    template <class S>
    S* Machine(EBDTranslation done) {
        // The phase under test sits under the MapTrap id whatever its type, so the tests start
        // them all the same way. PlayerDraw stands for whatever comes next: "enter next" in the
        // list means that the phase has ended.
        auto state = std::make_unique<S>(ctrl.get(), &fsm);
        state->AddTransition(done, EBDStateID::PlayerDraw);
        // Taken before the move. It stays valid because the machine then owns the state.
        S* raw = state.get();
        fsm.AddState(EBDStateID::MapTrap, std::move(state));
        fsm.AddState(EBDStateID::PlayerDraw, std::make_unique<Probe>(&seen, "next"));
        return raw;
    }

    BoardFSM fsm;
    std::vector<std::string> seen, starts;
    std::vector<std::unique_ptr<Actor>> actors;
};

}  // namespace

TEST(BoardFSMTest, TableFaultsThrowOrLogAndTransitionsLeaveBeforeEntering) {
    engine::LogCapture log;
    std::vector<std::string> seen;
    BoardFSM fsm;
    auto a = std::make_unique<Probe>(&seen, "a");
    a->AddTransition(EBDTranslation::PlayerDrawComplete, EBDStateID::PlayerAttack);
    // The repeated key is refused and the first target kept: the transition further down leads to
    // PlayerAttack and not to Boss.
    a->AddTransition(EBDTranslation::PlayerDrawComplete, EBDStateID::Boss);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "AddTransition Duplicate: PlayerDrawComplete"), 1);
    a->AddTransition(EBDTranslation::MapTrapRoundComplete, EBDStateID::Goblin);  // Goblin is never added
    // Deleting a transition that was not added is only logged, as is removing an unknown state.
    // Starting one throws.
    a->DeleteTransition(EBDTranslation::DropChestComplete);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "DeleteTransition Not Exist: DropChestComplete"), 1);
    fsm.AddState(EBDStateID::PlayerDraw, std::move(a));
    // The second state under this id is refused, so its name must not appear among the recorded
    // steps.
    fsm.AddState(EBDStateID::PlayerDraw, std::make_unique<Probe>(&seen, "dup"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Already add state :PlayerDraw"), 1);
    fsm.AddState(EBDStateID::PlayerAttack, std::make_unique<Probe>(&seen, "b"));
    fsm.RemoveState(EBDStateID::Boss);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "State is not exist :Boss"), 1);

    fsm.PerformTransition(EBDTranslation::PlayerDrawComplete);  // no current state: nothing
    EXPECT_TRUE(seen.empty());
    // Written with try and catch because the text of the exception is checked as well, and that
    // text names the missing state.
    try {
        fsm.Start(EBDStateID::Decorator);
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "GetState failed : Do not have the state :Decorator");
    }
    fsm.Start(EBDStateID::PlayerDraw);
    try {
        // The current state has no entry for this transition. The message names both the
        // transition and the state, which is what points to the gap in the table.
        fsm.PerformTransition(EBDTranslation::BossRoundComplete);
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Cant Perform Transition :BossRoundComplete Cur State = PlayerDraw");
    }
    // A transition to a state the machine lacks throws and leaves the machine as it was.
    EXPECT_THROW(fsm.PerformTransition(EBDTranslation::MapTrapRoundComplete), std::invalid_argument);
    // The target is looked up before the current state is left. Otherwise "exit a" would appear
    // twice in the steps, or the machine would have no state.
    EXPECT_EQ(fsm.CurStateID, EBDStateID::PlayerDraw);
    fsm.PerformTransition(EBDTranslation::PlayerDrawComplete);
    EXPECT_EQ(fsm.CurStateID, EBDStateID::PlayerAttack);
    // Stop also runs the exit of the last state, hence the final "exit b".
    fsm.Stop();
    EXPECT_EQ(fsm.CurState, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter a", "exit a", "enter b", "exit b"}));
}

TEST_F(RoundMachineTest, TrapsActLastRegisteredFirstEachAfterThePreviousFinished) {
    Actor* a = AddActor(ESlotType::Trap, "A");
    Actor* b = AddActor(ESlotType::Trap, "B");
    Actor* c = AddActor(ESlotType::Trap, "C");
    Machine<BDState_MapTrap>(EBDTranslation::MapTrapRoundComplete);
    fsm.Start(EBDStateID::MapTrap);
    // The first trap starts on entering the phase, before an update has run.
    EXPECT_EQ(starts, (std::vector<std::string>{"C"}));
    fsm.Update();
    fsm.Update();
    EXPECT_EQ(starts, (std::vector<std::string>{"C"}));  // C has not finished
    c->FinishRound();
    fsm.Update();
    EXPECT_EQ(starts, (std::vector<std::string>{"C", "B"}));
    b->FinishRound();
    // An update that finds the current actor finished starts the next one within the same call.
    fsm.Update();
    a->FinishRound();
    fsm.Update();
    EXPECT_EQ(starts, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_TRUE(seen.empty());
    fsm.Update();  // the end is seen one frame later
    EXPECT_EQ(seen, (std::vector<std::string>{"enter next"}));
}

TEST_F(RoundMachineTest, TheBossPhaseSkipsDeadBossesButStartsTheFirstOne) {
    Actor* first = AddActor(ESlotType::Boss, "first");  // acts last
    Actor* dead = AddActor(ESlotType::Boss, "dead");
    Actor* last = AddActor(ESlotType::Boss, "last");  // acts first, even though dead
    // Dead before the phase begins, and started all the same: the check for dead bosses applies
    // only when moving on to the next one.
    last->IsDead = true;
    BDState_Boss* phase = Machine<BDState_Boss>(EBDTranslation::BossRoundComplete);
    fsm.Start(EBDStateID::MapTrap);
    EXPECT_EQ(phase->State(), BDState_Boss::EState::Acting);
    EXPECT_EQ(starts, (std::vector<std::string>{"last"}));
    dead->IsDead = true;  // died during the first boss's turn
    last->FinishRound();
    // This single update passes over the dead boss and starts the one after it, so no frame is
    // lost on it.
    fsm.Update();
    EXPECT_EQ(starts, (std::vector<std::string>{"last", "first"}));
    first->FinishRound();
    fsm.Update();
    fsm.Update();  // no dynamic boss is due: the phase ends
    EXPECT_EQ(seen, (std::vector<std::string>{"enter next"}));
    // The stage is back at its initial value, ready for the phase to be entered again in the next
    // round.
    EXPECT_EQ(phase->State(), BDState_Boss::EState::None);
}

TEST_F(RoundMachineTest, DynamicEntriesAreDueByTheirCount) {
    struct Case {
        EBossAppearType type;
        int entryRound, round, successRound;
        bool goal, due;
    };
    const Case cases[] = {
        {EBossAppearType::SinceStart, 0, 0, 0, false, true},  // round 0: falls in the start phase
        {EBossAppearType::SinceStart, 3, 2, 0, false, false},
        {EBossAppearType::SinceStart, 3, 3, 0, false, true},
        {EBossAppearType::SinceOpenDoor, 2, 6, 5, true, false},
        {EBossAppearType::SinceOpenDoor, 2, 7, 5, true, true},  // goal in round 5: round 7
        {EBossAppearType::SinceOpenDoor, 0, 9, 0, false, false},  // the door never opened
    };
    // SinceStart compares the round with the entry's own number. SinceOpenDoor counts from the
    // round in which the goal was met, and only once it was: 5 + 2 makes the entry due in round 7
    // and not in round 6.
    for (const Case& c : cases) {
        ctrl->RoundNum = c.round;
        ctrl->SuccessRoundNum = c.successRound;
        ctrl->IsGoalComplete = c.goal;
        EXPECT_EQ(BDState_Boss::IsDue(*ctrl, c.type, c.entryRound), c.due) << c.entryRound << " at " << c.round;
    }
}

TEST(ChestRollTest, TheDrawPicksTheFirstEntryWhoseRunningSumExceedsIt) {
    // The running sums are 30 and 100. A draw of 29 is below 30 and takes the first entry; 30 is
    // not, so it falls to the second.
    const std::vector<ChestPriority> list = {{11, 30}, {12, 70}};
    for (int r : {0, 29}) EXPECT_EQ(BDState_DropChest::ChooseChest(list, r), 11u) << r;
    for (int r : {30, 99}) EXPECT_EQ(BDState_DropChest::ChooseChest(list, r), 12u) << r;
    const std::vector<ChestPriority> short90 = {{11, 30}, {12, 60}};
    // Here the sums end at 90. The draw 89 still reaches the last entry, while 90 reaches none and
    // gives 0, the answer for no chest.
    EXPECT_EQ(BDState_DropChest::ChooseChest(short90, 89), 12u);
    EXPECT_EQ(BDState_DropChest::ChooseChest(short90, 90), 0u);
    EXPECT_EQ(BDState_DropChest::ChooseChest({}, 0), 0u);
}

TEST_F(RoundMachineTest, AChestDropsAtMostOncePerRunAndNeverWhenStoredOrOff) {
    auto layout = std::make_unique<LevelData>();
    layout->ID = 7;
    layout->ChestData.ChestList = {{11, 30}, {12, 60}};  // short of 100
    ctrl->InitLevelData(std::move(layout));
    BDState_DropChest* phase = Machine<BDState_DropChest>(EBDTranslation::DropChestComplete);
    engine::LogCapture log;
    int errors = 0;
    // Draws of 90 to 99 reach no entry: logged with the level, no chest.
    for (uint32_t seed = 0; seed < 40; ++seed) {
        // The chest roll draws from the engine's shared generator and not from the level's, so
        // this is the one to seed. Trying seeds in turn finds a draw of 90 or more without relying
        // on a particular sequence.
        engine::Random::InitState(seed);
        ctrl->RoundNum = 1;
        fsm.Start(EBDStateID::MapTrap);
        fsm.Stop();
        errors = log.Count(engine::LogLevel::Error, "宝箱掉落概率有错，和不为100：7");
        // Stops at the first faulty draw, so exactly one message has been logged when the count is
        // checked.
        if (errors > 0) break;
    }
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(phase->HasSpawnComplete());
    // A stored chest, or a layout without the chest sub-goal: nothing is drawn at all.
    ctrl->GoalCompleteState = EGoalCompleteSign::Chest;
    ctrl->LevelData->ChestData.ChestList = {{11, 100}};
    fsm.Start(EBDStateID::MapTrap);
    fsm.Update();
    // With nothing to wait for, the phase ends at the first update.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter next"}));
    EXPECT_FALSE(phase->HasSpawnComplete());
    fsm.Stop();
    // The stored flag is cleared again, so the missing sub-goal alone has to prevent the roll.
    ctrl->GoalCompleteState = EGoalCompleteSign::None;
    ctrl->LevelData->HasSubGoal2 = false;
    fsm.Start(EBDStateID::MapTrap);
    EXPECT_FALSE(phase->HasSpawnComplete());
    fsm.Stop();
}

TEST_F(RoundMachineTest, CancellingAFallReleasesTheUnitAndNothingLandsLater) {
    GameLogic::Goblin* falling = PutGoblin(3, 3);
    // The goblin is taken out of its cell and its link to the slot is cut, so it reaches the
    // dropper as a unit that stands nowhere.
    At(3, 3)->Pop();
    falling->SetSlot(nullptr);
    BossDropper dropper;
    dropper.DropSource(ctrl.get(), falling, At(5, 5));
    EXPECT_FALSE(dropper.IsComplete);
    Frames(2);
    dropper.Cancel();
    EXPECT_TRUE(falling->IsReleased);
    // A cancelled fall counts as complete, so a phase that waits for the dropper is not held up by
    // it.
    EXPECT_TRUE(dropper.IsComplete);
    // Many more frames than were needed before the cancel, so a landing that was still pending
    // would show up in the target cell.
    Frames(120);
    EXPECT_EQ(At(5, 5)->Stuffing, nullptr);
    // A landing cell is one an elite may enter; a full board of blocks has none.
    EXPECT_NE(BossDropper::PickLandingSlot(ctrl.get()), nullptr);
}

TEST_F(RoundMachineTest, LeavingTheChestPhaseMidFallReleasesTheChestAndTheRunDropsNoOther) {
    boardtest::LoadShippedTables();
    auto layout = std::make_unique<LevelData>();
    layout->ID = 4;
    // A single entry of 100 covers all draws from 0 to 99, so chest 1 drops whatever the generator
    // gives.
    layout->ChestData.ChestList = {{1, 100}};
    ctrl->InitLevelData(std::move(layout));
    BDState_DropChest* phase = Machine<BDState_DropChest>(EBDTranslation::DropChestComplete);
    ctrl->RoundNum = 1;
    fsm.Start(EBDStateID::MapTrap);
    // True as soon as the chest has been made, while it is still falling. It records that the run
    // has had its chest, not that the chest has landed.
    ASSERT_TRUE(phase->HasSpawnComplete());
    ASSERT_EQ(board->ChestList.size(), 1u);
    StuffingBase* chest = board->ChestList[0];
    Frames(2);
    fsm.Stop();  // the level ends while the chest falls
    EXPECT_TRUE(chest->IsReleased);
    EXPECT_TRUE(board->ChestList.empty());
    Frames(120);
    // Each cell is checked and not just the target, since the test does not know where the chest
    // would have landed.
    for (Slot* slot : board->BoardList) EXPECT_EQ(slot->SlotType, ESlotType::Empty);
    // Later rounds of the same run drop no second chest.
    ctrl->RoundNum = 2;
    // The same phase object is entered again in a later round. The leaving above must not have
    // reset its memory of the drop, or a second chest would appear.
    fsm.Start(EBDStateID::MapTrap);
    EXPECT_TRUE(board->ChestList.empty());
    fsm.Update();
    EXPECT_EQ(seen, (std::vector<std::string>{"enter next"}));
}

TEST_F(RoundMachineTest, ADueBossTheFactoryCannotMakeUsesItsEntryUpAndDropsNothing) {
    boardtest::LoadShippedTables();
    // The id has no row in the tables, and the entry is due at once: SinceStart with round 0
    // matches the round set below.
    ctrl->CurDynamicBossList = {{4242424, EBossAppearType::SinceStart, 0}};
    engine::LogCapture log;
    Machine<BDState_Boss>(EBDTranslation::BossRoundComplete);
    ctrl->RoundNum = 0;  // the start phase's boss turn
    fsm.Start(EBDStateID::MapTrap);
    fsm.Update();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "怪物ID错误：4242424"), 1);
    // The entry is removed even though no boss came of it, so the phase does not meet the same
    // faulty entry again.
    EXPECT_TRUE(ctrl->CurDynamicBossList.empty());
    // No unit is falling, so the phase has nothing to wait for and the round goes on after one
    // update.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter next"}));
}
