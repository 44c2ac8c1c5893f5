// The autoplay's pick on small fixture boards: the open door first, then the hearts lost where the
// path ends, the goal, the kills and the length, the first found on ties, the bound on the search
// and the conditions of a tutorial's attack judge.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "board/AutoplayChoice.h"
#include "board/LevelData.h"
#include "unit/board/SelectionFixture.h"
#include "units/UnitInterfaces.h"

using namespace GameLogic;
using namespace selectiontest;

namespace {

constexpr EUnitColor C1 = EUnitColor::Color1, C2 = EUnitColor::Color2, C3 = EUnitColor::Color3, Last = EUnitColor::Last;

// An angry piece: a goblin (hits orthogonal neighbours) or a boss with an attack range.
class FakeAngry final : public StuffingBase, public IAngryAttacker {
public:
    std::vector<NodeIndex> range;
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject*) override { return nullptr; }
    void OnRelease() override {}
    bool CanBeAttack(StuffingBase*) override { return true; }
    bool GetIsAngry() const override { return true; }
    void SetIsAngry(bool) override {}
    void SetAngry(bool) override {}
    void PlayIdleAnim() override {}
    std::vector<NodeIndex> GetAttackRange() override { return range; }
};

struct AngrySetup {
    NodeIndex cell;
    ESlotType kind = ESlotType::Goblin;
    EUnitColor color = C3;
    std::vector<NodeIndex> range;  // bosses
};

class AutoplayChoiceTest : public SelectionTest {
protected:
    // The hero moves to another cell (the door needs a hero on the top row).
    void PlaceHero(NodeIndex cell) {
        line().Clear();
        hero->Slot->Pop();
        At(cell.x, cell.y)->Push(hero);
        line().SetPlayer(hero);
    }
    // The open door on its slot, as LevelBoard::OpenDoor leaves it: colour Last, a line breaker.
    void PutAngry(const AngrySetup& a) {
        auto piece = std::make_unique<FakeAngry>();
        piece->StuffingType = a.kind;
        piece->UnitColor = a.color;
        piece->IncPlayerAttack = 1;
        piece->MaxHp = piece->CurHp = 1;
        piece->IsSelectChangeScale = false;
        piece->range = a.range;
        board->GetSlot(a.cell)->Push(piece.get());
        angry.push_back(std::move(piece));
    }
    FakePiece* PutGem(NodeIndex cell, EUnitColor color, int hp) {
        FakePiece* gem = Put({cell, color, 0, hp});
        gem->StuffingType = ESlotType::Source;
        board->GetSlot(cell)->Pop();
        board->GetSlot(cell)->Push(gem);
        return gem;
    }
    void UseLayout(EGoalType goal) {
        auto layout = std::make_unique<LevelData>();
        layout->GoalType = goal;
        layout->GoalCount = 10;
        ctrl->InitLevelData(std::move(layout));
    }
    std::vector<std::unique_ptr<FakeAngry>> angry;
    void PutOpenDoor() {
        FakePiece* door = Put({{7, 3}, Last, 0, 1, false, true});
        door->StuffingType = ESlotType::Door;
        board->GetSlot({7, 3})->Pop();
        board->GetSlot({7, 3})->Push(door);
    }
};

