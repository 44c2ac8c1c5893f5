// The tutorial's steps on a fake level control: the path-length judge with its tip object, empty
// tips, the script's path off the board, and the round trigger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/SelectionLine.h"
#include "engine/bt/Root.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "tutorial/GuideActions.h"
#include "tutorial/GuideBlackboard.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuideTrigger.h"
#include "tutorial/SelectJudgers.h"
#include "unit/board/BoardFixture.h"

namespace {

using Extend::Event::Callback;

// Runs single tutorial nodes in a small behaviour tree against the board fixture's level control
// and the real selection line. A test builds a node on Board(), hands it to Run, then grows the
// path, starts a round or opens the door, and checks what the node did. Dialogues go no further
// than a message listener, which records text and mask and keeps the callback, so a test dismisses
// a dialogue by calling pending[0]. The line and the message centre are shared by the whole
// process, so SetUp clears the line and TearDown removes what the test added.
class GuideNodesTest : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // An empty hook keeps the real overlay from being opened; the dialogue message below is
        // all these tests need.
        GuideManager::Instance().OpenOverlayHook = [] {};
        // The callback's parameter types have to match those the message is sent with. Under ties
        // the listener to life, so the Release in TearDown ends it before the next test.
        MessageCenter::AddListener(MessageID::UI_GUIDE_DIALOGUE,
                                   Callback<std::string, bool, bool, Callback<>>(&life, "Dialogue", [this](std::string text, bool mask, bool, Callback<> cb) {
                                       dialogues.push_back(text);
                                       masks.push_back(mask);
                                       if (!cb.Empty()) pending.push_back(cb);
                                   }).Under(life.Life()));
        line().Clear();
        hero = PutGoblin(0, 3, EUnitColor::Color1);  // stands in for the hero's slot as point 0
        line().AddPoint(At(0, 3));
    }
    void TearDown() override {
        // The tree goes first, while the line and the level control its nodes hook into still
        // exist; BoardTest::TearDown comes last for the same reason.
        tree.reset();
        line().Clear();
        GuideManager::Instance().OpenOverlayHook = nullptr;
        life.Release();
        BoardTest::TearDown();
    }
    GameLogic::SelectionLine& line() { return GameLogic::SelectionLine::Instance(); }
    // Cuts back to point 0, the hero, then adds the targets row by row, seven to a row from row 1.
    // Grow(8) fills (1,0) to (1,6) and then (2,0), which makes nine slots but eight targets.
    void Grow(int targets) {
        line().CutTheLine(0);
        for (int i = 0; i < targets; ++i) line().AddPoint(At(1 + i / 7, i % 7));
    }
    // The tree gets a blackboard of its own here; the local bb hides the member that Board()
    // returns. Both share the clock and the level control. The previous tree is destroyed when the
    // new one is assigned, before the new one starts.
    void Run(std::unique_ptr<engine::bt::Node> node) {
        auto bb = std::make_unique<engine::bt::Blackboard>(clock);
        Guide::SetLvCtrl(*bb, ctrl.get());
        tree = std::make_unique<engine::bt::Root>(std::move(node), std::move(bb));
        tree->Start();
    }
    // Nodes want a blackboard in their constructor, before Run has made the tree's, so this one is
    // created on first use and kept for the test.
    engine::bt::Blackboard& Board() {
        if (!bb) {
            bb = std::make_unique<engine::bt::Blackboard>(clock);
            Guide::SetLvCtrl(*bb, ctrl.get());
        }
        return *bb;
    }

    engine::Lifetime life;
    engine::bt::Clock clock;
    std::unique_ptr<engine::bt::Blackboard> bb;
    // Declared after clock and bb, so it is destroyed before them even if TearDown did not reset
    // it.
    std::unique_ptr<engine::bt::Root> tree;
    std::vector<std::string> dialogues;
    std::vector<bool> masks;
    std::vector<Callback<>> pending;
    GameLogic::Goblin* hero = nullptr;
};

