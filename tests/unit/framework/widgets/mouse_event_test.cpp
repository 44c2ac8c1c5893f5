/*
 * Pushes pointer events into the global Input by hand, one frame at a time, and checks what the
 * MouseEvent queries answer after them.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "framework/widgets/MouseEvent.h"

// Touch 0 through a press, a move and a release, one frame each.
TEST(MouseEvent, FollowsTouchZero) {
    using engine::Input;
    Input::Reset();
    EXPECT_FALSE(MouseEvent::IsPointDown());
    EXPECT_FALSE(MouseEvent::IsPointMove());
    EXPECT_FALSE(MouseEvent::IsPointUp());
    EXPECT_EQ(MouseEvent::Position(), engine::Vector3(0, 0, 0));

    Input::BeginFrame();
    Input::PushPointer(engine::PointerPhase::Down, 10, 20, 0);
    EXPECT_TRUE(MouseEvent::IsPointDown());
    // The press frame already counts as a move, and so does the release frame below; the answer
    // turns false one frame after the release.
    EXPECT_TRUE(MouseEvent::IsPointMove());
    EXPECT_FALSE(MouseEvent::IsPointUp());
    EXPECT_EQ(MouseEvent::Position().x, 10);
    EXPECT_EQ(MouseEvent::Position().z, 0);

    Input::BeginFrame();
    EXPECT_FALSE(MouseEvent::IsPointDown());
    EXPECT_TRUE(MouseEvent::IsPointMove());

    Input::BeginFrame();
    Input::PushPointer(engine::PointerPhase::Up, 10, 20, 0);
    EXPECT_TRUE(MouseEvent::IsPointUp());
    EXPECT_TRUE(MouseEvent::IsPointMove());

    Input::BeginFrame();
    EXPECT_FALSE(MouseEvent::IsPointMove());
    // Input outlives the test, so its state is cleared for whichever test runs next.
    Input::Reset();
}
