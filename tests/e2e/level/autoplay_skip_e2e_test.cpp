// The autoplay in a turn with no path, in the game's own scene in this process: the hero's
// neighbours are taken off the board at the first draw. Where the game offers to skip the round
// the autoplay answers the real skip box's "确定"; on level 1, whose box only says no target was
// chosen, it stops and says so.
#include <gtest/gtest.h>

#include "framework/screens/UIManager.h"
#include "tutorial/GuideUI.h"
#include "board/LevelControl.h"
#include "board/TurnProbe.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "support/LevelGameRun.h"
#include "units/PlayerUnit.h"

namespace {

using GameLogic::LevelControl;

LevelControl* Level() { return GameLogic::LevelManager::Instance().LvCtrl_Current(); }

// The level started, the banner tapped, ticked to the player's first draw; then every piece
// around the hero is taken away, so no path can start.
bool FirstDrawWithTheHeroAlone(test::GameRun& run) {
    run.Start();
    run.scene.Tick(1.0 / 60);
    bool tapped = false;
    for (int i = 0; i < 1200 && !GameLogic::TurnProbe::CanDraw(); ++i) {
        LevelControl* ctrl = Level();
        if (!tapped && ctrl && ctrl->HasLevelState() && ctrl->CurLevelState() == GameLogic::ETrans_LvState::Start) {
            MessageCenter::SendMessage(MessageID::PLAYER_CLICK_LEVEL_NAME);
            tapped = true;
        }
        // Level 1's tutorial: each dialogue dismissed as a tap on its mask would.
        if (auto* guide = dynamic_cast<GuideUI*>(UIManager::Instance().GetUIByName(GuideUI::NAME));
            guide && UIManager::Instance().IsTheUIShowing(GuideUI::NAME) && guide->IsMaskShown())
            guide->BtnEvnt_Mask();
        run.scene.Tick(1.0 / 60);
    }
    LevelControl* ctrl = Level();
    if (!GameLogic::TurnProbe::CanDraw() || !ctrl || !ctrl->Player || !ctrl->Player->Slot) return false;
    const NodeIndex hero = ctrl->Player->Slot->Index;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            GameLogic::Slot* slot = ctrl->LevelBoard->GetSlot({hero.x + dx, hero.y + dy});
            if (!slot || slot->Stuffing == ctrl->Player) continue;
            if (GameLogic::StuffingBase* piece = slot->Pop()) piece->Release();
        }
    return GameLogic::TurnProbe::LegalPaths(1, 100).empty();
}

TEST(AutoplaySkip, WithNoPathTheAutoplayAnswersTheSkipBoxAndTheRoundGoesOn) {
    engine::LogCapture log;
    test::GameRun run(4, "autoplay-skip");
    ASSERT_TRUE(FirstDrawWithTheHeroAlone(run));
    ASSERT_EQ(Level()->RoundNum, 1);
    for (int i = 0; i < 900 && Level()->RoundNum == 1; ++i) ASSERT_FALSE(run.AutoplayFrame()) << "frame " << i;
    EXPECT_EQ(Level()->RoundNum, 2) << "the skipped round ended";
    EXPECT_TRUE(log.Contains("autoplay: round 1 has no path, asks to skip it"));
    EXPECT_FALSE(log.Contains("autoplay stopped"));
}

TEST(AutoplaySkip, OnLevelOneWithNoPathTheAutoplayStopsAndSaysSo) {
    engine::LogCapture log;
    test::GameRun run(1, "autoplay-stop");
    ASSERT_TRUE(FirstDrawWithTheHeroAlone(run));
    bool done = false;
    for (int i = 0; i < 600 && !done; ++i) done = run.AutoplayFrame();
    EXPECT_TRUE(done) << "the line ends";
    EXPECT_EQ(Level()->RoundNum, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "autoplay stopped: no path to draw in round 1 and no way to skip it"), 1);
}

}  // namespace
