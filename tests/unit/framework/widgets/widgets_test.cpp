/*
 * Checks the list's layout arithmetic as plain values without a scene, then the countdown's text
 * format and its ticking. The layout tests go from item count to lines, content size and scroll
 * range, and from a scroll offset to the current line and its window of indexes. The countdown
 * tests use a real component, but move the global clock and scheduler by hand, one second per
 * step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/messaging/Scheduler.h"
#include "framework/widgets/TimeCountDown.h"
#include "framework/widgets/UIDynamicLayout.h"

namespace {

// One layout setting with the results expected from it; probeIndex is the item whose position is
// compared with probePos.
struct LayoutCase {
    const char* what;
    Arrangement axis;
    int count, constraint;
    engine::Vector2 cell, spacing;
    UIPadding padding;
    float view;
    int lines;
    float content, maxAnchor;
    int probeIndex;
    engine::Vector2 probePos;
};

TEST(UIDynamicLayoutTest, LinesContentRangeAndPositions) {
    const std::vector<LayoutCase> cases = {
        {"vertical, two columns", Arrangement::Vertical, 23, 2, {100, 100}, {10, 10}, {5, 5, 20, 20}, 300, 12, 1350, 1050, 5, {115, -240}},
        {"horizontal, three rows", Arrangement::Horizontal, 7, 3, {80, 50}, {4, 6}, {10, 10, 2, 2}, 200, 3, 268, -68, 4, {94, -58}},
        {"content fits the view", Arrangement::Vertical, 3, 1, {100, 100}, {0, 0}, {}, 500, 3, 300, 0, 2, {0, -200}},
        {"constraint 0: one line", Arrangement::Vertical, 4, 0, {100, 100}, {0, 0}, {}, 500, 1, 100, 0, 3, {300, 0}},
        {"empty: padding only", Arrangement::Vertical, 0, 2, {100, 100}, {10, 10}, {0, 0, 7, 8}, 300, 0, 15, 0, 0, {0, -7}},
        {"horizontal larger than view", Arrangement::Horizontal, 10, 1, {100, 100}, {0, 0}, {}, 250, 10, 1000, -750, 9, {900, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UIDynamicLayout l;
        l.scrollAxis = c.axis;
        l.constraintCount = c.constraint;
        l.cellSize = c.cell;
        l.spacing = c.spacing;
        l.padding = c.padding;
        EXPECT_EQ(l.Lines(c.count), c.lines);
        EXPECT_FLOAT_EQ(l.ContentSize(c.count), c.content);
        EXPECT_FLOAT_EQ(l.MaxAnchorPos(c.count, c.view), c.maxAnchor);
        const engine::Vector2 p = l.Position(c.probeIndex);
        EXPECT_FLOAT_EQ(p.x, c.probePos.x);
        EXPECT_FLOAT_EQ(p.y, c.probePos.y);
    }
}

TEST(UIDynamicLayoutTest, CurrentLineWindowAndJump) {
    UIDynamicLayout v;
    v.constraintCount = 2;
    v.spacing = {10, 10};
    v.padding = {5, 5, 20, 20};
    const float max = v.MaxAnchorPos(23, 300);
    EXPECT_EQ(v.CurrentLine({0, 500}, max), 4);
    EXPECT_EQ(v.CurrentLine({0, 5000}, max), 9) << "clamped to the range";
    EXPECT_EQ(v.CurrentLine({0, -40}, max), 0);
    int first = 0, end = 0;
    v.Window(0, 23, first, end);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(end, 10) << "5 lines of 2: at most 10 rows";
    // The window is half-open, and its end is cut at the item count: five lines from 18 would
    // reach 28.
    v.Window(9, 23, first, end);
    EXPECT_EQ(first, 18);
    EXPECT_EQ(end, 23);
    // The vertical position runs from 1 at the top to 0 at the bottom, hence the subtraction; the
    // horizontal one below starts at 0.
    EXPECT_NEAR(v.JumpNormalized(10, 300, max), 1.0f - 450.0f / 1050.0f, 1e-5);
    EXPECT_FLOAT_EQ(v.JumpNormalized(0, 300, max), 1.0f) << "clamped: the first line stays at the top";

    // Shrinking to 11 items while scrolled to the end pulls the offset back to the new end.
    const float shrunk = v.MaxAnchorPos(11, 300);
    EXPECT_FLOAT_EQ(shrunk, 390);
    const engine::Vector2 pulled = v.ClampOffset({0, max}, shrunk);
    EXPECT_FLOAT_EQ(pulled.y, 390);
    EXPECT_EQ(v.CurrentLine(pulled, shrunk), 3);

    UIDynamicLayout h;
    h.scrollAxis = Arrangement::Horizontal;
    const float hmax = h.MaxAnchorPos(10, 250);
    EXPECT_EQ(h.CurrentLine({-350, 0}, hmax), 3);
    // Five cells of 100 in a view of 250 leave 250 to scroll, so -900 is pulled back to -250.
    EXPECT_FLOAT_EQ(h.ClampOffset({-900, 0}, h.MaxAnchorPos(5, 250)).x, -250);
    EXPECT_NEAR(h.JumpNormalized(5, 250, hmax), (125.0f - 550.0f) / -750.0f, 1e-5);
}

TEST(UIDynamicLayoutTest, DegenerateSettingsDoNotDivideByZero) {
    UIDynamicLayout l;
    l.cellSize = {0, 0};
    EXPECT_EQ(l.CurrentLine({0, 100}, 100), 0) << "cell plus spacing of 0";
    l.cellSize = {100, 100};
    EXPECT_FLOAT_EQ(l.JumpNormalized(3, 1000, l.MaxAnchorPos(3, 1000)), 1.0f) << "range 0: the start";
    l.scrollAxis = Arrangement::Horizontal;
    EXPECT_FLOAT_EQ(l.JumpNormalized(3, 1000, 0), 0.0f);
    l.constraintCount = 0;
    int first = 0, end = 0;
    l.Window(0, 4, first, end);
    EXPECT_EQ(end - first, 4);
    l.Window(1, 4, first, end);
    EXPECT_EQ(end - first, 0);
    // A negative constraint is treated like 0: everything goes on one line.
    l.constraintCount = -3;
    EXPECT_EQ(l.Lines(5), 1);
    EXPECT_EQ(l.LineOf(4), 0);
}

TEST(TimeCountDownTest, Formats) {
    EXPECT_EQ(TimeCountDown::FormatTime(3661, 3), "01:01:01");
    // With two fields the hours are folded into the minutes, 60 + 1 = 61; a field count of 0 gives
    // the same two-field form.
    EXPECT_EQ(TimeCountDown::FormatTime(3661, 2), "61:01");
    EXPECT_EQ(TimeCountDown::FormatTime(59, 0), "00:59");
    EXPECT_EQ(TimeCountDown::FormatTime(-5, 3), "00:00:00");
}

// Clock and scheduler are global, so both are reset before and after each test.
class CountDownTicks : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        Scheduler::Instance().Clear();
    }
    void TearDown() override {
        Scheduler::Instance().Clear();
        engine::Time::Reset();
    }
    // The clock has to move before the scheduler runs, since the scheduler's timers are judged by
    // it.
    void Second() {
        engine::Time::BeginFrame(1.0);
        Scheduler::Instance().Update();
    }
    engine::Scene scene;
    // Built from scene in its initializer, so it must stay declared after it.
    TimeCountDown* cd = scene.CreateObject("cd")->AddComponent<TimeCountDown>();
};

TEST_F(CountDownTicks, ShowsAtOnceCountsDownAndFinishesOnce) {
    std::vector<int> seen;
    int finished = 0;
    cd->SetCountDown(2, 3, [&] { ++finished; }, [&](int s) { seen.push_back(s); });
    EXPECT_EQ(cd->ShownText(), "00:00:02");
    Second();
    EXPECT_EQ(cd->ShownText(), "00:00:01");
    Second();
    Second();
    Second();
    // The tick action gets 2 at once and 1 a second later. Reaching 0 calls the finished action in
    // place of a tick, and the extra seconds repeat neither.
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(cd->Running());
}

TEST_F(CountDownTicks, ZeroFinishesWithoutShowingAndRestartFromFinishedWorks) {
    int finished = 0;
    // With 0 seconds the finished action runs inside SetCountDown itself. It starts a new
    // countdown there, which the outer call must not stop or overwrite on its way out.
    cd->SetCountDown(0, 3, [&] {
        if (++finished == 1) cd->SetCountDown(1, 2, [&] { ++finished; }, nullptr);
    }, nullptr);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(cd->ShownText(), "00:01") << "the countdown started by the finished action runs";
    Second();
    EXPECT_EQ(finished, 2);
}

TEST_F(CountDownTicks, DestroyedCountdownStopsTicking) {
    int calls = 0;
    cd->SetCountDown(5, 2, [&] { ++calls; }, [&](int) { ++calls; });
    scene.Destroy(cd->GetGameObject());
    scene.FlushDestroyed();
    // Eight seconds outlast the countdown of five, so both a tick and the finish would show up in
    // calls.
    for (int i = 0; i < 8; ++i) Second();
    EXPECT_EQ(calls, 1) << "only the first tick, before the destroy";
}

}  // namespace
