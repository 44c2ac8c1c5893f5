// The elites' tasks and nodes on a small board: the move choice, strikes at the clip's event,
// the range condition, the selector that ends the turn, and late callbacks of an ended run.
#include <gtest/gtest.h>

#include "EliteFixture.h"
#include "engine/bt/Root.h"
#include "engine/bt/Sequence.h"
#include "units/Goblin.h"
#include "units/ai/AttackRange.h"
#include "units/ai/AttackTarget.h"
#include "units/ai/IsInAttackRange.h"
#include "units/ai/MoveToTarget.h"
#include "units/ai/PlayIdle.h"
#include "units/ai/RoundSelecter.h"
#include "units/ai/SetAngry.h"
#include "units/ai/StuffKeys.h"
#include "units/elite/Elite_1.h"

using namespace GameLogic;

namespace {

// A task that records whether it was started and succeeds at once.
class Probe : public OneFrameTask {
public:
    // The flag belongs to the test and must outlive the tree, because DoExecute writes through
    // this pointer.
    explicit Probe(bool* started) : OneFrameTask("Probe"), started_(started) {}

protected:
    void DoExecute() override {
        *started_ = true;
        Finish(Result::SUCCESS);
    }

private:
    bool* started_;
};

class EliteTasksTest : public elitetest::EliteTest {
protected:
    // A tree over `main` whose blackboard names the actor, the hero and the level.
    std::unique_ptr<engine::bt::Root> Tree(std::unique_ptr<engine::bt::Node> main, StuffingBase* self) {
        // The root takes over the node, so a test that wants to read a task's result keeps a raw
        // pointer from before the move and uses it only while the tree lives.
        auto root = std::make_unique<engine::bt::Root>(std::move(main));
        SetStuff(root->GetBlackboard(), StuffKeys::Self, self);
        // Reads the hero at this moment, so PutHero has to come before Tree; a hero placed later
        // would not be the target.
        SetStuff(root->GetBlackboard(), StuffKeys::Target, ctrl->Player);
        SetLevel(root->GetBlackboard(), ctrl.get());
        return root;
    }
};

}  // namespace

