// The task clock: order inside an update, what waits for the next one, repeats, owners.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/bt/Clock.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"

using namespace engine;
using engine::bt::Clock;

namespace {
// Joins the labels of the actions that ran into one line, so a single string comparison checks
// both which ran and in what order.
struct Trace {
    std::string text;
    // The action keeps a plain pointer to this Trace and its own copy of the label, so the Trace
    // must still exist whenever the clock runs the action. Calling the result at once, as in
    // t.Mark("first")(), notes a label from inside a larger lambda.
    Clock::Action Mark(std::string what) {
        return [this, what] { text += (text.empty() ? "" : " ") + what; };
    }
};
}  // namespace

TEST(BtClock, ObserversFirstThenDueTimersEarliestFirstTiesAsAdded) {
    Clock clock;
    Trace t;
    clock.AddTimer({}, 0.3, 0, t.Mark("t0.3"));
    clock.AddTimer({}, 0.1, 0, t.Mark("t0.1a"));
    clock.AddUpdateObserver({}, t.Mark("obs1"));
    clock.AddTimer({}, 0.1, 0, t.Mark("t0.1b"));
    clock.AddTimer({}, 0.0, 0, t.Mark("t0"));
    clock.AddTimer({}, 0.5, 0, t.Mark("t0.5"));
    clock.AddUpdateObserver({}, t.Mark("obs2"));
    // A timer of exactly 0.3 is due in an update of 0.3, so the limit is inclusive and just the
    // 0.5 one remains. The timers were added out of due order, which means the expected text needs
    // sorting by due time.
    clock.Update(0.3);
    EXPECT_EQ(t.text, "obs1 obs2 t0 t0.1a t0.1b t0.3");
    EXPECT_DOUBLE_EQ(clock.ElapsedTime(), 0.3);
    EXPECT_EQ(clock.TimerCount(), 1u);
}

TEST(BtClock, WhatIsAddedDuringAnUpdateWaitsForTheNextOne) {
    struct Case {
        const char* what;
        double nextUpdate;
    };
    // The second update passes either no time or a whole second and must give the same text:
    // waiting for the next update is not a matter of elapsed time.
    for (const Case c : {Case{"0 s", 0.0}, Case{"1 s", 1.0}}) {
        SCOPED_TRACE(c.what);
        Clock clock;
        Trace t;
        clock.AddTimer({}, 0.0, 0, [&] {
            t.Mark("first")();
            clock.AddTimer({}, 0.0, 0, t.Mark("timer added by a timer"));
            clock.AddUpdateObserver({}, t.Mark("observer added by a timer"));
        });
        // The flag lives in the closure, hence mutable. This observer runs again in the second
        // update, and without the flag it would add another timer there.
        clock.AddUpdateObserver({}, [&, added = false]() mutable {
            if (added) return;
            added = true;
            clock.AddTimer({}, 0.0, 0, t.Mark("timer added by an observer"));
        });
        clock.Update(0.0);
        EXPECT_EQ(t.text, "first");
        clock.Update(c.nextUpdate);
        // The observer's timer comes before the timer's timer because observers ran first in the
        // first update, so it was added earlier; both have zero delay and ties keep the order of
        // adding.
        EXPECT_EQ(t.text, "first observer added by a timer timer added by an observer timer added by a timer");
    }
}

TEST(BtClock, RemovedBeforeItsTurnDoesNotRun) {
    Clock clock;
    Trace t;
    // Declared before the lambdas that capture them by reference, since the ids are known only
    // once the later Add calls return.
    Clock::Id later = 0, observer = 0;
    clock.AddUpdateObserver({}, [&] {
        t.Mark("obs1")();
        clock.RemoveUpdateObserver(observer);
    });
    observer = clock.AddUpdateObserver({}, t.Mark("obs2"));
    clock.AddTimer({}, 0.1, 0, [&] {
        t.Mark("first")();
        // Both timers are due within this one update of a second, so the second is taken out when
        // already due but before its turn.
        EXPECT_TRUE(clock.RemoveTimer(later));
    });
    later = clock.AddTimer({}, 0.2, 0, t.Mark("removed"));
    clock.Update(1.0);
    EXPECT_EQ(t.text, "obs1 first");
    EXPECT_FALSE(clock.HasTimer(later));
    EXPECT_FALSE(clock.HasUpdateObserver(observer));
}

TEST(BtClock, RepeatCounts) {
    struct Case {
        int repeat;
        double delay;
        double step;
        int updates;
        int fires;
        bool stillThere;
    };
    // Worked rows: repeat 2 fires once plus two repeats, 3 times in 5 updates, and is then gone.
    // Delay 0.25 with steps of 0.125 reaches 1.0 after 8 updates and fires 4 times; those steps
    // are exact in binary, so rounding cannot move a due time. Delay 0.1 with steps of 1.0 passes
    // many due times, yet fires 3 times in 3 updates.
    const Case cases[] = {
        {0, 0.0, 0.0, 3, 1, false},   // once
        {0, 0.5, 0.2, 5, 1, false},   // once, when due (at 0.6)
        {2, 0.0, 0.1, 5, 3, false},   // the first and two repeats
        {-1, 0.0, 0.0, 5, 5, true},   // once per update, never more: a zero-delay repeat cannot loop
        {-1, 0.25, 0.125, 8, 4, true}, // due at 0.25, 0.5, 0.75, 1.0
        {-1, 0.1, 1.0, 3, 3, true},   // behind after long updates: once per update
        {-5, 0.0, 0.1, 4, 4, true},   // any negative count repeats until removed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("repeat " + std::to_string(c.repeat) + " delay " + std::to_string(c.delay));
        Clock clock;
        int fires = 0;
        const Clock::Id id = clock.AddTimer({}, c.delay, c.repeat, [&] { ++fires; });
        for (int i = 0; i < c.updates; ++i) clock.Update(c.step);
        EXPECT_EQ(fires, c.fires);
        EXPECT_EQ(clock.HasTimer(id), c.stillThere);
    }
}

