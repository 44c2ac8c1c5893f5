// The tutorial overlay in the game's scene: dialogues with and without the mask, the pending
// callbacks, drawing frozen under the mask and back 5 frames after a close, and the pointers.
#include <gtest/gtest.h>

#include "board/SelectionLine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuideMaskController.h"
#include "tutorial/GuideUI.h"
#include "unit/screens/ScreensFixture.h"

namespace {

using Extend::Event::Callback;

// Drives the real tutorial overlay through GuideManager, with touches and frames supplied by the
// screens fixture. A test shows a dialogue or a focus, lets a frame pass, then reads the overlay's
// state and whether the selection line accepts drawing. Dismissal is tested by a tap on the mask
// or, without a mask, by a touch elsewhere, and counters show how often each callback ran. The
// overlay holds callbacks until a dismissal, so the order of showing, closing and tapping decides
// which of them run.
class GuideUITest : public test::ScreensFixture {
protected:
    GuideUI* Ui() { return dynamic_cast<GuideUI*>(UIManager::Instance().GetUIByName(GuideUI::NAME)); }
    // The callback holds a reference to the counter, so the counter has to outlive the overlay's
    // use of it; the tests keep it as a local for their whole body.
    Callback<> Count(int& n) { return Callback<>([&n] { ++n; }); }
    bool Drawing() { return GameLogic::SelectionLine::Instance().IsActive(); }
    // Press and release go into separate frames, each opened by BeginFrame and ended by a Tick, so
    // the overlay sees the press before the release. The point is not aimed at any control.
    void TouchAnywhere() {
        engine::Input::BeginFrame();
        engine::Input::PushPointer(engine::PointerPhase::Down, 30, 900, 0);
        scene_->Tick(1.0 / 60);
        engine::Input::BeginFrame();
        engine::Input::PushPointer(engine::PointerPhase::Up, 30, 900, 0);
        scene_->Tick(1.0 / 60);
    }
};

TEST_F(GuideUITest, AMaskDialogueFreezesDrawingAndItsDismissalRunsTheCallbackOnceThenDrawingReturnsAfterFiveFrames) {
    int ran = 0;
    GuideManager::Instance().ShowDialogue("这里有颜色各异的小妖精，我们的任务就是要把它们清理干净！", true, true, Count(ran));
    Frames(1);
    ASSERT_TRUE(Showing(GuideUI::NAME));
    GuideUI* ui = Ui();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->IsMaskShown());
    EXPECT_EQ(ui->DialogueText(), "这里有颜色各异的小妖精，我们的任务就是要把它们清理干净！");
    EXPECT_FALSE(Drawing());
    // A dialogue alone cuts no hole in the mask; a focus changes the type to UI, as the last test
    // checks.
    EXPECT_EQ(ui->MaskController()->MaskType(), GuideMaskController::EMaskType::Empty);
    TapPath("/UIRoot/TopCanvas/GuideUI/Mask");
    EXPECT_FALSE(Showing(GuideUI::NAME));
    EXPECT_EQ(ran, 1);
    // The closing touch must not draw: drawing is off for five frames.
    Frames(3);
    EXPECT_FALSE(Drawing());
    // Checks after three and six frames bracket the five-frame delay without depending on the
    // exact frame in which the tap was handled.
    Frames(3);
    EXPECT_TRUE(Drawing());
    EXPECT_EQ(ran, 1);
}

TEST_F(GuideUITest, ADialogueWithoutMaskLeavesDrawingOnAndClosesAtTheNextTouchDownAndUpAnywhere) {
    int ran = 0;
    GuideManager::Instance().ShowDialogue("现在！点击右下角攻击按钮开始战斗！", false, true, Count(ran));
    Frames(1);
    ASSERT_TRUE(Showing(GuideUI::NAME));
    EXPECT_FALSE(Ui()->IsMaskShown());
    EXPECT_TRUE(Drawing());
    // There is no mask to tap here, so the touch goes to the screen at large.
    TouchAnywhere();
    Frames(1);
    EXPECT_FALSE(Showing(GuideUI::NAME));
    EXPECT_EQ(ran, 1);
}