TEST_F(AutoplayChoiceTest, PicksTheDoorThenTheGoalThenKillsThenLengthFirstFoundOnTies) {
    struct Row {
        const char* name;
        EGoalType goal;
        NodeIndex heroCell;
        bool door;
        std::vector<PieceSetup> pieces;
        std::size_t limit;
        std::optional<TurnProbe::Path> expected;
    };
    const NodeIndex h{0, 0}, top{6, 3};
    const std::vector<Row> rows = {
        {"the open door before a longer path",
         EGoalType::Goblin, top, true,
         {{{6, 4}, C1}, {{5, 2}, C2}, {{4, 2}, C2}, {{3, 2}, C2}},
         AutoplayChoice::kMaxExtensions,
         TurnProbe::Path{top, {6, 4}, {7, 3}}},  // of the two door paths, the one with a goblin on it
        {"the goal before a longer path",
         EGoalType::Goblin, h, false,
         {{{0, 1}, C1}, {{1, 0}, C2, 1, 2}, {{2, 0}, C2, 1, 2}, {{3, 0}, C2, 1, 2}},  // two-point goblins survive the run
         AutoplayChoice::kMaxExtensions,
         TurnProbe::Path{h, {0, 1}}},
        {"kills before a longer path when the goal is even",
         EGoalType::Goblin, h, false,
         {{{0, 1}, C1, 1, 2}, {{0, 2}, C1, 1, 2}, {{0, 3}, C1, 1, 2}, {{1, 0}, C2, 1, 2}, {{2, 0}, C2, 0, 1, true}},
         AutoplayChoice::kMaxExtensions,
         TurnProbe::Path{h, {1, 0}, {2, 0}}},  // the block breaks under the goblin's gain
        {"a goal the autoplay does not count yet leaves the kills to decide",
         EGoalType::Boss, h, false,
         {{{0, 1}, C1}, {{1, 0}, C2, 1, 2}, {{2, 0}, C2, 1, 2}},
         AutoplayChoice::kMaxExtensions,
         TurnProbe::Path{h, {0, 1}}},
        {"the longest when goal and kills are even",
         EGoalType::Goblin, h, false,
         {{{0, 1}, C1, 1, 2}, {{0, 2}, C1, 1, 2}, {{1, 0}, C2, 1, 2}},
         AutoplayChoice::kMaxExtensions,
         TurnProbe::Path{h, {0, 1}, {0, 2}}},
        {"the first found on a tie (NodeIndex order)",
         EGoalType::Goblin, h, false,
         {{{1, 0}, C2}, {{0, 1}, C1}},
         AutoplayChoice::kMaxExtensions,
         TurnProbe::Path{h, {0, 1}}},
        {"the bound: a better path past it is never seen",
         EGoalType::Goblin, h, false,
         {{{0, 1}, C1}, {{1, 0}, C2}, {{2, 0}, C2}, {{3, 0}, C2}},
         2,
         TurnProbe::Path{h, {0, 1}}},
        {"within the bound the better path wins",
         EGoalType::Goblin, h, false,
         {{{0, 1}, C1}, {{1, 0}, C2}, {{2, 0}, C2}, {{3, 0}, C2}},
         AutoplayChoice::kMaxExtensions,
         TurnProbe::Path{h, {1, 0}, {2, 0}, {3, 0}}},
        {"nothing to take", EGoalType::Goblin, h, false, {}, AutoplayChoice::kMaxExtensions, std::nullopt},
    };
    for (const Row& row : rows) {
        TearDown();
        SetUp();
        auto layout = std::make_unique<LevelData>();
        layout->GoalType = row.goal;
        layout->GoalCount = 10;
        ctrl->InitLevelData(std::move(layout));
        if (row.heroCell != h) PlaceHero(row.heroCell);
        if (row.door) PutOpenDoor();
        for (const PieceSetup& p : row.pieces) Put(p);
        EXPECT_EQ(AutoplayChoice::Choose(*ctrl, row.limit), row.expected) << row.name;
        // The pick leaves the line and the hero as they were.
        EXPECT_EQ(line().SlotList().size(), 1u) << row.name;
        EXPECT_EQ(hero->Attack(), 0) << row.name;
    }
}

TEST_F(AutoplayChoiceTest, PrefersTheEndCellFewestAngryPiecesReachBeforeTheGoal) {
    struct Row {
        const char* name;
        EGoalType goal;
        std::vector<PieceSetup> pieces;
        std::vector<AngrySetup> angry;
        TurnProbe::Path expected;
        int hearts;  // of the pick
    };
    const NodeIndex h{0, 0};
    const AngrySetup besideTwo{{0, 3}};  // orthogonally beside 0,2
    const std::vector<Row> rows = {
        {"a safe end cell before more kills", EGoalType::Boss, {{{0, 1}, C1}, {{0, 2}, C1}}, {besideTwo}, {h, {0, 1}}, 0},
        {"a safe end cell before the goal", EGoalType::Goblin, {{{0, 1}, C1}, {{0, 2}, C1}}, {besideTwo}, {h, {0, 1}}, 0},
        {"an angry goblin the path kills costs nothing",
         EGoalType::Boss, {{{0, 1}, C1}, {{0, 3}, C1}}, {{{0, 2}, ESlotType::Goblin, C1}}, {h, {0, 1}, {0, 2}, {0, 3}}, 0},
        {"a diagonal goblin never hits", EGoalType::Boss, {{{0, 1}, C1}, {{0, 2}, C1}}, {{{1, 3}}}, {h, {0, 1}, {0, 2}}, 0},
        {"a boss's range over the end cell",
         EGoalType::Boss, {{{0, 1}, C1}, {{0, 2}, C1}}, {{{3, 3}, ESlotType::Boss, EUnitColor::None, {{-3, -1}}}}, {h, {0, 1}}, 0},
        {"the fewer attackers when every end is reached",
         EGoalType::Boss, {{{0, 1}, C1}, {{0, 2}, C1}},
         {{{3, 3}, ESlotType::Boss, EUnitColor::None, {{-3, -2}}}, {besideTwo}, {{1, 2}, ESlotType::Goblin, C3}},
         {h, {0, 1}}, 1},  // one boss reaches 0,1; two goblins reach 0,2
    };
    for (const Row& row : rows) {
        TearDown();
        SetUp();
        angry.clear();
        UseLayout(row.goal);
        for (const PieceSetup& p : row.pieces) Put(p);
        for (const AngrySetup& a : row.angry) PutAngry(a);
        const std::optional<TurnProbe::Path> pick = AutoplayChoice::Choose(*ctrl);
        ASSERT_TRUE(pick) << row.name;
        EXPECT_EQ(*pick, row.expected) << row.name;
        EXPECT_EQ(AutoplayChoice::Score(*ctrl, *pick).hearts, row.hearts) << row.name;
    }
}

