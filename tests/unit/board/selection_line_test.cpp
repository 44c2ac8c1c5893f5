// The drawn path on a fixture board: which pieces join, the cuts, the path attack, the step
// tiers, and the turn probe that plays by the same rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardCamera.h"
#include "board/LevelManager.h"
#include "board/SelectionLine.h"
#include "board/StepDiamondManager.h"
#include "board/TurnProbe.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "unit/board/BoardFixture.h"
#include "unit/board/SelectionFixture.h"
#include "units/PlayerUnit.h"
#include "units/StuffingWithHp.h"
#include "units/anim/AnimComp.h"

using namespace GameLogic;
using namespace selectiontest;

namespace {

// The table runs inside one test, so all rows share a board, a hero and the line itself, and each
// pass has to undo its own pieces. A row places its pieces, plays its choices in order and then
// compares the whole result, so a refused choice shows up as a path shorter than the list of
// choices.
TEST_F(SelectionTest, ChoosePointFollowsTheJoiningRulesAndTheCuts) {
    struct Row {
        const char* name;
        std::vector<PieceSetup> pieces;
        std::vector<Choice> choices;
        Cells path;  // hero first
        int attack;
    };
    // The hero's cell. It opens each expected path because the line starts with the hero already
    // on it.
    const NodeIndex h{0, 0};
    // A worked row, the block that joins: two plain pieces raise the attack to 2, the block's 2
    // points are covered and bring it to 0, and the piece behind it adds 1 again, so the path
    // holds five points and the attack ends at 1. With one piece before the block the attack is 1,
    // less than 2, and the block is refused.
    const std::vector<Row> rows = {
        {"any colour after the hero", {{{0, 1}, C2}}, {{{0, 1}}}, {h, {0, 1}}, 1},
        {"colour None never joins", {{{0, 1}, None}}, {{{0, 1}}}, {h}, 0},
        {"another colour is refused", {{{0, 1}, C1}, {{0, 2}, C2}}, {{{0, 1}}, {{0, 2}}}, {h, {0, 1}}, 1},
        {"after All any colour follows", {{{0, 1}, All}, {{0, 2}, C2}}, {{{0, 1}}, {{0, 2}}}, {h, {0, 1}, {0, 2}}, 2},
        {"Last joins under the colour before it",
         {{{0, 1}, C1}, {{0, 2}, Last}, {{0, 3}, C1}, {{0, 4}, C2}},
         {{{0, 1}}, {{0, 2}}, {{0, 3}}, {{0, 4}}},
         {h, {0, 1}, {0, 2}, {0, 3}},
         3},
        {"diagonals join", {{{1, 1}, C1}, {{2, 0}, C1}}, {{{1, 1}}, {{2, 0}}}, {h, {1, 1}, {2, 0}}, 2},
        {"two steps away is refused", {{{0, 2}, C1}}, {{{0, 2}}}, {h}, 0},
        {"a drag back onto the second-to-last point removes the last",
         {{{0, 1}}, {{0, 2}}},
         {{{0, 1}}, {{0, 2}}, {{0, 1}, true}},
         {h, {0, 1}},
         1},
        {"a drag onto an earlier point does nothing",
         {{{0, 1}}, {{0, 2}}, {{0, 3}}},
         {{{0, 1}}, {{0, 2}}, {{0, 3}}, {{0, 1}, true}, {h, true}},
         {h, {0, 1}, {0, 2}, {0, 3}},
         3},
        {"a tap on an earlier point cuts back to it",
         {{{0, 1}}, {{0, 2}}, {{0, 3}}},
         {{{0, 1}}, {{0, 2}}, {{0, 3}}, {{0, 1}, false}},
         {h, {0, 1}},
         1},
        {"a tap on the hero cuts back to the hero", {{{0, 1}}, {{0, 2}}}, {{{0, 1}}, {{0, 2}}, {h, false}}, {h}, 0},
        {"a line breaker closes the path", {{{0, 1}, C1, 1, 1, false, true}, {{0, 2}}}, {{{0, 1}}, {{0, 2}}}, {h, {0, 1}}, 1},
        {"a block joins when the attack covers its points, and takes them off",
         {{{0, 1}}, {{0, 2}}, {{0, 3}, All, 0, 2, true}, {{0, 4}}},
         {{{0, 1}}, {{0, 2}}, {{0, 3}}, {{0, 4}}},
         {h, {0, 1}, {0, 2}, {0, 3}, {0, 4}},
         1},
        {"a block with more points than the attack is refused",
         {{{0, 1}}, {{0, 2}, All, 0, 2, true}},
         {{{0, 1}}, {{0, 2}}},
         {h, {0, 1}},
         1},
        {"at attack 0 a piece that adds nothing is refused", {{{0, 1}, C1, 0, 1}}, {{{0, 1}}}, {h}, 0},
        {"a last piece that cannot be replaced shows attack 0",
         {{{0, 1}}, {{0, 2}, C1, 1, 1, false, false, false}},
         {{{0, 1}}, {{0, 2}}},
         {h, {0, 1}, {0, 2}},
         0},
        {"a piece after it brings the attack back",
         {{{0, 1}}, {{0, 2}, C1, 1, 1, false, false, false}, {{0, 3}}},
         {{{0, 1}}, {{0, 2}}, {{0, 3}}},
         {h, {0, 1}, {0, 2}, {0, 3}},
         3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const PieceSetup& p : row.pieces) Put(p);
        Choose(row.choices);
        EXPECT_EQ(Path(), row.path);
        EXPECT_EQ(line().Attack(), row.attack);
        EXPECT_EQ(line().LinePointList().size(), row.path.size());
        // The counter must be exactly 1 on the path and 0 off it. That catches a piece scared
        // twice as well as one that a cut dropped without calming it.
        for (const auto& p : pieces) {
            const bool onPath = std::find(row.path.begin(), row.path.end(), p->Slot->Index) != row.path.end();
            EXPECT_EQ(p->scared, onPath ? 1 : 0) << p->Slot->Index.ToString();
        }
        // Back to the hero alone on an empty board for the next row.
        line().CutTheLine(0);
        // The slots are reached through the pieces, so they are emptied before the list is
        // cleared. The cut comes before both, while the pieces it has to calm still stand in their
        // slots.
        for (const auto& p : pieces) p->Slot->Pop();
        pieces.clear();
    }
}

// Popping a piece leaves its colour on the slot, so a join rule that looked at colour alone would
// accept an empty cell. The rule is tried twice, through the line and through the static judge.
TEST_F(SelectionTest, AnEmptiedSlotKeepsItsColourButNeverJoins) {
    Put({{0, 1}, C1});
    At(0, 1)->Pop();
    // Without a colour left behind, the refusal below would prove nothing about the missing piece.
    ASSERT_EQ(At(0, 1)->UnitColor, C1);
    line().ChoosePoint(At(0, 1), true);
    EXPECT_EQ(Path(), (Cells{{0, 0}}));
    // The judge gives its reason: NoPiece, not a mismatch of colour or distance.
    EXPECT_EQ(SelectionLine::JudgeJoin(line().SlotList(), {}, *At(0, 1), hero), EJoinResult::NoPiece);
}

TEST_F(SelectionTest, AReleasedHeroIsForgottenNotWrittenTo) {
    Put({{0, 1}});
    Choose({{{0, 1}}});
    // A non-zero attack first, so that the 0 after the release means something.
    EXPECT_EQ(line().Attack(), 1);
    hero->Release();  // the level ended: the board lets the hero go
    EXPECT_EQ(line().Player(), nullptr);
    EXPECT_EQ(line().Attack(), 0);
    // Clear has to work with points still on the line and no hero behind them.
    line().Clear();
    EXPECT_TRUE(line().SlotList().empty());
    // Drops the controller's raw pointer, so nothing that runs after this reaches the released
    // hero through it.
    ctrl->Player = nullptr;
}

// The recorded colour is what the next piece is matched against: had the point kept Last as its
// colour, the colour before it would be lost. Index 2 is the Last piece, after the hero and the C2
// piece.
TEST_F(SelectionTest, LastRecordsThePreviousColourAndTheDoorIsLast) {
    Put({{0, 1}, C2});
    Put({{0, 2}, Last});
    Choose({{{0, 1}}, {{0, 2}}});
    ASSERT_EQ(line().LinePointList().size(), 3u);
    EXPECT_EQ(line().LinePointList()[2].UnitColor, C2);
    EXPECT_EQ(line().LinePointList()[2].Position, At(0, 2)->Position);
    EXPECT_FALSE(line().LastIsDoor());
    EXPECT_TRUE(line().IsLast(At(0, 2)));
}

TEST_F(SelectionTest, CutsRaiseTheChangeAndTellTheStepCount) {
    int changes = 0;
    line().OnSelectChange.push_back(Extend::Event::Callback<>([&] { ++changes; }));
    std::vector<std::pair<int, std::string>> steps;
    // Kept in a named variable because the same callback is passed again to remove it. It writes
    // to a local by reference, so it must be gone before the test returns.
    Extend::Event::Callback<int, std::string> listener([&](int n, std::string name) { steps.emplace_back(n, std::move(name)); });
    MessageCenter::AddListener(MessageID::UI_GAME_CHANGE_STEP, listener);
    // A snake of 12 goblins: row 0 to the right, then row 1 back to the left.
    std::vector<Choice> snake;
    // Columns 1 to 6 of row 0, then 6 to 1 of row 1. The turn goes from (0, 6) to (1, 6), so
    // consecutive cells are neighbours and the whole snake is a legal path.
    for (int y = 1; y < 7; ++y) snake.push_back({{0, y}});
    for (int y = 6; y >= 1; --y) snake.push_back({{1, y}});
    for (const Choice& c : snake) Put({c.cell});
    Choose(std::vector<Choice>(snake.begin(), snake.begin() + 10));
    EXPECT_EQ(changes, 10);
    ASSERT_EQ(steps.size(), 10u);
    // Index 8 is the ninth join. Nine targets carry no sprite name and the tenth brings the first
    // tier.
    EXPECT_EQ(steps[8], (std::pair<int, std::string>{9, ""}));
    EXPECT_EQ(steps[9], (std::pair<int, std::string>{10, "baoshi_UI_1"}));
    EXPECT_EQ(StepDiamondManager::Instance().CurTier(), 1);
    line().RemoveLastPoint();  // 10 -> 9 targets: the tier goes
    EXPECT_EQ(steps.back(), (std::pair<int, std::string>{9, ""}));
    EXPECT_EQ(changes, 11);
    // Pieces are stored in the order they were put, so index 9 is the tenth goblin, the one just
    // removed.
    EXPECT_EQ(pieces[9]->scared, 0);
    line().CutTheLine(static_cast<int>(line().SlotList().size()) - 1);  // the last point: nothing
    EXPECT_EQ(changes, 11);
    // Nine targets go in one cut, yet the change is raised once: 10 joins, one removal and this
    // cut make the 12 checked after Clear.
    line().CutTheLine(0);
    EXPECT_EQ(Path(), (Cells{{0, 0}}));
    EXPECT_EQ(steps.back(), (std::pair<int, std::string>{0, ""}));
    for (const auto& p : pieces) EXPECT_EQ(p->scared, 0);
    // Clear tells step 0 but raises no change.
    line().Clear();
    EXPECT_EQ(changes, 12);
    EXPECT_TRUE(line().SlotList().empty());
    MessageCenter::RemoveListener(MessageID::UI_GAME_CHANGE_STEP, listener);
}

// The pairs sit on both sides of the thresholds: 9 gives tier 0 and 10 gives 1, 14 gives 1 and 15
// gives 2, 29 gives 4 and 30 gives 5. The count 45 shows that the tier stops at 5.
TEST(StepDiamondTest, TiersByTargetCount) {
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {9, 0}, {10, 1}, {14, 1}, {15, 2}, {24, 3}, {29, 4}, {30, 5}, {45, 5}};
    for (auto [num, tier] : cases) {
        StepDiamondManager::Instance().SetDiamondSprite(num);
        EXPECT_EQ(StepDiamondManager::Instance().CurTier(), tier) << num;
        const StepDiamondInfo info = StepDiamondManager::Instance().GetCurStepDiamondInfo();
        EXPECT_EQ(info.DiamondCount, tier) << num;
        EXPECT_EQ(std::string(info.UIPrefab), tier ? "baoshi_UI_" + std::to_string(tier) : "") << num;
    }
    // The manager is a singleton, so the last tier of 5 would otherwise stay for whatever uses it
    // next.
    StepDiamondManager::Instance().OnLevelStart();
    EXPECT_EQ(StepDiamondManager::Instance().CurTier(), 0);
}

