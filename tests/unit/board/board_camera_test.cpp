// The board camera's moves on a stepped clock: the follow of the hero's run kept inside the board,
// the return, the door view's callback, the shakes on top of the moves, and a resized window.
#include <gtest/gtest.h>

#include <cmath>

#include "board/BoardCamera.h"
#include "board/CameraFollow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using namespace GameLogic;

namespace {

engine::AnimationCurve Flat(float value) {
    engine::AnimationCurve c;
    c.AddKey(0.0f, value);
    c.AddKey(10.0f, value);
    return c;
}

class BoardCameraMoves : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        engine::GameObject* o = scene.CreateObject("Main Camera");
        o->GetTransform()->SetLocalPosition({0, 0, -10});
        camera = o->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(10.0f);
        board = o->AddComponent<BoardCamera>();
        follow = board->Follow();
        ASSERT_NE(follow, nullptr);
        follow->Data.FollowSpeedCurve = Flat(60.0f);  // one frame at 1/60 s reaches the target
        follow->Data.SizeChangeCurve = Flat(2.0f);
        follow->Data.BoardOffset.reset();
        follow->Data.BoardSize.reset();
        follow->Data.LookDoorPosition = {0, 3, -10};
        follow->Data.LookDoorSize = 8.0f;
        board->SetUp(1080, 1920);
        target = scene.CreateObject("hero")->GetTransform();
    }
    void TearDown() override { engine::Screen::Reset(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) follow->Step(1.0f / 60.0f);
    }
    engine::Vector3 Pos() const { return camera->GetTransform()->LocalPosition(); }

    engine::Scene scene;
    engine::Camera* camera = nullptr;
    BoardCamera* board = nullptr;
    CameraFollow* follow = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(BoardCameraMoves, TheFollowZoomsOnTheHeroInsideTheBoardAndReturns) {
    target->SetLocalPosition({1.0f, 2.0f, 0});
    board->StartFollow(target);
    Step();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8.0f);
    EXPECT_NEAR(Pos().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Pos().y, 2.0f, 1e-4f);
    // A hero standing still leaves the camera where it is.
    const engine::Vector3 still = Pos();
    Step(5);
    EXPECT_EQ(Pos(), still);
    // Far past the edge: the view stays inside the resting view (half width 10 * 0.5625).
    target->SetLocalPosition({50.0f, -50.0f, 0});
    Step();
    const float halfWidth = 10.0f * 0.5625f, halfView = 8.0f * 0.5625f;
    EXPECT_NEAR(Pos().x, halfWidth - halfView, 1e-3f);
    EXPECT_NEAR(Pos().y, -2.0f, 1e-3f);
    board->StopFollow();
    Step(30);  // 0.5 s > the 0.3 s return
    EXPECT_EQ(Pos(), (engine::Vector3{0, 0, -10}));
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 10.0f);
    EXPECT_GT(follow->FollowedFrames(), 0);
    EXPECT_FLOAT_EQ(follow->MinSize(), 8.0f);
}

TEST_F(BoardCameraMoves, TheDoorViewCallsBackOnceAlsoWhenCutShort) {
    int called = 0;
    board->StartLookDoor(Extend::Event::Callback<>(board, "Door", [&called] { ++called; }));
    EXPECT_TRUE(follow->DoorView());
    Step(10);
    EXPECT_EQ(called, 0);
    Step(10);  // 20 frames = 0.33 s
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(Pos().y, 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8.0f);
    Step(30);
    EXPECT_EQ(called, 1);
    // Cut short by the return: the step through the door still goes on.
    board->StartLookDoor(Extend::Event::Callback<>(board, "Door", [&called] { ++called; }));
    Step(3);
    board->StopLookDoor();
    EXPECT_EQ(called, 2);
    Step(30);
    EXPECT_EQ(called, 2);
    EXPECT_EQ(Pos(), (engine::Vector3{0, 0, -10}));
}

TEST_F(BoardCameraMoves, AShakeEndsWhereTheMovesPutTheCamera) {
    target->SetLocalPosition({1.0f, 1.0f, 0});
    board->StartFollow(target);
    Step();
    board->LongShake();
    Step(2);
    EXPECT_TRUE(follow->Shaking());
    board->StopFollow();  // the run ends while the shake still runs
    Step(60);
    EXPECT_FALSE(follow->Shaking());
    EXPECT_EQ(Pos(), (engine::Vector3{0, 0, -10})) << "the shake never restores a position of its own";
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 10.0f);
}

TEST_F(BoardCameraMoves, AResizedWindowIsFittedFromTheOriginalSize) {
    engine::Screen::SetSize(1080, 2400);
    board->SetUp(1080, 2400);
    EXPECT_NEAR(camera->OrthographicSize(), 12.5f, 1e-3f);
    EXPECT_EQ(board->Border.top, 13);
    engine::Screen::SetSize(1080, 1920);
    board->SetUp(1080, 1920);
    EXPECT_NEAR(camera->OrthographicSize(), 10.0f, 1e-3f) << "fitting again never compounds";
    EXPECT_EQ(board->Border.top, 10);
    EXPECT_FLOAT_EQ(follow->RestingSize(), 10.0f);
}

}  // namespace
