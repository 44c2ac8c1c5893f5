// The board's small displays: the scene light's steps after the goal, the door glow's orders and
// the red range of an angry piece on the drawn path's touch.
#include <gtest/gtest.h>

#include <vector>

#include "board/BoardLights.h"
#include "board/LevelControl.h"
#include "engine/render/SpriteRenderer.h"
#include "unit/board/BoardFixture.h"

using namespace GameLogic;

namespace {

class BoardLights : public boardtest::BoardTest {};

// Records the levels it is given.
class RecordingLighter final : public ISceneLighter {
public:
    // Kept in call order, so a repeated level shows up as well as a skipped one.
    std::vector<int> levels;
    void SetLevel(int lv) override { levels.push_back(lv); }
};

TEST_F(BoardLights, TheSceneLightStepsOnlyAfterTheGoalUpToItsMaximum) {
    engine::GameObject* bg = scene.CreateObject("Bg");
    auto* handler = bg->AddComponent<SceneLightHandler>();
    handler->MaxLightLevel = 3;
    // The lighter sits on a child of the handler's object and has to be there before Init, which
    // sends it level 0.
    auto* lighter = scene.CreateObject("Sprite", bg)->AddComponent<RecordingLighter>();
    handler->Init(ctrl.get());
    EXPECT_EQ(lighter->levels, (std::vector<int>{0}));
    ctrl->OnPlayerRoundStart();
    ctrl->OnPlayerRoundStart();
    EXPECT_EQ(lighter->levels, (std::vector<int>{0})) << "before the goal the light never changes";
    ctrl->IsGoalComplete = true;
    // With a maximum of 3 the first two rounds give 1 and 2. The other two give nothing, not even
    // a repeat of 2, which the recorded list would show.
    for (int i = 0; i < 4; ++i) ctrl->OnPlayerRoundStart();
    EXPECT_EQ(lighter->levels, (std::vector<int>{0, 1, 2})) << "levels 0 to MaxLightLevel - 1, then nothing";
    handler->Clear();
    ctrl->OnPlayerRoundStart();
    EXPECT_EQ(lighter->levels.size(), 3u) << "a cleared handler no longer follows the rounds";
    ctrl->IsGoalComplete = false;
}

TEST_F(BoardLights, TheDoorGlowGoesBehindTheOpenDoorAndInFrontOfABrokenOne) {
    engine::GameObject* o = scene.CreateObject("DoorLight");
    auto* centre = scene.CreateObject("CenterGlow", o)->AddComponent<engine::SpriteRenderer>();
    auto* bottom = scene.CreateObject("BottomGlow", o)->AddComponent<engine::SpriteRenderer>();
    auto* light = o->AddComponent<DoorLight>();
    // The order of the arguments matters: both glows share -10 behind the door, but in front the
    // centre goes to 20 and the bottom only to 3.
    light->SetGlows(centre, bottom);
    light->Close();
    EXPECT_FALSE(o->ActiveSelf());
    // The light switches itself on and moves to the position it is given.
    light->OnDoorOpen({0.5f, 1.0f, 0});
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_EQ(light->State(), DoorLight::EState::Behind);
    EXPECT_FLOAT_EQ(o->GetTransform()->LocalPosition().y, 1.0f);
    EXPECT_EQ(centre->SortingOrder(), -10);
    EXPECT_EQ(bottom->SortingOrder(), -10);
    light->OnDoorBroken();
    EXPECT_EQ(light->State(), DoorLight::EState::Front);
    EXPECT_EQ(centre->SortingOrder(), 20);
    EXPECT_EQ(bottom->SortingOrder(), 3);
    // Closing first makes the active check below meaningful. A boss's death then brings the glow
    // straight to the front, without the stage behind the door that an opening goes through.
    light->Close();
    light->OnBossDie({0, 2.0f, 0});
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_EQ(light->State(), DoorLight::EState::Front);
}

}  // namespace