// From the hero any colour may follow. After (0, 1) only the other C1 piece fits, and after (1, 0)
// nothing does, since no second C2 exists. The block next to (1, 1) needs 5 points of attack,
// while a path reaching it has 2 at best.
TEST_F(SelectionTest, TheProbeListsLegalPathsDepthFirstWithoutSideEffects) {
    Put({{0, 1}, C1});
    Put({{1, 0}, C2});
    Put({{1, 1}, C1});
    Put({{2, 2}, C1, 0, 5, true});  // a block the path can never afford
    const NodeIndex h{0, 0};
    // An empty path stands for the hero alone, so his neighbours are listed.
    EXPECT_EQ(TurnProbe::JoinableNext(*ctrl, {}), (Cells{{0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(TurnProbe::JoinableNext(*ctrl, {h, {0, 1}}), (Cells{{1, 1}}));
    EXPECT_TRUE(TurnProbe::JoinableNext(*ctrl, {{0, 1}}).empty());  // not from the hero
    // A path comes before its own extensions, and neighbours follow the order JoinableNext gives.
    const std::vector<TurnProbe::Path> all = {
        {h, {0, 1}}, {h, {0, 1}, {1, 1}}, {h, {1, 0}}, {h, {1, 1}}, {h, {1, 1}, {0, 1}},
    };
    EXPECT_EQ(TurnProbe::LegalPaths(*ctrl, 5, 5000), all);
    // The last argument caps how many paths are returned, and the middle one how many targets a
    // path may have: a cap of 2 keeps the first two, a depth of 1 keeps the three with a single
    // target.
    EXPECT_EQ(TurnProbe::LegalPaths(*ctrl, 5, 2), (std::vector<TurnProbe::Path>{all[0], all[1]}));
    EXPECT_EQ(TurnProbe::LegalPaths(*ctrl, 1, 5000), (std::vector<TurnProbe::Path>{all[0], all[2], all[3]}));
    // Every path the probe lists is drawn as listed by the line itself.
    for (const TurnProbe::Path& p : all) {
        // Each path is drawn from the hero alone, since points left by the previous one would
        // change which pieces may join. The loop starts at 1 because the hero is already there.
        line().CutTheLine(0);
        for (size_t i = 1; i < p.size(); ++i) line().ChoosePoint(board->GetSlot(p[i]), true);
        EXPECT_EQ(Path(), p);
    }
    line().CutTheLine(0);
    // Nothing changed: the hero's attack, the line, the pieces.
    EXPECT_EQ(hero->Attack(), 0);
    EXPECT_EQ(Path(), (Cells{h}));
    for (const auto& piece : pieces) EXPECT_EQ(piece->scared, 0);
    const nlohmann::json snap = TurnProbe::Snapshot();
    // Steps count targets, not points: the hero alone gives 0 steps but one cell in the path.
    EXPECT_EQ(snap["steps"], 0);
    EXPECT_EQ(snap["path"], nlohmann::json::parse("[[0,0]]"));
    EXPECT_EQ(snap["tier"], 0);
}

}  // namespace

namespace {

// Touches through the input queue, the board camera and the "Level" colliders, as a player's.
class SelectionTouchTest : public SelectionTest {
protected:
    // The base fixture runs first because the camera is looked up in the scene it builds.
    void SetUp() override {
        SelectionTest::SetUp();
        engine::GameObject* main = scene.FindByName("Main Camera");
        main->SetTag("MainCamera");
        camera = main->GetComponent<engine::Camera>();
    }
    // One call is one frame. The slot's world position is turned into screen coordinates, so the
    // line's own cast has to find the way back to the same slot. The frame is opened before the
    // pointer event is pushed and the line reads it last.
    void Touch(engine::PointerPhase phase, NodeIndex cell) {
        const engine::Vector3 p = camera->WorldToScreenPoint(board->GetSlot(cell)->GetTransform()->Position());
        engine::Input::BeginFrame();
        engine::Input::PushPointer(phase, p.x, p.y, 0);
        line().UpdateByState();
    }
    void TouchOff(engine::PointerPhase phase) {
        engine::Input::BeginFrame();
        engine::Input::PushPointer(phase, -5000, -5000, 0);
        line().UpdateByState();
    }
    // Input is global, so a pointer left down here would still be down for the next test.
    void TearDown() override {
        engine::Input::Reset();
        SelectionTest::TearDown();
    }
    engine::Camera* camera = nullptr;
};

TEST_F(SelectionTouchTest, ADragThroughTheCamerasCastBuildsThePath) {
    using P = engine::PointerPhase;
    Put({{0, 1}});
    Put({{1, 2}});
    Put({{1, 3}, C2});
    line().Clear();  // an empty path: the first touch adds the hero
    Touch(P::Down, {0, 0});
    Touch(P::Move, {0, 1});
    Touch(P::Move, {0, 1});  // held on one slot: acts once
    Touch(P::Move, {1, 2});
    Touch(P::Move, {1, 3});  // another colour
    EXPECT_EQ(Path(), (Cells{{0, 0}, {0, 1}, {1, 2}}));
    Touch(P::Move, {0, 1});  // back onto the second-to-last point
    EXPECT_EQ(Path(), (Cells{{0, 0}, {0, 1}}));
    TouchOff(P::Move);  // off the board: nothing hit, nothing remembered
    Touch(P::Move, {1, 2});
    EXPECT_EQ(Path(), (Cells{{0, 0}, {0, 1}, {1, 2}}));
    Touch(P::Up, {1, 2});
    line().SetIsActive(false);  // frozen: touches change nothing
    // If the line were active, this touch would cut the path back to the hero, so an unchanged
    // path proves the freeze.
    Touch(P::Down, {0, 0});
    EXPECT_EQ(Path(), (Cells{{0, 0}, {0, 1}, {1, 2}}));
    // Lifts the pointer while still frozen, so the next Down is a fresh press.
    Touch(P::Up, {0, 0});
    line().SetIsActive(true);
    Touch(P::Down, {0, 0});  // a tap on the hero cuts back to it
    EXPECT_EQ(Path(), (Cells{{0, 0}}));
}

}  // namespace