TEST(BtClock, ActionsOfAGoneOwnerAreDroppedWithoutRunning) {
    Clock clock;
    int runs = 0;
    auto owner = std::make_unique<Lifetime>();
    clock.AddTimer(owner->Life(), 0.0, -1, [&] { ++runs; });
    clock.AddUpdateObserver(owner->Life(), [&] { ++runs; });
    clock.Update(0.1);
    EXPECT_EQ(runs, 2);
    owner.reset();
    // The counts are read after this update, so the test holds whether entries go when their owner
    // dies or when their turn comes.
    clock.Update(0.1);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(clock.TimerCount(), 0u);
    EXPECT_EQ(clock.UpdateObserverCount(), 0u);
}

TEST(BtClock, AnActionMayRemoveItselfOrDestroyTheClock) {
    auto clock = std::make_unique<Clock>();
    Trace t;
    Clock::Id self = 0;
    self = clock->AddUpdateObserver({}, [&] {
        clock->RemoveUpdateObserver(self);  // the running action stays callable
        t.Mark("observer removed itself")();
    });
    Clock::Id repeating = 0;
    repeating = clock->AddTimer({}, 0.0, -1, [&] {
        clock->RemoveTimer(repeating);
        t.Mark("repeat removed itself")();
    });
    clock->AddTimer({}, 0.0, 0, [&] {
        t.Mark("destroys")();
        // The clock is destroyed while its own Update is still on the stack, so Update has to
        // notice this after an action returns and before it touches a member again. The timer
        // behind this one must not run.
        clock.reset();
    });
    clock->AddTimer({}, 0.0, 0, t.Mark("never"));
    clock->Update(0.0);
    EXPECT_EQ(clock, nullptr);
    EXPECT_EQ(t.text, "observer removed itself repeat removed itself destroys");
}

TEST(BtClock, UpdateFromInsideAnUpdateIsRefused) {
    LogCapture log;
    Clock clock;
    int inner = 0;
    // The inner call is refused as a whole: its 5 seconds are not added, and the outer update
    // still goes on to the second timer and runs it once.
    clock.AddTimer({}, 0.0, 0, [&] { clock.Update(5.0); });
    clock.AddTimer({}, 0.0, 0, [&] { ++inner; });
    clock.Update(0.0);
    EXPECT_EQ(inner, 1);
    EXPECT_DOUBLE_EQ(clock.ElapsedTime(), 0.0);
    EXPECT_EQ(log.Count(LogLevel::Error, "from inside its own update"), 1);
    clock.Update(1.0);  // and the clock goes on afterwards
    EXPECT_DOUBLE_EQ(clock.ElapsedTime(), 1.0);
}

TEST(BtClock, TimeMovesOnlyForwardAndEmptyActionsAreNotAdded) {
    Clock clock;
    int fires = 0;
    clock.AddTimer({}, -3.0, 0, [&] { ++fires; });  // counts as no delay
    // A negative step counts as zero, and the update still runs what is due.
    clock.Update(-1.0);
    EXPECT_DOUBLE_EQ(clock.ElapsedTime(), 0.0);
    EXPECT_EQ(fires, 1);
    // Id 0 means that nothing was added.
    EXPECT_EQ(clock.AddTimer({}, 0.0, 0, nullptr), 0u);
    EXPECT_EQ(clock.AddUpdateObserver({}, nullptr), 0u);
}

TEST(BtClock, AttachedClockMovesWithGameTimeEachFrame) {
    // Time is shared by the whole process, so it is reset here and at the end; otherwise the scale
    // set below would reach other tests.
    Time::Reset();
    Scene scene;
    Clock clock;
    clock.Attach(scene);
    // If both hooks stayed, 20 frames would count as 40/60 s, and the 0.5 s timer would already
    // have fired at the first check.
    clock.Attach(scene);  // replaces the first hook
    int fires = 0;
    clock.AddTimer({}, 0.5, 0, [&] { ++fires; });
    for (int i = 0; i < 20; ++i) scene.Tick(1.0 / 60.0);
    EXPECT_NEAR(clock.ElapsedTime(), 20.0 / 60.0, 1e-5);
    EXPECT_EQ(fires, 0);
    Time::SetTimeScale(0.0f);  // game time stands still
    for (int i = 0; i < 20; ++i) scene.Tick(1.0 / 60.0);
    EXPECT_NEAR(clock.ElapsedTime(), 20.0 / 60.0, 1e-5);
    Time::SetTimeScale(1.0f);
    // These frames bring the clock from 20/60 to 40/60 s, past the timer's 0.5.
    for (int i = 0; i < 20; ++i) scene.Tick(1.0 / 60.0);
    EXPECT_EQ(fires, 1);
    Time::Reset();
}
