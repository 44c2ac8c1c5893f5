/*
 * Feeds pointer events into the static Input state and checks the touch phases that follow, then
 * checks the camera's conversion between screen and world. A frame starts with BeginFrame, which
 * advances touches and drops finished ones; PushPointer then adds events to that frame. Because
 * Input and Screen are shared by the process, the tests reset them.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

// Gives each test a 540 by 960 screen and no touches. Input is reset on both sides, so touches
// left by another test cannot leak in or out.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(540, 960);
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        Screen::Reset();
    }
    static TouchPhase Phase0() { return Input::GetTouch(0).phase; }
};

}  // namespace

TEST_F(InputTest, TouchGoesThroughItsPhasesOneFrameEach) {
    Input::BeginFrame();
    Input::PushPointer(PointerPhase::Down, 100, 60, 0);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Phase0(), TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 60}));

    Input::BeginFrame();
    // With no new event, Began lasts one frame and the held touch becomes Stationary.
    EXPECT_EQ(Phase0(), TouchPhase::Stationary);
    Input::PushPointer(PointerPhase::Move, 110, 80, 0);
    EXPECT_EQ(Phase0(), TouchPhase::Moved);
    // The delta is measured from the last position: (110, 80) minus (100, 60).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, 20}));

    Input::BeginFrame();
    Input::PushPointer(PointerPhase::Up, 110, 80, 0);
    EXPECT_EQ(Phase0(), TouchPhase::Ended);

    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    // An index past the last touch gives a touch with finger -1 rather than failing.
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
}

TEST_F(InputTest, TapInsideOneFrameIsNotLost) {
    Input::BeginFrame();
    Input::PushPointer(PointerPhase::Down, 10, 10, 0);
    Input::PushPointer(PointerPhase::Up, 12, 10, 0);
    Input::PushPointer(PointerPhase::Down, 30, 30, 0);  // a second tap of the same finger
    Input::PushPointer(PointerPhase::Up, 30, 30, 0);
    // The release arrived in the same frame but is held back, so game code that polls once a frame
    // still sees the press. The second tap waits in the same way, and the two taps spread over
    // four frames.
    EXPECT_EQ(Phase0(), TouchPhase::Began);
    Input::BeginFrame();
    EXPECT_EQ(Phase0(), TouchPhase::Ended);
    // The position belongs to the delayed release, at 12, not to the press at 10.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 12);
    Input::BeginFrame();
    EXPECT_EQ(Phase0(), TouchPhase::Began);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 30);
    Input::BeginFrame();
    EXPECT_EQ(Phase0(), TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, FingersAreSeparateAndStrayEventsAreIgnored) {
    Input::BeginFrame();
    Input::PushPointer(PointerPhase::Move, 5, 5, 0);  // hover without a button
    Input::PushPointer(PointerPhase::Up, 5, 5, 3);    // up without down
    EXPECT_EQ(Input::TouchCount(), 0);
    Input::PushPointer(PointerPhase::Down, 1, 1, 1);
    Input::PushPointer(PointerPhase::Down, 2, 2, 2);
    Input::BeginFrame();
    Input::PushPointer(PointerPhase::Up, 1, 1, 1);
    ASSERT_EQ(Input::TouchCount(), 2);
    // An ended touch still counts in this frame, so fingers are looked up by id; index 0 passes to
    // finger 2 once finger 1 is dropped.
    EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Ended);
    EXPECT_EQ(Input::FindTouch(2)->phase, TouchPhase::Stationary);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(InputTest, CancelAllEndsEveryTouchAsCancelled) {
    Input::BeginFrame();
    Input::PushPointer(PointerPhase::Down, 1, 1, 0);
    Input::BeginFrame();
    Input::CancelAll();
    EXPECT_EQ(Phase0(), TouchPhase::Cancelled);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(CameraTest, OrthographicConversionsRoundTrip) {
    Screen::SetSize(540, 960);
    Scene scene;
    GameObject* o = scene.CreateObject("Cam");
    auto* cam = o->AddComponent<Camera>();
    // The orthographic size is half the visible height, so 960 pixels over 19.2 units make 50
    // pixels per unit.
    cam->SetOrthographicSize(9.6f);
    o->GetTransform()->SetPosition({100, 50, -10});
    EXPECT_FLOAT_EQ(cam->Aspect(), 540.0f / 960.0f);
    // The camera's position is the screen centre; 19.2 world units cover 960 pixels.
    Vector3 s = cam->WorldToScreenPoint({100, 50, 0});
    EXPECT_FLOAT_EQ(s.x, 270);
    EXPECT_FLOAT_EQ(s.y, 480);
    EXPECT_FLOAT_EQ(s.z, 10);
    // One unit right and one down moves the point 50 pixels each way: 270 + 50 and 480 - 50.
    s = cam->WorldToScreenPoint({101, 49, 0});
    EXPECT_FLOAT_EQ(s.x, 320);
    EXPECT_FLOAT_EQ(s.y, 430);
    // The top left corner lies 270 / 50 = 5.4 units left of the centre and 9.6 above it. Depth 10
    // from the camera at z -10 gives z 0.
    Vector3 w = cam->ScreenToWorldPoint({0, 960, 10});
    EXPECT_NEAR(w.x, 100 - 5.4f, 1e-4);
    EXPECT_NEAR(w.y, 59.6f, 1e-4);
    EXPECT_NEAR(w.z, 0, 1e-6);
    cam->SetPixelSize(1080, 1920);
    // The camera's own pixel size now overrides the screen: 1920 / 19.2 is 100 pixels per unit,
    // with the centre at 540.
    EXPECT_FLOAT_EQ(cam->WorldToScreenPoint({101, 50, 0}).x, 540 + 100);
    Screen::Reset();
}
