// The three board elites on a small board: their turns as the round machine drives them, the
// edge cases of their rules, the custom fields, release at any moment, and the run report.
#include <gtest/gtest.h>

#include "EliteFixture.h"
#include "board/BDState_Boss.h"
#include "board/BoardFSM.h"
#include "engine/bt/Root.h"
#include "engine/system/Log.h"
#include "units/Goblin.h"
#include "units/elite/Elite_1.h"
#include "units/elite/Elite_2.h"
#include "units/elite/Elite_Snow.h"

using namespace GameLogic;

namespace {

class ElitesTest : public elitetest::EliteTest {};

}  // namespace

// ---- the walker

TEST_F(ElitesTest, WalkerSitsOutAnInactiveFirstTurnThenStepsOncePerTurn) {
    PutHero(6, 3);
    auto* e = PutElite<Elite_1>(Row(202, "Elite_1", "0,0"), 0, 3);  // first turn inactive
    e->StartRound();
    EXPECT_TRUE(e->IsRoundComplete);
    EXPECT_EQ(e->Slot->Index, (NodeIndex{0, 3}));
    for (int turn = 1; turn <= 3; ++turn) {
        SCOPED_TRACE(turn);
        e->StartRound();
        ASSERT_TRUE(RunTurn(e));
        // Many more frames after its turn ended: it does not act again (the machine no longer ticks it).
        for (int i = 0; i < 60; ++i) Tick();
        EXPECT_EQ(e->Slot->Index, (NodeIndex{turn, 3}));
        EXPECT_EQ(e->Record()->moves, turn);
    }
    EXPECT_EQ(e->Record()->turns, 4);
}

TEST_F(ElitesTest, WalkerWhoseStepFailsAtOnceTakesOnePassPerTurn) {
    engine::LogCapture log;
    PutHero(6, 3);
    auto* e = PutElite<Elite_1>(Row(201, "Elite_1", "1,1"), 0, 3);
    for (NodeIndex b : {NodeIndex{1, 3}, NodeIndex{0, 2}, NodeIndex{0, 4}}) PutBlock(b.x, b.y);
    for (int turn = 1; turn <= 3; ++turn) {
        e->StartRound();
        // The pass fails inside the start (or the first tick of the turn): the turn ends.
        ASSERT_TRUE(RunTurn(e, 5));
        for (int i = 0; i < 30; ++i) Tick();
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "finds no cell to step to"), turn);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ElitesTest, WalkerTurnsAngryEachPlayerRoundAndStrikesTheHeroInItsShape) {
    auto* hero = PutHero(1, 3);
    auto* e = PutElite<Elite_1>(Row(201, "Elite_1", "1,1"), 0, 3);
    ctrl->OnPlayerRoundStart();
    EXPECT_TRUE(e->GetIsAngry());
    EXPECT_EQ(e->GetAttackRange().size(), 4u);
    e->StartRound();
    EXPECT_EQ(Playing(e), "attack");
    State(e).FireEvent(0, "attack");
    EXPECT_EQ(hero->hits, 1);
    EXPECT_FALSE(e->IsRoundComplete);
    State(e).CompleteCurrent(0);
    EXPECT_TRUE(e->IsRoundComplete);
    EXPECT_FALSE(e->GetIsAngry());  // calmed by the strike
    EXPECT_EQ(e->Record()->attacks, 1);
    EXPECT_EQ(e->Record()->heroHits, 1);
    // Next player round: angry again.
    ctrl->OnPlayerRoundStart();
    EXPECT_TRUE(e->GetIsAngry());
    EXPECT_EQ(e->Record()->angers, 2);
}

TEST_F(ElitesTest, WalkerKillDropsReportsAndReleases) {
    auto drop = std::make_unique<boardtest::RecordingDrop>();
    auto* drops = drop.get();
    ctrl->SourceDrop = std::move(drop);
    auto* hero = PutHero(6, 6);
    hero->SetAttack(9);
    Config::MonsterData row = Row(201, "Elite_1", "1,1", 2);
    row.DropList = std::vector<MonsterDrop>{{4, 100}};
    auto* e = PutElite<Elite_1>(row, 3, 3);
    EXPECT_FALSE(e->BeAttack(hero, 1));
    EXPECT_EQ(Playing(e), "injured");
    EXPECT_TRUE(e->BeAttack(hero, 1));
    EXPECT_EQ(drops->drops, (std::vector<uint32_t>{4}));
    ASSERT_EQ(ctrl->kills.size(), 1u);
    EXPECT_TRUE(e->IsReleased);
    EXPECT_EQ(At(3, 3)->Stuffing, nullptr);
    // The level's next round reaches no listener of the released walker.
    ctrl->OnPlayerRoundStart();
    EXPECT_TRUE(ctrl->OnNewRound.empty());
}

