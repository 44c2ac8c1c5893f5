// The autoplay's pick on small fixture boards: the open door first, then the goal, the kills and
// the length, the first found on ties, and the bound on the search.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "board/AutoplayChoice.h"
#include "board/LevelData.h"
#include "unit/board/SelectionFixture.h"

using namespace GameLogic;
using namespace selectiontest;

namespace {

constexpr EUnitColor C1 = EUnitColor::Color1, C2 = EUnitColor::Color2, Last = EUnitColor::Last;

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
