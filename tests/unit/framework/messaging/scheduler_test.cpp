/*
 * Checks Scheduler's three kinds of work: timers counted in ticks, timers on game time, and
 * updaters that run in each tick. A test registers callbacks, advances the clock with Step and
 * compares the journal of what fired. In one tick frame timers run first, then time timers, both
 * newest first, then updaters in the order they were added. As with messages, callbacks may add,
 * remove, clear, throw or even destroy the scheduler while it runs. Engine time is global, so the
 * fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/messaging/Scheduler.h"

using Extend::Event::Callback;

namespace {

using Journal = std::vector<std::string>;

// A named timer target that records into a journal and may run an action when it fires.
struct Tick {
    std::string name;
    Journal* journal;
    // Runs after the name is recorded, so a callback that throws or clears the scheduler still
    // leaves its entry.
    std::function<void()> action;
    void Fire() {
        journal->push_back(name);
        if (action) action();
    }
};

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::Reset(); }
    void TearDown() override { engine::Time::Reset(); }

    Tick& Make(const std::string& name) {
        // Held by pointer so that a Tick keeps its address, which the callbacks store, when the
        // vector grows.
        ticks_.push_back(std::make_unique<Tick>(Tick{name, &journal_, {}}));
        return *ticks_.back();
    }
    static Callback<> Of(Tick& t) { return Callback<>(&t, &Tick::Fire); }
    // Advances game time by dt and ticks.
    void Step(double dt = 1.0 / 60.0) {
        // The clock has to move before Update, which compares due times with the current game
        // time; the other way round a timer would fire one step late.
        engine::Time::BeginFrame(dt);
        scheduler_.Update();
    }

    Scheduler scheduler_;
    Journal journal_;
    std::vector<std::unique_ptr<Tick>> ticks_;
};

TEST_F(SchedulerTest, FrameTimersFireOnTheirTicks) {
    struct Case {
        uint32_t frames;
        bool loop;
        std::vector<int> firesInTicks;  // of the first six ticks after adding
    };
    const Case cases[] = {
        {0, false, {1}}, {0, true, {1, 2, 3, 4, 5, 6}}, {1, false, {1}}, {2, false, {2}},
        {2, true, {2, 4, 6}}, {3, true, {3, 6}},
    };
    for (const Case& c : cases) {
        Scheduler s;
        // Moves the counter off zero first, so a timer that took its frame count as an absolute
        // tick number would fail the cases below.
        s.Update();  // timers count from the tick they are added in
        std::vector<int> fired;
        int tick = 0;
        s.AddFrame(c.frames, c.loop, Callback<>(&s, "probe", [&] { fired.push_back(tick); }));
        // The loop assigns the captured variable instead of declaring its own, so the callback
        // records the tick it fires in. Intervals 0 and 1 both fire in the first tick; interval 3
        // with loop fires in ticks 3 and 6.
        for (tick = 1; tick <= 6; ++tick) s.Update();
        EXPECT_EQ(fired, c.firesInTicks) << c.frames << (c.loop ? " loop" : " once");
    }
}

TEST_F(SchedulerTest, RepeatingTimerCatchesUpOncePerTickAfterAStall) {
    int fired = 0;
    scheduler_.AddTimer(1.0f, true, Callback<>(this, "count", [&] { ++fired; }));
    // A fire moves the due time on by one interval from the last due time, not from now. After the
    // 4.5 second stall the timer is due at 1, 2, 3 and 4, and works these off one per tick. At 4.9
    // it has caught up and waits for 5.
    const struct {
        double dt;
        int total;  // fires so far after this tick
    } steps[] = {
        {4.5, 1},  // due 1
        {0.1, 2},  // due 2
        {0.1, 3},  // due 3
        {0.1, 4},  // due 4
        {0.1, 4},  // game time 4.9: next due 5
        {0.2, 5},  // 5.1
        {0.2, 5},
    };
    for (auto& s : steps) {
        Step(s.dt);
        EXPECT_EQ(fired, s.total) << "at game time " << engine::Time::GameTime();
    }
}

TEST_F(SchedulerTest, TimeTimersRunOnGameTime) {
    Tick& once = Make("once");
    Tick& zero = Make("zero");
    scheduler_.AddTimer(0.5f, false, Of(once));
    scheduler_.AddTimer(0.0f, false, Of(zero));
    // With scale 0 a step of 1.0 adds no game time. The zero timer is already due at the current
    // time, while the other waits until 0.5 seconds have passed at normal scale.
    engine::Time::SetTimeScale(0.0f);  // game time stands still
    Step(1.0);
    EXPECT_EQ(journal_, (Journal{"zero"}));  // a 0-second timer fires in the next tick
    Step(1.0);
    EXPECT_EQ(journal_, (Journal{"zero"}));
    engine::Time::SetTimeScale(1.0f);
    Step(0.5);
    EXPECT_EQ(journal_, (Journal{"zero", "once"}));
    Step(5.0);
    EXPECT_EQ(journal_.size(), 2u);
}

TEST_F(SchedulerTest, AddTimerDeduplicatesIdenticalTimers) {
    Tick& t = Make("t");
    scheduler_.AddTimer(1.0f, true, Of(t));
    scheduler_.AddTimer(1.0f, true, Of(t));  // identical: ignored
    EXPECT_TRUE(scheduler_.IsAddTimer(1.0f, true, Of(t)));
    // Interval, loop flag and callback must all agree for a timer to count as already added.
    EXPECT_FALSE(scheduler_.IsAddTimer(1.0f, false, Of(t)));
    EXPECT_FALSE(scheduler_.IsAddTimer(2.0f, true, Of(t)));
    Step(1.0);
    EXPECT_EQ(journal_.size(), 1u);

    scheduler_.AddTimer(2.0f, true, Of(t));  // another interval: a second timer
    Step(2.0);                               // game time 3: both due
    // One fire came at time 1. At time 3 the 1-second timer, due at 2, fires once, and the
    // 2-second timer, added at 1, is due exactly now: 1 + 2 = 3.
    EXPECT_EQ(journal_.size(), 3u);

    // Frame timers are not deduplicated.
    journal_.clear();
    // Drops the time timers left from above, which could otherwise add entries to the frame timer
    // count.
    scheduler_.Clear();
    scheduler_.AddFrame(1, false, Of(t));
    scheduler_.AddFrame(1, false, Of(t));
    Step();
    EXPECT_EQ(journal_.size(), 2u);
}

TEST_F(SchedulerTest, RemoveTakesOnlyTheFirstEqualRecord) {
    Tick& t = Make("t");
    scheduler_.AddTimer(1.0f, false, Of(t));
    scheduler_.AddTimer(2.0f, false, Of(t));
    // Removal looks at the callback alone, so both timers match and the one added first, due at 1,
    // goes. Nothing fires at 1.5, and the 2-second timer fires at 2.5.
    scheduler_.RemoveTimer(Of(t));
    Step(1.5);
    EXPECT_TRUE(journal_.empty());
    Step(1.0);
    EXPECT_EQ(journal_, (Journal{"t"}));

    scheduler_.AddFrame(1, true, Of(t));
    scheduler_.AddFrame(1, true, Of(t));
    scheduler_.RemoveFrame(Of(t));
    journal_.clear();
    Step();
    // Two equal frame timers were added and one removal took one of them, so a single fire
    // remains.
    EXPECT_EQ(journal_.size(), 1u);
    // Removing what is absent changes nothing.
    scheduler_.RemoveTimer(Of(t));
    scheduler_.RemoveTimer(Callback<>());
    scheduler_.RemoveUpdator(Of(t));
}

TEST_F(SchedulerTest, OrderWithinATick) {
    Tick& f1 = Make("frame1");
    Tick& f2 = Make("frame2");
    Tick& t1 = Make("time1");
    Tick& t2 = Make("time2");
    Tick& u1 = Make("upd1");
    Tick& u2 = Make("upd2");
    scheduler_.AddUpdator(Of(u1));
    scheduler_.AddTimer(0.0f, false, Of(t1));
    scheduler_.AddFrame(0, false, Of(f1));
    scheduler_.AddUpdator(Of(u2));
    scheduler_.AddTimer(0.0f, false, Of(t2));
    scheduler_.AddFrame(0, false, Of(f2));
    Step();
    // Registration is mixed on purpose: the order comes from the kind of work first, and only then
    // from the order of adding.
    EXPECT_EQ(journal_, (Journal{"frame2", "frame1", "time2", "time1", "upd1", "upd2"}));
}

TEST_F(SchedulerTest, RemovalDuringATickFiresEachRemainingDueTimerOnce) {
    struct Case {
        char actor;
        std::string victims;
        Journal expected;
    };
    const Case cases[] = {
        {'C', "A", {"C", "B"}},  // an earlier record removed: nothing fires twice
        {'C', "C", {"C", "B", "A"}},
        {'C', "AB", {"C"}},
        {'B', "A", {"C", "B"}},
        {'A', "BC", {"C", "B", "A"}},
    };
    // Both kinds of timer run the same table, because removal during a tick has to behave alike in
    // both. Records are added as A, B, C and visited from the newest back.
    for (bool timeTimers : {false, true}) {
        for (const Case& c : cases) {
            Scheduler s;
            journal_.clear();
            ticks_.clear();
            Tick* t[] = {&Make("A"), &Make("B"), &Make("C")};
            for (Tick* x : t) {
                if (timeTimers) {
                    s.AddTimer(0.0f, true, Of(*x));
                } else {
                    s.AddFrame(0, true, Of(*x));
                }
            }
            // The victims are copied, while the flag and the tick table are captured by reference;
            // both live until the case ends.
            t[c.actor - 'A']->action = [&, victims = c.victims] {
                for (char v : victims) {
                    if (timeTimers) {
                        s.RemoveTimer(Of(*t[v - 'A']));
                    } else {
                        s.RemoveFrame(Of(*t[v - 'A']));
                    }
                }
            };
            s.Update();
            EXPECT_EQ(journal_, c.expected) << (timeTimers ? "time " : "frame ") << c.actor << " removes " << c.victims;
            // Next tick: only the survivors, each once (repeating 0 intervals are due every tick).
            t[c.actor - 'A']->action = nullptr;
            journal_.clear();
            s.Update();
            // Three records minus the removed ones. In the case where C removes itself, C does not
            // come back although it was added as repeating.
            EXPECT_EQ(journal_.size(), 3 - c.victims.size());
        }
    }
}

TEST_F(SchedulerTest, OneShotThatCancelsItselfLeavesTheOthersAlone) {
    Tick& a = Make("A");
    Tick& b = Make("B");
    scheduler_.AddFrame(1, true, Of(a));
    scheduler_.AddFrame(1, false, Of(b));
    // B is newer and fires first, then removes itself although it is a one-shot that would end
    // anyway. Ending it twice must not cost the neighbouring record, so A still fires now and in
    // both later ticks.
    b.action = [&] { scheduler_.RemoveFrame(Of(b)); };
    Step();
    EXPECT_EQ(journal_, (Journal{"B", "A"}));
    journal_.clear();
    Step();
    Step();
    EXPECT_EQ(journal_, (Journal{"A", "A"}));
}

TEST_F(SchedulerTest, AdditionsDuringATick) {
    Tick& adder = Make("adder");
    Tick& late = Make("late");
    Tick& lateUpd = Make("lateUpd");
    // The additions come from a frame timer, so both timer lists have yet to finish or start when
    // they grow, while the updaters have not begun.
    adder.action = [&] {
        scheduler_.AddFrame(0, false, Of(late));
        scheduler_.AddTimer(0.0f, false, Of(late));
        scheduler_.AddUpdator(Of(lateUpd));
    };
    scheduler_.AddFrame(0, false, Of(adder));
    Step();
    // Timers added during the tick wait; an updater added during the tick runs in it.
    EXPECT_EQ(journal_, (Journal{"adder", "lateUpd"}));
    journal_.clear();
    Step();
    // Late was added once as a frame timer and once as a time timer, hence two entries. The
    // updater repeats without being added again.
    EXPECT_EQ(journal_, (Journal{"late", "late", "lateUpd"}));
}

TEST_F(SchedulerTest, ClearDropsEverythingAndTheFrameCounterGoesOn) {
    Tick& t = Make("t");
    scheduler_.AddFrame(1, true, Of(t));
    scheduler_.AddTimer(1.0f, true, Of(t));
    scheduler_.AddUpdator(Of(t));
    Step();
    Step();
    EXPECT_EQ(scheduler_.CurFrame(), 2u);
    scheduler_.Clear();
    journal_.clear();
    Step(2.0);
    EXPECT_TRUE(journal_.empty());
    // The counter moves with each Update and is not reset by Clear, so the third tick is number 3.
    EXPECT_EQ(scheduler_.CurFrame(), 3u);

    // Clear from inside a callback stops the rest of that tick.
    Tick& a = Make("A");
    Tick& b = Make("B");
    scheduler_.AddFrame(0, true, Of(a));
    scheduler_.AddFrame(0, true, Of(b));
    scheduler_.AddUpdator(Of(a));
    // B fires first and clears the scheduler. A is registered both as a frame timer and as an
    // updater, and neither may run afterwards, in this tick or the next.
    b.action = [&] { scheduler_.Clear(); };
    Step();
    EXPECT_EQ(journal_, (Journal{"B"}));
    b.action = nullptr;
    Step();
    EXPECT_EQ(journal_, (Journal{"B"}));
}

TEST_F(SchedulerTest, CallbacksOfAGoneOwnerAreDroppedSilently) {
    struct Life {
        std::weak_ptr<int> w;
        bool Alive() const { return !w.expired(); }
    };
    auto token = std::make_shared<int>();
    int fired = 0;
    // One callback, with one owner, goes into all three lists, so a tick adds 3 while the token
    // lives and 0 once it is reset.
    auto cb = Callback<>(this, "count", [&] { ++fired; }).Under(Life{token});
    scheduler_.AddFrame(1, true, cb);
    scheduler_.AddTimer(0.0f, true, cb);
    scheduler_.AddUpdator(cb);
    Step();
    EXPECT_EQ(fired, 3);
    token.reset();
    Step();
    EXPECT_EQ(fired, 3);
    // The dead registration does not block a new one with the same identity.
    auto token2 = std::make_shared<int>();
    // A time timer is used because that kind is deduplicated: with interval, loop flag and
    // identity equal, a dead record that still counted would make this add do nothing.
    scheduler_.AddTimer(0.0f, true, Callback<>(this, "count", [&] { ++fired; }).Under(Life{token2}));
    Step();
    EXPECT_EQ(fired, 4);
}

TEST_F(SchedulerTest, ASchedulerMayBeDestroyedByItsOwnCallback) {
    auto owned = std::make_unique<Scheduler>();
    Tick& a = Make("A");
    Tick& b = Make("B");
    owned->AddFrame(0, false, Of(a));
    owned->AddFrame(0, false, Of(b));
    // Destroys the scheduler while its Update is still running, so Update must not touch the freed
    // object after the callback returns. A, next in line, must not fire.
    b.action = [&] { owned.reset(); };
    owned->Update();
    EXPECT_EQ(journal_, (Journal{"B"}));
    EXPECT_EQ(owned, nullptr);
}

TEST_F(SchedulerTest, AThrowingCallbackReachesTheCallerAndTheSchedulerGoesOn) {
    Tick& a = Make("A");
    Tick& b = Make("B");
    scheduler_.AddFrame(0, true, Of(a));
    scheduler_.AddFrame(0, true, Of(b));
    b.action = [&] {
        // The removal comes before the throw and has to hold: in the next tick A is absent, while
        // B, a repeating timer, fires again despite having thrown.
        scheduler_.RemoveFrame(Of(a));
        throw std::runtime_error("boom");
    };
    EXPECT_THROW(Step(), std::runtime_error);
    b.action = nullptr;
    journal_.clear();
    Step();
    EXPECT_EQ(journal_, (Journal{"B"}));
}

TEST(SchedulerGlobal, InstanceIsOneObject) { EXPECT_EQ(&Scheduler::Instance(), &Scheduler::Instance()); }

}  // namespace