// ---- the spitter

TEST_F(ElitesTest, SpitterLineRunsFromItsCellToTheEdgeInItsDirection) {
    struct Case {
        const char* params;
        NodeIndex cell;
        size_t cells;
        NodeIndex first;
    };
    const std::vector<Case> cases = {
        {"1,3,0", {3, 3}, 3, {0, -1}}, {"2,3,0", {3, 1}, 5, {0, 1}}, {"3,3,0", {2, 3}, 4, {1, 0}},
        {"4,3,0", {2, 3}, 2, {-1, 0}}, {"1,3,0", {3, 0}, 0, {}},       {"0,3,0", {3, 3}, 0, {}},
        {"9,3,0", {3, 3}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.params) + " at " + c.cell.ToString());
        Fresh();
        auto* e = PutElite<Elite_2>(Row(301, "Elite_2", c.params), c.cell.x, c.cell.y);
        const auto range = e->GetAttackRange();
        ASSERT_EQ(range.size(), c.cells);
        if (!range.empty()) {
            EXPECT_EQ(range.front(), c.first);
        }
    }
}

TEST_F(ElitesTest, SpitterCountsTurnsAngersThenSpitsThroughGoblinsUpToTheFirstOtherPiece) {
    engine::LogCapture log;
    auto* e = PutElite<Elite_2>(Row(302, "Elite_2", "1,3,1"), 3, 5);  // left, every third turn, one turn late
    Goblin* g1 = PutGoblin(3, 4);
    Goblin* g2 = PutGoblin(3, 2);
    BlockUnit* block = PutBlock(3, 1);
    Goblin* behind = PutGoblin(3, 0);
    // Delay 1 and interval 3: calm for two turns, angry in the third.
    for (int turn = 1; turn <= 2; ++turn) {
        e->StartRound();
        EXPECT_TRUE(e->IsRoundComplete);
        EXPECT_FALSE(e->GetIsAngry());
    }
    e->StartRound();
    EXPECT_TRUE(e->GetIsAngry());
    EXPECT_FALSE(e->IsRoundComplete);  // the anger wait
    ASSERT_TRUE(RunTurn(e, 40));
    e->StartRound();
    State(e).FireEvent(0, "attack");
    ASSERT_NE(e->Spit(), nullptr);
    EXPECT_EQ(e->Spit()->Path().size(), 3u);  // (3,3), (3,2) and the block; the goblin at (3,0) is spared
    State(e).CompleteCurrent(0);
    EXPECT_FALSE(e->GetIsAngry());
    EXPECT_FALSE(e->IsRoundComplete);  // waits for the spit
    ASSERT_TRUE(RunTurn(e));
    EXPECT_TRUE(g1->IsReleased);
    EXPECT_TRUE(g2->IsReleased);
    EXPECT_EQ(block->CurHp, 2);
    EXPECT_FALSE(behind->IsReleased);
    EXPECT_EQ(e->Record()->hits, 3);
    EXPECT_EQ(e->Record()->attacks, 1);
    for (int i = 0; i < 70; ++i) Tick();  // the spit releases itself after 1 s
    EXPECT_EQ(e->Spit(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ElitesTest, ASnakeKilledByASpitItOnceThrewItselfLeavesThatSpitFlying) {
    // The pool hands the first snake's finished spit to the second; the second's spit then kills
    // the first, whose release must not take the spit still in flight (the phase would wait).
    engine::LogCapture log;
    auto* first = PutElite<Elite_2>(Row(302, "Elite_2", "3,1,0", 1), 3, 5);  // spits up, over empty cells
    auto* second = PutElite<Elite_2>(Row(302, "Elite_2", "2,1,0"), 3, 0);    // spits right, to the first
    for (auto* e : {first, second}) {
        e->StartRound();
        ASSERT_TRUE(RunTurn(e, 40));  // angry
    }
    first->StartRound();
    State(first).FireEvent(0, "attack");
    State(first).CompleteCurrent(0);
    ASSERT_TRUE(RunTurn(first));
    for (int i = 0; i < 70; ++i) Tick();  // the spit back in the pool
    second->StartRound();
    State(second).FireEvent(0, "attack");
    ASSERT_NE(second->Spit(), nullptr);
    State(second).CompleteCurrent(0);
    ASSERT_TRUE(RunTurn(second)) << "the spit that killed the first snake still ends the second's turn";
    EXPECT_TRUE(first->IsDead);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ElitesTest, SpitterAtTheEdgeFacingItEndsItsTurnAfterItsAttack) {
    auto* e = PutElite<Elite_2>(Row(302, "Elite_2", "1,1,0"), 3, 0);  // interval 1: angry every calm turn
    e->StartRound();
    ASSERT_TRUE(RunTurn(e, 40));
    EXPECT_TRUE(e->GetIsAngry());
    e->StartRound();
    State(e).FireEvent(0, "attack");
    EXPECT_TRUE(e->IsRoundComplete);  // an empty path completes at once
    State(e).CompleteCurrent(0);
    EXPECT_FALSE(e->GetIsAngry());
}

TEST_F(ElitesTest, SpitterWhoseClipNeverReachesItsEventStillEndsItsTurn) {
    engine::LogCapture log;
    auto* e = PutElite<Elite_2>(Row(302, "Elite_2", "1,1,0"), 3, 3);
    e->StartRound();
    ASSERT_TRUE(RunTurn(e, 40));
    e->StartRound();
    State(e).CompleteCurrent(0);  // no "attack" event fired
    EXPECT_TRUE(e->IsRoundComplete);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "without its \"attack\" event"), 1);
}