TEST_F(AutoplayChoiceTest, TheStopCellIsBeforeATargetTheRunDoesNotTake) {
    UseLayout(EGoalType::Boss);
    Put({{0, 1}, C1});
    Put({{0, 2}, C1, 1, 3});  // three points: the run's one hit leaves it standing
    const TurnProbe::Path path{{0, 0}, {0, 1}, {0, 2}};
    EXPECT_EQ(AutoplayChoice::EndCell(path, AutoplayChoice::Targets(*ctrl, path)), (NodeIndex{0, 1}));
    PutAngry({{1, 1}});  // beside 0,1 only
    EXPECT_EQ(AutoplayChoice::Score(*ctrl, path).hearts, 1);
    angry.clear();
}

TEST_F(AutoplayChoiceTest, ATutorialConditionLeavesOutThePathsItsJudgeRefuses) {
    struct Row {
        const char* name;
        AutoplayCondition condition;
        std::optional<TurnProbe::Path> expected;
    };
    const NodeIndex h{0, 0};
    // Kills decide under a boss goal: three one-point goblins up the left column beat the row of
    // two-point pieces through the gem (which only its colour joins here).
    const TurnProbe::Path row{h, {0, 1}, {0, 2}, {0, 3}, {0, 4}};
    const std::vector<Row> rows = {
        {"no condition", {}, TurnProbe::Path{h, {1, 0}, {2, 0}, {3, 0}}},
        {"at least 4 targets", {4, 0, false}, row},
        {"exactly 2 targets", {2, 2, false}, TurnProbe::Path{h, {1, 0}, {2, 0}}},
        {"more targets than any path has", {5, 0, false}, std::nullopt},
        {"a gem strictly inside", {0, 0, true}, row},
    };
    for (const Row& r : rows) {
        TearDown();
        SetUp();
        UseLayout(EGoalType::Boss);
        for (int x = 1; x <= 3; ++x) Put({{x, 0}, C2});
        Put({{0, 1}, C1});
        PutGem({0, 2}, C1, 2);
        Put({{0, 3}, C1, 1, 2});
        Put({{0, 4}, C1, 1, 2});
        const std::optional<TurnProbe::Path> pick = AutoplayChoice::Choose(*ctrl, AutoplayChoice::kMaxExtensions, r.condition);
        EXPECT_EQ(pick, r.expected) << r.name;
        if (pick) EXPECT_TRUE(AutoplayChoice::Meets(*ctrl, *pick, r.condition)) << r.name;
    }
    // A gem at the end or first is not inside.
    EXPECT_FALSE(AutoplayChoice::Meets(*ctrl, {h, {0, 1}, {0, 2}}, {0, 0, true}));
    EXPECT_TRUE(AutoplayChoice::Meets(*ctrl, {h, {0, 1}, {0, 2}, {0, 3}}, {0, 0, true}));
    // Ranked keeps the order Choose picks from, best first, and stops at the count asked.
    const std::vector<TurnProbe::Path> ranked = AutoplayChoice::Ranked(*ctrl, {}, 2);
    ASSERT_EQ(ranked.size(), 2u);
    EXPECT_EQ(ranked.front(), AutoplayChoice::Choose(*ctrl));
}

TEST_F(AutoplayChoiceTest, TargetsTakeTheHitsTheRunWillQueue) {
    auto layout = std::make_unique<LevelData>();
    ctrl->InitLevelData(std::move(layout));
    Put({{0, 1}, C1, 2, 1});        // a goblin raising the attack by 2
    Put({{0, 2}, C1, 0, 2, true});  // a 2-point block: the gain before it breaks it
    Put({{0, 3}, C1, 1, 3});        // a 3-point goblin still takes 1
    const std::vector<AutoplayTarget> t = AutoplayChoice::Targets(*ctrl, {{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].attack, 1);
    EXPECT_TRUE(t[0].killed);
    EXPECT_EQ(t[1].kind, ESlotType::Block);
    EXPECT_EQ(t[1].attack, 2);
    EXPECT_TRUE(t[1].killed);
    EXPECT_EQ(t[2].attack, 1);
    EXPECT_FALSE(t[2].killed);
    const AutoplayScore s = AutoplayChoice::Score(*ctrl, {{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    EXPECT_EQ(s.goal, 1);  // a block breaks, but only goblins count towards a goblin goal
    EXPECT_EQ(s.kills, 2);
    EXPECT_EQ(s.length, 3);
    EXPECT_FALSE(s.door);
    EXPECT_TRUE(AutoplayChoice::Targets(*ctrl, {{0, 1}}).empty());  // not from the hero
}

}  // namespace