TEST_F(EliteTasksTest, MoveToTargetTakesTheClosestUsableCellFirstListedOnTies) {
    struct Case {
        const char* name;
        std::vector<NodeIndex> moveRange;
        NodeIndex hero;
        std::vector<NodeIndex> blocks;   // cells that hold a block (no move in)
        NodeIndex expected;              // Invalid: FAILED
    };
    // Ranges are offsets from the actor at (3,3). For the hero at (5,5), the offsets {0,1} and
    // {1,0} lead to (3,4) and (4,3), which are equally far from it, so list order decides. In the
    // off-board row {0,9} leads to (3,12) and is dropped; (2,3) is then taken although it is
    // farther from the hero than the start, so a step need not bring the actor closer.
    const std::vector<Case> cases = {
        {"straight toward the hero", {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}, {5, 3}, {}, {4, 3}},
        {"diagonal hero: a tie, the first listed wins", {{0, 1}, {1, 0}}, {5, 5}, {}, {3, 4}},
        {"tie the other way round", {{1, 0}, {0, 1}}, {5, 5}, {}, {4, 3}},
        {"blocked cell skipped", {{1, 0}, {0, 1}}, {6, 3}, {{4, 3}}, {3, 4}},
        {"off the board skipped", {{0, 9}, {-1, 0}}, {6, 3}, {}, {2, 3}},
        {"nothing usable fails", {{1, 0}}, {6, 3}, {{4, 3}}, NodeIndex::Invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        PutHero(c.hero.x, c.hero.y);
        auto* self = PutElite<Elite_1>(Row(201, "Elite_1", "1,1"), 3, 3);
        for (NodeIndex b : c.blocks) PutBlock(b.x, b.y);
        auto task = std::make_unique<MoveToTarget>(c.moveRange);
        MoveToTarget* raw = task.get();
        auto tree = Tree(std::move(task), self);
        tree->Start();
        if (c.expected == NodeIndex::Invalid) {
            EXPECT_EQ(raw->GetResult(), CustomTaskBase::Result::FAILED);
            EXPECT_EQ(self->Slot->Index, (NodeIndex{3, 3}));
        } else {
            // The slot changes inside Start, while the task itself runs until the 0.3 s move is
            // over. The tree's clock is advanced by hand: 0.29 s is still short of the end and
            // 0.31 s is past it.
            EXPECT_EQ(raw->GetResult(), CustomTaskBase::Result::PROGRESS);
            EXPECT_EQ(self->Slot->Index, c.expected);
            tree->GetClock()->Update(0.29);
            EXPECT_EQ(raw->GetResult(), CustomTaskBase::Result::PROGRESS);
            tree->GetClock()->Update(0.02);
            EXPECT_EQ(raw->GetResult(), CustomTaskBase::Result::SUCCESS);
        }
        // The tree holds pointers to the pieces and the level, which the next Fresh tears down.
        tree.reset();
    }
}

TEST_F(EliteTasksTest, MoveToTargetOntoAGoblinSwapsTheTwo) {
    PutHero(6, 3);
    auto* self = PutElite<Elite_1>(Row(201, "Elite_1", "1,1"), 3, 3);
    Goblin* g = PutGoblin(4, 3);
    auto tree = Tree(std::make_unique<MoveToTarget>(std::vector<NodeIndex>{{1, 0}}), self);
    tree->Start();
    // Both cells and the goblin's own slot are already swapped when Start returns; only the
    // visible movement takes time.
    EXPECT_EQ(At(4, 3)->Stuffing, self);
    EXPECT_EQ(At(3, 3)->Stuffing, g);
    EXPECT_EQ(g->Slot, At(3, 3));
    for (int i = 0; i < 30; ++i) Tick();  // both moves take 0.3 s
    // The two cells differ in their first index, which runs along the world's y, so y is the
    // coordinate that shows the move.
    EXPECT_NEAR(self->Trans->LocalPosition().y, At(4, 3)->Position.y, 1e-3);
    EXPECT_NEAR(g->Trans->LocalPosition().y, At(3, 3)->Position.y, 1e-3);
}

TEST_F(EliteTasksTest, AttackRangeStrikesEveryPieceOfTheShapeAtTheEvent) {
    auto* hero = PutHero(4, 3);
    auto* self = PutElite<Elite_1>(Row(202, "Elite_1", "0,1"), 3, 3);
    Goblin* left = PutGoblin(3, 2);
    BlockUnit* block = PutBlock(2, 3);
    // From (3,3) the offsets reach the hero at (4,3), the goblin at (3,2), the block at (2,3), the
    // empty cell (3,4) and (3,12) off the board. The last two must be passed over without ending
    // the strike, which leaves three hits.
    auto task = std::make_unique<AttackRange>(std::vector<NodeIndex>{{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {0, 9}}, "");
    AttackRange* raw = task.get();
    auto tree = Tree(std::move(task), self);
    tree->Start();
    EXPECT_EQ(Playing(self), "attack");
    EXPECT_EQ(hero->hits, 0);  // nothing before the event
    State(self).FireEvent(0, "attack");
    EXPECT_EQ(hero->hits, 1);
    EXPECT_TRUE(left->IsReleased);  // the goblin died
    EXPECT_EQ(block->CurHp, 2);
    // The event deals the damage and the end of the clip finishes the task, so a turn cannot end
    // in the middle of the swing.
    EXPECT_EQ(raw->GetResult(), CustomTaskBase::Result::PROGRESS);
    State(self).CompleteCurrent(0);
    EXPECT_EQ(raw->GetResult(), CustomTaskBase::Result::SUCCESS);
    // One swing counts as one attack however many pieces it strikes; the hero's hit is in both
    // hits and heroHits.
    EXPECT_EQ(self->Record()->hits, 3);
    EXPECT_EQ(self->Record()->heroHits, 1);
    EXPECT_EQ(self->Record()->attacks, 1);
}

TEST_F(EliteTasksTest, AttackTargetHitsTheHeroOnceAndALateClipOfAStoppedRunDoesNothing) {
    auto* hero = PutHero(4, 3);
    auto* self = PutElite<Elite_1>(Row(201, "Elite_1", "1,1"), 3, 3);
    auto task = std::make_unique<AttackTarget>("");
    AttackTarget* raw = task.get();
    auto tree = Tree(std::move(task), self);
    tree->Start();
    State(self).FireEvent(0, "attack");
    EXPECT_EQ(hero->hits, 1);
    State(self).CompleteCurrent(0);
    EXPECT_EQ(raw->GetResult(), CustomTaskBase::Result::SUCCESS);

    // A second run stopped before its event: its clip's callbacks reach nothing.
    tree->GetClock()->Update(0);  // the root starts the next pass
    EXPECT_EQ(raw->GetResult(), CustomTaskBase::Result::PROGRESS);
    tree->Stop();
    EXPECT_EQ(raw->GetResult(), CustomTaskBase::Result::PROGRESS);  // a stop reports failure, the result stays
    EXPECT_FALSE(raw->IsActive());
    // The callbacks are fired by hand after the stop. If they still reached the task, the hero's
    // count would rise to 2.
    State(self).FireEvent(0, "attack");
    State(self).CompleteCurrent(0);
    EXPECT_EQ(hero->hits, 1);
    EXPECT_FALSE(raw->IsActive());
}

TEST_F(EliteTasksTest, IsInAttackRangeRunsItsChildOnlyWhenTheHeroIsInTheShape) {
    struct Case {
        NodeIndex hero;
        bool inRange;
    };
    // The shape covers (4,3) and (3,2) as seen from (3,3). The hero at (4,4) is diagonal to the
    // actor and at (5,3) two cells away, so both are outside.
    for (const Case& c : std::vector<Case>{{{4, 3}, true}, {{3, 2}, true}, {{4, 4}, false}, {{5, 3}, false}}) {
        SCOPED_TRACE(c.hero.ToString());
        Fresh();
        PutHero(c.hero.x, c.hero.y);
        auto* self = PutElite<Elite_1>(Row(201, "Elite_1", "1,1"), 3, 3);
        bool started = false;
        auto node = std::make_unique<IsInAttackRange>(std::vector<NodeIndex>{{1, 0}, {0, -1}}, engine::bt::ObservingDecorator::StopPolicy::Self,
                                                      std::make_unique<Probe>(&started));
        auto tree = Tree(std::move(node), self);
        tree->Start();
        // Checked right after Start with no clock update, so the condition must be decided, and
        // the child run, within that call.
        EXPECT_EQ(started, c.inRange);
        tree.reset();
    }
    // Without a target the condition fails.
    Fresh();
    // No hero is placed after Fresh, so Tree stores an empty target.
    auto* self = PutElite<Elite_1>(Row(201, "Elite_1", "1,1"), 3, 3);
    bool started = false;
    auto tree = Tree(std::make_unique<IsInAttackRange>(std::vector<NodeIndex>{{1, 0}}, engine::bt::ObservingDecorator::StopPolicy::Self,
                                                       std::make_unique<Probe>(&started)),
                     self);
    tree->Start();
    EXPECT_FALSE(started);
}

TEST_F(EliteTasksTest, RoundSelecterEndsTheTurnOnSuccessAndOnFailure) {
    PutHero(6, 6);
    auto* self = PutElite<Elite_1>(Row(201, "Elite_1", "1,1"), 3, 3);
    for (bool succeed : {true, false}) {
        SCOPED_TRACE(succeed);
        self->StartRound();  // also starts its own tree; stop it, this test runs its own
        self->Tree()->Stop();
        // StartRound may already have ended the turn through the elite's own tree. Clearing the
        // flag makes sure that the value checked below comes from this test's selector, in the
        // second pass too, which reuses the same elite.
        self->IsRoundComplete = false;
        std::vector<std::unique_ptr<engine::bt::Node>> children;
        if (succeed) children.push_back(std::make_unique<PlayIdle>());
        else children.push_back(std::make_unique<MoveToTarget>(std::vector<NodeIndex>{}));
        auto tree = Tree(std::make_unique<RoundSelecter>(std::move(children)), self);
        tree->Start();
        EXPECT_TRUE(self->IsRoundComplete);
    }
}

TEST_F(EliteTasksTest, SetAngryAndPlayIdleActOnTheActorAndFailWithoutOne) {
    auto* self = PutElite<Elite_1>(Row(201, "Elite_1", "1,1"), 3, 3);
    auto angry = std::make_unique<SetAngry>(true);
    SetAngry* raw = angry.get();
    auto tree = Tree(std::move(angry), self);
    tree->Start();
    EXPECT_EQ(raw->GetResult(), CustomTaskBase::Result::SUCCESS);
    EXPECT_TRUE(self->GetIsAngry());
    EXPECT_EQ(Playing(self), "angry");
    EXPECT_EQ(self->Record()->angers, 1);

    auto idle = std::make_unique<PlayIdle>();
    PlayIdle* idleRaw = idle.get();
    // The same kind of tree with a null actor: the task has to report FAILED rather than use the
    // missing piece.
    auto lonely = Tree(std::move(idle), nullptr);
    lonely->Start();
    EXPECT_EQ(idleRaw->GetResult(), CustomTaskBase::Result::FAILED);
}

TEST_F(EliteTasksTest, AReleasedActorReadsAsAbsent) {
    auto* self = PutElite<Elite_1>(Row(201, "Elite_1", "1,1"), 3, 3);
    // The blackboard is built on the clock, so the clock is declared first and destroyed last.
    engine::bt::Clock clock;
    engine::bt::Blackboard bb(clock);
    SetStuff(bb, StuffKeys::Self, self);
    EXPECT_EQ(GetStuff<Elite_1>(&bb, StuffKeys::Self), self);
    // One stored entry can be read as the concrete class or as an interface it implements, while a
    // type the piece does not have gives null. The cast is needed because the interface part may
    // lie at another address than the object.
    EXPECT_EQ(GetStuff<IAngryAttacker>(&bb, StuffKeys::Self), static_cast<IAngryAttacker*>(self));
    EXPECT_EQ(GetStuff<Goblin>(&bb, StuffKeys::Self), nullptr);
    // The test leaves the blackboard entry as it is, so the null below comes from the lookup
    // noticing the release. Tasks can therefore keep asking for a piece that died during their
    // run.
    self->Release();
    EXPECT_EQ(GetStuff<StuffingBase>(&bb, StuffKeys::Self), nullptr);
}