// ---- the charger

TEST_F(ElitesTest, ChargerLineFollowsTheLargerDistanceRowOnTiesCappedAtItsMaximum) {
    struct Case {
        const char* params;
        NodeIndex own, hero;
        std::vector<NodeIndex> range;
    };
    const std::vector<Case> cases = {
        {"3,1,0,1", {3, 3}, {3, 6}, {{0, 1}, {0, 2}, {0, 3}}},
        {"2,1,0,1", {3, 3}, {3, 6}, {{0, 1}, {0, 2}}},
        {"5,1,0,1", {3, 3}, {0, 3}, {{-1, 0}, {-2, 0}, {-3, 0}}},
        {"5,1,0,1", {3, 3}, {5, 5}, {{0, 1}, {0, 2}}},  // diagonal, equal: along the row
        {"5,1,0,1", {3, 3}, {6, 1}, {{1, 0}, {2, 0}, {3, 0}}},
        {"0,1,0,1", {3, 3}, {3, 6}, {}},  // no charge at all
        {"-2,1,0,1", {3, 3}, {3, 6}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.params) + " hero " + c.hero.ToString());
        Fresh();
        PutHero(c.hero.x, c.hero.y);
        auto* e = PutElite<Elite_Snow>(Row(401, "Elite_Snow", c.params), c.own.x, c.own.y);
        e->StartRound();  // interval 1: angry at once
        EXPECT_TRUE(e->GetIsAngry());
        EXPECT_EQ(e->GetAttackRange(), c.range);
    }
}

TEST_F(ElitesTest, ChargerRunsOverGoblinsHitsTheHeroAndCalmsDown) {
    auto* hero = PutHero(3, 6);
    auto* e = PutElite<Elite_Snow>(Row(401, "Elite_Snow", "5,1,0,1"), 3, 2);
    Goblin* g = PutGoblin(3, 4);
    e->StartRound();
    ASSERT_TRUE(RunTurn(e, 40));
    e->StartRound();
    EXPECT_EQ(Playing(e), "attack_1_R");
    State(e).CompleteCurrent(0);  // the charge starts
    ASSERT_TRUE(RunTurn(e));
    EXPECT_TRUE(g->IsReleased);
    EXPECT_EQ(hero->hits, 1);
    EXPECT_EQ(e->Slot->Index, (NodeIndex{3, 5}));  // stopped before the hero, who stands
    EXPECT_EQ(At(3, 5)->Stuffing, e);
    EXPECT_FALSE(e->GetIsAngry());
    EXPECT_EQ(e->Record()->moves, 3);
    EXPECT_EQ(e->Record()->heroHits, 1);
}

TEST_F(ElitesTest, ChargerBlockedByASurvivorStopsInTheLastFreeCellAndStaysAngry) {
    auto* hero = PutHero(3, 6);
    auto* e = PutElite<Elite_Snow>(Row(401, "Elite_Snow", "5,1,0,1"), 3, 1);
    BlockUnit* block = PutBlock(3, 3);
    e->StartRound();
    ASSERT_TRUE(RunTurn(e, 40));
    e->StartRound();
    State(e).CompleteCurrent(0);
    ASSERT_TRUE(RunTurn(e));
    EXPECT_EQ(block->CurHp, 2);
    EXPECT_EQ(hero->hits, 0);
    EXPECT_EQ(e->Slot->Index, (NodeIndex{3, 2}));
    EXPECT_NEAR(e->Trans->LocalPosition().x, At(3, 2)->Position.x, 1e-3);
    // Missed the hero: angry again at once, toward the hero from where it stopped.
    EXPECT_TRUE(e->GetIsAngry());
    EXPECT_EQ(e->GetAttackRange(), (std::vector<NodeIndex>{{0, 1}, {0, 2}, {0, 3}, {0, 4}}));
}