TEST_F(GuideUITest, TwoUndismissedDialoguesBothRunAtTheNextDismissal) {
    int first = 0, second = 0;
    GuideManager::Instance().ShowDialogue("让我们看看一次性击杀10个或者更多妖精会发生什么。", true, true, Count(first));
    GuideManager::Instance().ShowDialogue("制造一条足够长的路径就能得到一块宝石。", true, false, Count(second));
    Frames(1);
    // The second dialogue replaces the text but not the first one's callback. Dropping it would
    // leave the first caller waiting for an answer that never comes.
    EXPECT_EQ(Ui()->PendingCallbacks(), 2u);
    EXPECT_EQ(Ui()->DialogueText(), "制造一条足够长的路径就能得到一块宝石。");
    TapPath("/UIRoot/TopCanvas/GuideUI/Mask");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(GuideUITest, AClosingThatIsNotADismissalDropsThePendingCallbacks) {
    int stale = 0, fresh = 0;
    GuideManager::Instance().ShowDialogue("看！妖精掉落了宝石！", true, true, Count(stale));
    Frames(1);
    // Closes the screen directly instead of tapping the mask, so the callback must be discarded
    // without running.
    UIManager::Instance().CloseGameUI(GuideUI::NAME);  // as the level's clear does
    Frames(1);
    GuideManager::Instance().ShowDialogue("这里有颜色各异的小妖精，我们的任务就是要把它们清理干净！", true, true, Count(fresh));
    Frames(1);
    // One and not two: the stale callback was gone before the fresh dialogue was added.
    EXPECT_EQ(Ui()->PendingCallbacks(), 1u);
    TapPath("/UIRoot/TopCanvas/GuideUI/Mask");
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(fresh, 1);
}

TEST_F(GuideUITest, ABoardFocusPutsTheScenePointerWhereTheBoardCameraSeesThePositionAndCutsAHoleThere) {
    GuideManager::Instance().ShowDialogue("从我的位置出发", true, true, Callback<>());
    const engine::Vector3 world{0.0f, -4.5f, 0.0f};  // the hero's cell of level 1
    GuideManager::Instance().ShowFocusTarget(world, Guide::EFocusType::InScene, true);
    Frames(1);
    GuideUI* ui = Ui();
    ASSERT_NE(ui, nullptr);
    EXPECT_STREQ(ui->PointerShown(), "scene");
    EXPECT_FALSE(ui->DialogueText().empty());  // the dialogue shown with it stays
    EXPECT_FALSE(Drawing());
    engine::GameObject* mainCamera = scene_->Find("Main Camera");
    ASSERT_NE(mainCamera, nullptr);
    // The expected point passes through two cameras: the main camera turns the world position into
    // screen pixels, then the UI camera turns those into the overlay root's local space. Using one
    // camera for both steps would give a different point wherever their views differ.
    const engine::Vector3 screen = mainCamera->GetComponent<engine::Camera>()->WorldToScreenPoint(world);
    engine::Vector2 expected{};
    auto* root = dynamic_cast<engine::RectTransform*>(ui->Root());
    ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(root, {screen.x, screen.y}, UIManager::Instance().UICamera(), &expected));
    // Compared in the root's local units, with half a unit allowed for rounding in the two
    // conversions.
    const engine::Vector3 pointer = Obj(GuideUI::NAME, "Select01")->GetTransform()->LocalPosition();
    EXPECT_NEAR(pointer.x, expected.x, 0.5f);
    EXPECT_NEAR(pointer.y, expected.y, 0.5f);
    GuideMaskController* mask = ui->MaskController();
    EXPECT_EQ(mask->MaskType(), GuideMaskController::EMaskType::UI);
    ASSERT_NE(mask->curMaterial(), nullptr);
    // The hole's centre is given to the material in the same local space as the pointer, so both
    // are checked against one expected point.
    const engine::Vector4 centre = mask->curMaterial()->GetVector("_Center");
    EXPECT_NEAR(centre.x, expected.x, 0.5f);
    EXPECT_NEAR(centre.y, expected.y, 0.5f);
    // A screen focus shows the other pointer only.
    GuideManager::Instance().ShowFocusTarget(Obj(GuideUI::NAME)->GetTransform()->Position(), Guide::EFocusType::InUI, true);
    EXPECT_STREQ(ui->PointerShown(), "ui");
}

}  // namespace
