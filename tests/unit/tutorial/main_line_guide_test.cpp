// The main-line guides on the game's screens: the start-up catch-up and the menu's check over the
// saved progress, finishing one guide per call, and the guide screen's steps (lighting at once or
// later, the touch rules, the input lock, failures that close the screen).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "progress/ProgressLinks.h"
#include "tutorial/GuideHistory.h"
#include "tutorial/GuideLineBase.h"
#include "tutorial/GuideLineData.h"
#include "tutorial/GuideLineManager.h"
#include "tutorial/GuideLineShaderController.h"
#include "tutorial/MainLineGuideUI.h"
#include "unit/screens/MenuScreensFixture.h"

namespace {

constexpr const char* kInn = "/UIRoot/BottomCanvas/InnUI/";

class MainLineGuideTest : public test::MenuScreensFixture {
protected:
    void SetUp() override {
        MenuScreensFixture::SetUp();
        GuideLineManager::SetRecorder(nullptr);  // the real guide screen
        ProgressLinks::SetLevelPassQuery([this](int id) { return passed.count(id) != 0; });
        GuideHistory::Run().Clear();
    }
    void TearDown() override {
        ProgressLinks::Reset();
        MenuScreensFixture::TearDown();
    }
    GuideLineManager& Guide() { return GuideLineManager::Instance(); }
    void Progress(GuideLineID id) {
        Player().SetCurMainLineGuideID(static_cast<int>(id));
        Guide().curGuideLineID = id;
    }
    int Saved() { return Player().CurMainLineGuideID(); }
    GuideLineShaderController* Backdrop() { return MainLineGuideUI::BGShaderControl.Get(); }
    bool Lit() { return Backdrop() && Backdrop()->Target() && MainLineGuideUI::imgbg.Get() && MainLineGuideUI::imgbg->Enabled(); }
    int ShownStep() {
        GuideLineBase* g = MainLineGuideUI::curGuide.Get();
        return g ? g->CurIdx() : -2;
    }
    // The step `idx` of a guide made by the screen.
    GuideLineData* StepOf(GuideLineID id, int idx) {
        auto* ui = static_cast<MainLineGuideUI*>(UIManager::Instance().GetUIByName(MainLineGuideUI::NAME));
        if (!ui) return nullptr;
        auto it = ui->GuideDic().find(static_cast<int>(id));
        if (it == ui->GuideDic().end() || !it->second.Get()) return nullptr;
        const auto& all = it->second->AllGuide();
        return idx < static_cast<int>(all.size()) ? all[static_cast<size_t>(idx)].Get() : nullptr;
    }
    // The inn with the task guide's rest step lit, the lock gone.
    void InnRestLit() {
        Progress(GuideLineID::GuideLineTask);
        UIManager::Instance().ShowGameUI("InnUI");
        Guide().ShowGuide(GuideLineID::GuideLineTask, 1);
        Seconds(0.6);
        ASSERT_TRUE(Lit());
    }
    std::vector<std::string> History(const char* what) {
        std::vector<std::string> out;
        for (const auto& e : GuideHistory::Run().Report())
            if (e["what"] == what) out.push_back(e["guide"].get<std::string>() + (e["step"].is_null() ? "" : ":" + std::to_string(e["step"].get<int>())));
        return out;
    }
    std::set<int> passed;
};

TEST_F(MainLineGuideTest, StartUpCatchesUpOnLessonsAlreadyDone) {
    struct Case {
        int progress;
        std::set<int> levels;
        bool guideChest;
        int expected;
    } cases[] = {
        {0, {}, false, 0},          // nothing done
        {0, {1}, false, 1},         // level 1 passed
        {2, {}, false, 2},          // the inn's chest not yet won
        {3, {}, false, 4},          // the chest pavilion: the guide chest is gone
        {4, {}, false, 4},          // back to the levels: nothing to catch up
        {5, {4}, false, 7},         // the weapon's unlock level passed: 5 and 6, the weapon owned
        {7, {}, false, 7},          // the weapon not equipped
        {0, {1, 2}, true, 3},       // levels 1 and 2, then the guide chest taken (the inn done), still held
    };
    for (const Case& c : cases) {
        passed = c.levels;
        if (c.guideChest) Player().AddChest(GuideLineManager::GuideChestID);
        Player().SetCurMainLineGuideID(c.progress);
        GuideHistory::Run().Clear();
        Guide().Initialize();
        EXPECT_EQ(Saved(), c.expected) << "from " << c.progress;
        EXPECT_EQ(static_cast<int>(Guide().curGuideLineID), c.expected);
        EXPECT_EQ(History("catch-up").size(), static_cast<size_t>(c.expected - c.progress)) << "one catch-up per guide";
        EXPECT_TRUE(History("finish").empty());
    }
    Player().UseWeapon(GuideLineManager::GuideWeaponID);
    Player().SetCurMainLineGuideID(7);
    Guide().Initialize();
    EXPECT_EQ(Saved(), 8) << "the guide weapon equipped";
}

TEST_F(MainLineGuideTest, MenuCheckShowsTheCurrentGuideOrFinishesWhatIsDone) {
    Progress(GuideLineID::GuideLineLevel2);
    Guide().CheckMainLineGuide();
    ASSERT_TRUE(Showing(MainLineGuideUI::NAME));
    EXPECT_EQ(MainLineGuideUI::curGuide->GuideID, GuideLineID::GuideLineLevel2);
    EXPECT_EQ(ShownStep(), 0);
    UIManager::Instance().CloseGameUI(MainLineGuideUI::NAME);

    passed = {2};
    Guide().CheckMainLineGuide();
    EXPECT_FALSE(Showing(MainLineGuideUI::NAME)) << "level 2 is passed already";

    // 5 with the weapon's unlock level passed: 5 and 6 finish (the weapon is owned), then 7 points
    // at the menu's smithy button.
    ASSERT_TRUE(Showing("MenuUI"));
    passed = {4};
    Progress(GuideLineID::GuideLineSmithy);
    Guide().CheckMainLineGuide();
    EXPECT_EQ(Saved(), 7);
    EXPECT_EQ(History("finish"), (std::vector<std::string>{"GuideLineSmithy", "GuideLineLevel_A_Smithy"}));
    ASSERT_TRUE(Showing(MainLineGuideUI::NAME));
    EXPECT_EQ(MainLineGuideUI::curGuide->GuideID, GuideLineID::GuideLineSmithyWeapon);
    EXPECT_EQ(ShownStep(), 3);
    UIManager::Instance().CloseGameUI(MainLineGuideUI::NAME);
    // Without the menu, 7 stops.
    UIManager::Instance().CloseGameUI("MenuUI");
    Guide().CheckMainLineGuide();
    EXPECT_TRUE(log.Contains("其他情况"));
    EXPECT_FALSE(Showing(MainLineGuideUI::NAME));
}

TEST_F(MainLineGuideTest, ProgressEightWithoutTheWeaponEquippedStepsBackToSeven) {
    Progress(GuideLineID::GuideLineUseWeapon);
    Guide().CheckMainLineGuide();
    EXPECT_TRUE(log.Contains("出现了没有使用的情况"));
    EXPECT_EQ(Saved(), 7);
    EXPECT_EQ(Guide().curGuideLineID, GuideLineID::GuideLineSmithyWeapon);
    EXPECT_EQ(History("setback"), (std::vector<std::string>{"GuideLineUseWeapon"}));
    ASSERT_TRUE(Showing(MainLineGuideUI::NAME)) << "with the menu showing, 7 points at the smithy";
    EXPECT_EQ(ShownStep(), 3);
    UIManager::Instance().CloseGameUI(MainLineGuideUI::NAME);

    // Equipped: 8 shows its guide.
    Player().UseWeapon(GuideLineManager::GuideWeaponID);
    Progress(GuideLineID::GuideLineUseWeapon);
    Guide().CheckMainLineGuide();
    EXPECT_EQ(Saved(), 8);
    EXPECT_TRUE(Showing(MainLineGuideUI::NAME));
}

TEST_F(MainLineGuideTest, CallsForAnotherGuideAreIgnored) {
    Progress(GuideLineID::GuideLineUseWeapon);
    Guide().ShowGuide(GuideLineID::GuideLineSmithyWeapon, 3);
    EXPECT_FALSE(Showing(MainLineGuideUI::NAME));
    Guide().FinishGuide(GuideLineID::GuideLineSmithyWeapon, true);
    EXPECT_EQ(Saved(), 8);
}

// The inn guide's last step chains on (EndShowNext): closing it finishes the guide, so the
// outer finish must not finish the next guide too.
TEST_F(MainLineGuideTest, FinishingWithTheLastChainingStepShownFinishesOneGuide) {
    Progress(GuideLineID::GuideLineTask);
    UIManager::Instance().ShowGameUI("InnUI");
    Guide().ShowGuide(GuideLineID::GuideLineTask, 3);
    ASSERT_TRUE(Showing(MainLineGuideUI::NAME));
    Guide().FinishGuide(GuideLineID::GuideLineTask, true);
    EXPECT_EQ(Saved(), 3);
    EXPECT_FALSE(Showing(MainLineGuideUI::NAME));
    EXPECT_EQ(History("finish"), (std::vector<std::string>{"GuideLineTask"}));
}

TEST_F(MainLineGuideTest, PastTheLastStepFinishesOnce) {
    Progress(GuideLineID::GuideLineTask);
    Guide().ShowGuide(GuideLineID::GuideLineTask, 4);
    EXPECT_EQ(Saved(), 3);
    EXPECT_FALSE(Showing(MainLineGuideUI::NAME));
}

TEST_F(MainLineGuideTest, DelayedLightWaitsForItsScreenAndIsCancelledByAClose) {
    Progress(GuideLineID::GuideLineTask);
    Guide().ShowGuide(GuideLineID::GuideLineTask, 1);  // the inn's rest, lit 0.4 s later
    UIManager::Instance().ShowGameUI("InnUI");
    Frames(2);
    EXPECT_FALSE(Lit()) << "dark until the delay is over";
    EXPECT_TRUE(MainLineGuideUI::imgbg->Enabled());
    Seconds(0.5);
    EXPECT_TRUE(Lit());
    EXPECT_EQ(Backdrop()->Target()->GetGameObject(), scene_->Find(std::string(kInn) + "Content/BGTop/Rest"));
    EXPECT_TRUE(MainLineGuideUI::ObjFinger->ActiveSelf());

    // Shown again and closed within the delay: nothing lights later.
    Guide().ShowGuide(GuideLineID::GuideLineTask, 1);
    Frames(2);
    Guide().CloseGuide(GuideLineID::GuideLineTask);
    Seconds(1.0);
    EXPECT_FALSE(Lit());
    EXPECT_FALSE(MainLineGuideUI::ObjFinger->ActiveSelf());
    EXPECT_TRUE(Showing(MainLineGuideUI::NAME)) << "the step closes, the screen waits for the next";
    EXPECT_EQ(Saved(), 2);
}

TEST_F(MainLineGuideTest, LightValidPassesTouchesOnTheLitButtonOnlyAndTheLockHoldsHalfASecond) {
    InnRestLit();
    TapPath(std::string(kInn) + "Content/BGBtm/Close");
    EXPECT_TRUE(Showing("InnUI")) << "a touch outside the lit button does nothing";
    EXPECT_EQ(ShownStep(), 1);
    TapPath(std::string(kInn) + "Content/BGTop/Rest");
    EXPECT_EQ(ShownStep(), 2) << "the rest button answered and asked for the next step";
    // The new step's lock: at once, a touch does nothing.
    Guide().ShowGuide(GuideLineID::GuideLineTask, 1);
    Seconds(0.45);  // lit, still locked
    TapPath(std::string(kInn) + "Content/BGTop/Rest");
    EXPECT_EQ(ShownStep(), 1);
    Seconds(0.2);
    TapPath(std::string(kInn) + "Content/BGTop/Rest");
    EXPECT_EQ(ShownStep(), 2);
}

TEST_F(MainLineGuideTest, OnlyBackdropStepBlocksTheButtonAndClosesOnAnyTouch) {
    InnRestLit();
    StepOf(GuideLineID::GuideLineTask, 1)->RaycastType = GuideRaycastType::OnlyBG;
    Guide().ShowGuide(GuideLineID::GuideLineTask, 1);
    Seconds(0.6);
    TapPath(std::string(kInn) + "Content/BGTop/Rest");
    EXPECT_EQ(ShownStep(), 1) << "the button was not reached";
    EXPECT_FALSE(MainLineGuideUI::imgbg->Enabled()) << "the step closed";
    EXPECT_EQ(History("close"), (std::vector<std::string>{"GuideLineTask:1"}));
}

TEST_F(MainLineGuideTest, BadOpeningsAndMissingTargetsCloseTheScreen) {
    Progress(GuideLineID::GuideLineTask);
    UIManager::Instance().ShowGameUI(MainLineGuideUI::NAME, {std::string("GuideLineTask")});
    EXPECT_TRUE(log.Contains("不存在的引导"));
    EXPECT_FALSE(Showing(MainLineGuideUI::NAME));
    UIManager::Instance().ShowGameUI(MainLineGuideUI::NAME, {12});
    EXPECT_FALSE(Showing(MainLineGuideUI::NAME));

    UIManager::Instance().CloseGameUI("MenuUI");
    Guide().ShowGuide(GuideLineID::GuideLineTask, 0);  // the menu's inn button: no menu now
    EXPECT_TRUE(log.Contains("没有找到引导高亮位置/UIRoot/BottomCanvas/MenuUI/Btm/Inn"));
    EXPECT_FALSE(Showing(MainLineGuideUI::NAME));
    Guide().ShowGuide(GuideLineID::GuideLineTask, -1);
    EXPECT_TRUE(log.Contains("引导步骤错误"));
    EXPECT_EQ(Saved(), 2) << "failures leave the progress alone";
}

}  // namespace