TEST_F(GuideNodesTest, CountJudgeRefusesBelowItsCountShowsTheTipObjectAtExactlyItAndLetsTheAttackGo) {
    auto tip = std::make_unique<Guide::ShowUITip>("Guide_attack");
    auto judge = std::make_unique<Guide::SelectCountJudgerWithAction>(Board(), 7, "不够7个妖精，选择更多的妖精吧。", "现在！点击右下角攻击按钮开始战斗！", std::move(tip));
    // Taken before the move. The tree owns the node from Run on and keeps it after it completes,
    // so the pointer stays good for the checks at the end.
    Guide::SelectCountJudgerWithAction* j = judge.get();
    auto* action = static_cast<Guide::ShowUITip*>(j->SuccessAction());
    // The line is a singleton: listeners other tests of this process left behind stay counted.
    const size_t listenersBefore = line().OnSelectChange.size();
    Run(std::move(judge));
    ASSERT_EQ(ctrl->ExtraFightJudger.size(), 1u);

    Grow(6);
    EXPECT_FALSE(ctrl->JudgePlayerAttack());
    ASSERT_FALSE(dialogues.empty());
    EXPECT_EQ(dialogues.back(), "不够7个妖精，选择更多的妖精吧。");
    EXPECT_TRUE(masks.back());
    EXPECT_FALSE(action->IsShown());  // no "/UIRoot/BottomCanvas" in this scene: logged, nothing shown

    // The success tip belongs to the change that brings the count to exactly 7; going from 7 to 8
    // leaves the dialogue count as it was.
    line().AddPoint(At(5, 0));  // the 7th
    EXPECT_EQ(dialogues.back(), "现在！点击右下角攻击按钮开始战斗！");
    EXPECT_FALSE(masks.back());  // closed by any touch
    const size_t shown = dialogues.size();
    line().AddPoint(At(5, 1));  // the 8th: no new tip
    EXPECT_EQ(dialogues.size(), shown);

    // Back to 6: refused again.
    line().CutTheLine(6);
    // CutTheLine(6) keeps indices 0 to 6, the hero and six targets. The earlier success at 7 is
    // not remembered: the count is judged afresh at each attack.
    EXPECT_FALSE(ctrl->JudgePlayerAttack());
    EXPECT_TRUE(tree->IsActive());

    Grow(8);
    EXPECT_TRUE(ctrl->JudgePlayerAttack());  // completes inside its own answer
    EXPECT_FALSE(j->IsActive());
    EXPECT_TRUE(ctrl->ExtraFightJudger.empty());
    EXPECT_EQ(line().OnSelectChange.size(), listenersBefore) << "the judge took its listener away";
}

TEST_F(GuideNodesTest, EmptyTipsAreNotShown) {
    // Both moments that would show a tip are reached, a refusal at 1 and the exact count at 3, so
    // the empty list covers both texts.
    Run(std::make_unique<Guide::SelectCountJudger>(Board(), 3, "", ""));
    Grow(1);
    EXPECT_FALSE(ctrl->JudgePlayerAttack());
    Grow(3);
    EXPECT_TRUE(dialogues.empty());
    EXPECT_TRUE(ctrl->JudgePlayerAttack());
}

TEST_F(GuideNodesTest, GemJudgeWantsAGemStrictlyInsideThePath) {
    Run(std::make_unique<Guide::SelectDiamondJudger>(Board(), "连接到宝石后，可以连接其他颜色的妖精！制造更长的路径！", "路径必须穿过宝石！"));
    // No gem on the path.
    Grow(3);
    EXPECT_FALSE(ctrl->JudgePlayerAttack());
    EXPECT_EQ(dialogues.back(), "路径必须穿过宝石！");
    // Ending on the gem.
    line().CutTheLine(1);
    // The slot has to be a gem before it joins the path, because the judge reacts to the change
    // that AddPoint raises.
    At(1, 1)->SlotType = ESlotType::Source;
    line().AddPoint(At(1, 1));
    EXPECT_EQ(dialogues.back(), "连接到宝石后，可以连接其他颜色的妖精！制造更长的路径！");
    EXPECT_FALSE(ctrl->JudgePlayerAttack());
    // Through it.
    line().AddPoint(At(1, 2));
    // The path is now the hero, (1,0), the gem and (1,2). The gem at index 2 has a slot after it,
    // which is what the judge was missing.
    EXPECT_TRUE(ctrl->JudgePlayerAttack());
    EXPECT_TRUE(ctrl->ExtraFightJudger.empty());
    At(1, 1)->SlotType = ESlotType::Goblin;
}