TEST_F(ElitesTest, ChargerWithoutAChargeAttacksTowardNoneAndEndsItsTurn) {
    engine::LogCapture log;
    PutHero(3, 6);
    auto* e = PutElite<Elite_Snow>(Row(401, "Elite_Snow", "0,1,0,1"), 3, 2);
    e->StartRound();
    ASSERT_TRUE(RunTurn(e, 40));
    e->StartRound();
    EXPECT_EQ(Playing(e), "attack_1_N");
    State(e).CompleteCurrent(0);
    EXPECT_EQ(Playing(e), "attack_3");
    ASSERT_TRUE(RunTurn(e));
    EXPECT_EQ(e->Slot->Index, (NodeIndex{3, 2}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// A falling material that lands on a charger hits it; during its own turn the hurt clip would cut
// short the clip whose end ends the turn (the enemy phase then waited for ever).
TEST_F(ElitesTest, AHitDuringItsOwnTurnLeavesTheTurnsClipPlayingAndTheTurnEnds) {
    PutHero(3, 6);
    auto* e = PutElite<Elite_Snow>(Row(401, "Elite_Snow", "0,1,0,1", 4), 3, 2);
    EXPECT_FALSE(e->BeAttack(nullptr, 1));  // before any turn: the hurt clip
    EXPECT_EQ(Playing(e), "injured");
    e->StartRound();
    ASSERT_TRUE(RunTurn(e, 40));
    e->StartRound();
    State(e).CompleteCurrent(0);
    ASSERT_EQ(Playing(e), "attack_3");
    EXPECT_FALSE(e->BeAttack(nullptr, 1));
    EXPECT_EQ(e->CurHp, 2);
    EXPECT_EQ(Playing(e), "attack_3");
    ASSERT_TRUE(RunTurn(e));
    EXPECT_FALSE(e->BeAttack(nullptr, 1));  // between turns the hurt clip plays again
    EXPECT_EQ(Playing(e), "injured");
}

TEST_F(ElitesTest, ChargerWithAnInactiveFirstTurnAndADelayCountsLater) {
    PutHero(3, 6);
    auto* e = PutElite<Elite_Snow>(Row(402, "Elite_Snow", "5,2,1,0"), 3, 2);  // interval 2, delay 1, first turn out
    e->StartRound();  // sits out
    EXPECT_TRUE(e->IsRoundComplete);
    EXPECT_EQ(e->AttackRoundCount(), -1);
    e->StartRound();  // count 0 < 1
    EXPECT_FALSE(e->GetIsAngry());
    e->StartRound();  // count 1: angry
    EXPECT_TRUE(e->GetIsAngry());
}

// ---- custom fields

TEST_F(ElitesTest, CustomFieldsThatAreNotNumbersReadZeroAndMissingOnesAreNamed) {
    engine::LogCapture log;
    auto* e = PutElite<Elite_2>(Row(303, "Elite_2", "x,3.5"), 3, 3);
    EXPECT_EQ(e->Direction(), EDirection::None);
    EXPECT_EQ(e->AttackInterval(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "303"), 1);  // the third field is missing: one line
    auto* s = PutElite<Elite_Snow>(Row(401, "Elite_Snow", " 4 ,2,1,1"), 5, 5);
    EXPECT_EQ(s->MaxStep(), 4);
    EXPECT_EQ(s->AttackInterval(), 2);
}

// ---- release at any moment

TEST_F(ElitesTest, ReleaseAtAnyMomentLeavesNothingRunning) {
    enum class When { EarlyInTurn, MidAttack, AngerWait, SpitInFlight, MidCharge };
    struct Case {
        const char* name;
        const char* script;
        When when;
    };
    const std::vector<Case> cases = {
        {"walker early", "Elite_1", When::EarlyInTurn},   {"walker mid-attack", "Elite_1", When::MidAttack},
        {"spitter anger wait", "Elite_2", When::AngerWait}, {"spitter mid-attack", "Elite_2", When::MidAttack},
        {"spit in flight", "Elite_2", When::SpitInFlight}, {"charger anger wait", "Elite_Snow", When::AngerWait},
        {"charger mid-charge", "Elite_Snow", When::MidCharge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        engine::LogCapture log;
        auto* hero = PutHero(3, 6);
        StuffingBase* e = nullptr;
        const std::string script = c.script;
        if (script == "Elite_1") e = PutElite<Elite_1>(Row(201, "Elite_1", "1,1"), 3, 5);
        else if (script == "Elite_2") e = PutElite<Elite_2>(Row(303, "Elite_2", "2,1,0"), 3, 1);
        else e = PutElite<Elite_Snow>(Row(401, "Elite_Snow", "5,1,0,1"), 3, 1);
        PutGoblin(3, 3);
        if (c.when != When::EarlyInTurn && script != "Elite_1") {
            e->StartRound();  // turns angry; the 0.5-s wait runs
            if (c.when != When::AngerWait) {
                ASSERT_TRUE(RunTurn(e, 40));
                e->StartRound();
                if (c.when == When::SpitInFlight) State(e).FireEvent(0, "attack");
                if (c.when == When::MidCharge) {
                    State(e).CompleteCurrent(0);
                    for (int i = 0; i < 8; ++i) Tick(e);
                }
            }
        } else {
            e->StartRound();
        }
        const int hitsBefore = hero->hits;
        board->Clear();  // the level is left
        board->FlushRetired();
        for (int i = 0; i < 180; ++i) Tick();
        EXPECT_EQ(hero->hits, hitsBefore);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
}

// ---- the run report and the log

TEST_F(ElitesTest, RecordsAndActLinesNameTheEliteItsCellAndTheRound) {
    engine::LogCapture log;
    PutHero(6, 3);
    auto* e = PutElite<Elite_1>(Row(201, "Elite_1", "1,1"), 0, 3);
    e->StartRound();
    ASSERT_TRUE(RunTurn(e));
    EXPECT_TRUE(log.Contains("[Enemy] round 0 start: Elite_1 201 at (0,3): steps to (1,3)"));
    ctrl->OnPlayerRoundStart();
    EXPECT_TRUE(log.Contains("[Enemy] round 1 boss: Elite_1 201 at (1,3): turns angry"));
    const auto report = EnemyRecords::Run().Report();
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0]["script"], "Elite_1");
    EXPECT_EQ(report[0]["family"], "elite");
    EXPECT_EQ(report[0]["cell"], nlohmann::json::array({1, 3}));
    EXPECT_EQ(report[0]["turns"], 1);
    EXPECT_EQ(report[0]["moves"], 1);
    EXPECT_EQ(report[0]["angers"], 1);
    EXPECT_EQ(report[0]["angry"], true);
}

// ---- in the round machine's boss phase

namespace {

class NextState final : public BDStateBase {
public:
    explicit NextState(bool* entered) : BDStateBase(nullptr, nullptr), entered_(entered) {}
    void Enter() override { *entered_ = true; }

private:
    bool* entered_;
};

}  // namespace

TEST_F(ElitesTest, AnEliteKilledInAnotherElitesTurnIsSkippedAndThePhaseEnds) {
    engine::LogCapture log;
    PutHero(0, 0);
    auto* walker = PutElite<Elite_1>(Row(201, "Elite_1", "1,1", 1), 3, 2);  // registered first: acts last
    auto* spitter = PutElite<Elite_2>(Row(302, "Elite_2", "1,1,0"), 3, 5);  // spits left through (3,4), (3,3) to the walker
    PutGoblin(3, 4);
    spitter->SetAngry(true);  // attacks in this phase
    BoardFSM fsm;
    bool nextEntered = false;
    auto phase = std::make_unique<BDState_Boss>(ctrl.get(), &fsm);
    phase->AddTransition(EBDTranslation::BossRoundComplete, EBDStateID::FillBoard);
    fsm.AddState(EBDStateID::Boss, std::move(phase));
    fsm.AddState(EBDStateID::FillBoard, std::make_unique<NextState>(&nextEntered));
    fsm.Start(EBDStateID::Boss);
    State(spitter).FireEvent(0, "attack");
    State(spitter).CompleteCurrent(0);
    for (int i = 0; i < 120 && !nextEntered; ++i) {
        scene.Tick(1.0f / 60);
        Scheduler::Instance().Update();
        fsm.Update();
    }
    EXPECT_TRUE(nextEntered);
    EXPECT_TRUE(walker->IsReleased);  // killed by the spit, never started
    EXPECT_EQ(walker->Record()->turns, 0);
    EXPECT_EQ(spitter->Record()->turns, 1);
    board->FlushRetired();  // the walker's object is gone; nothing of it runs afterwards
    for (int i = 0; i < 90; ++i) Tick();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