TEST_F(GuideNodesTest, SelectIndexOffTheBoardChangesNothingAndCompletes) {
    auto select = std::make_unique<Guide::SelectIndex>(Board(), NodeIndex{9, 9});
    Guide::SelectIndex* s = select.get();
    Grow(2);
    Run(std::move(select));
    EXPECT_FALSE(s->IsActive());
    // The hero and the two targets of Grow(2): an index off the board must not even cut the line.
    EXPECT_EQ(line().SlotList().size(), 3u);
    auto onBoard = std::make_unique<Guide::SelectIndex>(Board(), NodeIndex{2, 2});
    Run(std::move(onBoard));
    // On the board the old targets are dropped and the path becomes the hero and the chosen slot.
    ASSERT_EQ(line().SlotList().size(), 2u);
    EXPECT_EQ(line().SlotList()[1], At(2, 2));
}

TEST_F(GuideNodesTest, RoundTriggerStartsItsChildOnceAtTheNextRoundAndStopsListening) {
    auto trigger = std::make_unique<Guide::TriggerRoundStart>(Board(), std::make_unique<Guide::ShowDialogue>("通常情况下，我只能穿过颜色相同的妖精。"));
    Guide::TriggerRoundStart* t = trigger.get();
    Run(std::move(trigger));
    EXPECT_TRUE(dialogues.empty());
    ctrl->OnPlayerRoundStart();
    // The second round must not start the child again, so one dialogue is expected after two
    // rounds.
    ctrl->OnPlayerRoundStart();
    ASSERT_EQ(dialogues.size(), 1u);
    ASSERT_EQ(pending.size(), 1u);
    // Completing the child completes the trigger as well, which the next line checks.
    pending[0]();  // dismissed
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(ctrl->OnNewRound.empty());
}

TEST_F(GuideNodesTest, DoorTriggerStartsItsChildAtTheDoorsOpeningAndLeavesNoHookBehind) {
    // Counted first, since the board may already have listeners; the test compares against this
    // number and not against zero.
    const size_t before = board->OnDoorOpen.size();
    auto trigger = std::make_unique<Guide::TriggerOpenDoor>(Board(), std::make_unique<Guide::ShowDialogue>("出口已经打开！"));
    Guide::TriggerOpenDoor* t = trigger.get();
    Run(std::move(trigger));
    EXPECT_EQ(board->OnDoorOpen.size(), before + 1);
    board->OpenDoor();
    ASSERT_EQ(dialogues.size(), 1u);
    ASSERT_EQ(pending.size(), 1u);
    pending[0]();
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(board->OnDoorOpen.size(), before);
    // Stopped from outside while waiting: the hook goes too.
    Run(std::make_unique<Guide::TriggerOpenDoor>(Board(), std::make_unique<Guide::ShowDialogue>("出口已经打开！")));
    EXPECT_EQ(board->OnDoorOpen.size(), before + 1);
    tree->Stop();
    EXPECT_EQ(board->OnDoorOpen.size(), before);
}

TEST_F(GuideNodesTest, AStoppedDialoguesCallbackNeverRuns) {
    auto say = std::make_unique<Guide::ShowDialogue>("看！妖精掉落了宝石！");
    Guide::ShowDialogue* d = say.get();
    Run(std::move(say));
    ASSERT_EQ(pending.size(), 1u);
    tree->Stop();
    // The test still holds a copy of the callback, so it must go dead when the node stops, and
    // stay dead once the tree is destroyed.
    EXPECT_FALSE(pending[0].Alive());
    tree.reset();
    EXPECT_FALSE(pending[0].Alive());
    (void)d;
}

}  // namespace
