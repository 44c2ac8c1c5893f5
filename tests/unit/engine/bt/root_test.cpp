// The root: synchronous start, restarts on the clock's next update, stopping, re-entrant calls.
#include <gtest/gtest.h>

#include "BtProbe.h"
#include "engine/bt/Parallel.h"
#include "engine/bt/Root.h"
#include "engine/bt/Sequence.h"
#include "engine/system/Log.h"

using namespace engine::bt;
using namespace bt_test;

namespace {

// A task that waits on a timer of its tree's clock, removed when it is stopped.
class Wait : public Task {
public:
    Wait(std::string name, double seconds, Journal& j) : Task(std::move(name)), seconds_(seconds), j_(j) {}
    Clock::Id timer = 0;

protected:
    void DoStart() override {
        j_.Add(Name() + "+");
        timer = GetClock()->AddTimer(Life(), seconds_, 0, [this] {
            timer = 0;
            j_.Add(Name() + "=ok");
            Stopped(true);
        });
    }
    void DoStop() override {
        GetClock()->RemoveTimer(timer);
        timer = 0;
        j_.Add(Name() + "!");
        Stopped(false);
    }

private:
    double seconds_;
    Journal& j_;
};

std::vector<std::unique_ptr<Node>> List(std::unique_ptr<Node> a, std::unique_ptr<Node> b = nullptr) {
    std::vector<std::unique_ptr<Node>> v;
    v.push_back(std::move(a));
    if (b) v.push_back(std::move(b));
    return v;
}

}  // namespace

TEST(BtRoot, StartRunsSynchronouslyUpToTheFirstWaitingNode) {
    Journal j;
    Kids kids(j);
    kids.From("oow");
    Root root(std::make_unique<Sequence>("seq", kids.Take()));
    root.Start();
    EXPECT_EQ(j.Text(), "a+ a=ok b+ b=ok c+");
    EXPECT_TRUE(root.IsActive());
    EXPECT_EQ(kids.probes[0]->GetRoot(), &root);
    EXPECT_EQ(kids.probes[0]->GetBlackboard(), &root.GetBlackboard());
    EXPECT_EQ(kids.probes[0]->GetClock(), root.GetClock());
}

TEST(BtRoot, MainNodeIsRestartedOnTheClocksNextUpdateOnly) {
    // A pass that fails at once runs once per update, however short the updates.
    Journal j;
    Kids kids(j);
    kids.From("f");
    Root root(std::make_unique<Sequence>("seq", kids.Take()));
    root.Start();
    EXPECT_EQ(kids.probes[0]->starts, 1);
    EXPECT_TRUE(root.IsRestartPending());
    for (int i = 0; i < 5; ++i) root.GetClock()->Update(0.0);
    EXPECT_EQ(kids.probes[0]->starts, 6);
    EXPECT_TRUE(root.IsActive());
}

TEST(BtRoot, WaitingPassesGoOnOnTheClock) {
    Journal j;
    Root root(std::make_unique<Sequence>("seq", List(std::make_unique<Wait>("w", 0.3, j))));
    root.Start();
    root.GetClock()->Update(0.2);
    EXPECT_EQ(j.Text(), "w+");
    root.GetClock()->Update(0.1);  // the wait ends; the restart waits for the next update
    EXPECT_EQ(j.Text(), "w+ w=ok");
    root.GetClock()->Update(0.0);
    EXPECT_EQ(j.Text(), "w+ w=ok w+");
}

TEST(BtRoot, StopStopsEveryRunningNodeAndRemovesTheRestart) {
    Journal j;
    Kids kids(j);
    kids.From("ww");
    auto par = std::make_unique<Parallel>("par", Parallel::Policy::All, Parallel::Policy::One, kids.Take());
    Root root(std::move(par));
    root.Start();
    root.Stop();
    EXPECT_FALSE(root.IsActive());
    EXPECT_EQ(j.Text(), "a+ b+ a! a=fail b! b=fail");

    // Stopped while the restart is pending: the timer goes, nothing starts again.
    Journal j2;
    Kids once(j2);
    once.From("o");
    Root root2(std::make_unique<Sequence>("seq", once.Take()));
    root2.Start();
    ASSERT_TRUE(root2.IsRestartPending());
    root2.Stop();
    EXPECT_FALSE(root2.IsRestartPending());
    EXPECT_EQ(root2.GetClock()->TimerCount(), 0u);
    root2.GetClock()->Update(1.0);
    EXPECT_EQ(once.probes[0]->starts, 1);
    EXPECT_FALSE(root2.IsActive());
    // And it can be started again.
    root2.Start();
    EXPECT_EQ(once.probes[0]->starts, 2);
}

TEST(BtRoot, TreeOnASharedClockAndAnOutsideBlackboard) {
    Journal j;
    Clock shared;
    auto bb = std::make_unique<Blackboard>(shared);
    bb->Set("LvCtrl", 7);
    Root root(std::make_unique<Sequence>("seq", List(std::make_unique<Wait>("w", 1.0, j))), std::move(bb));
    EXPECT_EQ(root.GetClock(), &shared);
    EXPECT_EQ(root.GetBlackboard().Get<int>("LvCtrl"), 7);
    root.Start();
    shared.Update(1.0);
    EXPECT_EQ(j.Text(), "w+ w=ok");
    shared.Update(0.0);
    EXPECT_EQ(j.Text(), "w+ w=ok w+");
}

TEST(BtRoot, DestroyingARunningTreeStopsItAndLeavesNothingOnTheClock) {
    Journal j;
    Clock shared;
    {
        Root root(std::make_unique<Sequence>("seq", List(std::make_unique<Wait>("w", 1.0, j))),
                  std::make_unique<Blackboard>(shared));
        root.Start();
        EXPECT_EQ(shared.TimerCount(), 1u);
    }
    EXPECT_EQ(j.Text(), "w+ w!");
    EXPECT_EQ(shared.TimerCount(), 0u);
    shared.Update(2.0);
    EXPECT_EQ(j.Text(), "w+ w!");
}

TEST(BtRoot, TreeWhoseClockIsGoneStopsWithAnError) {
    engine::LogCapture log;
    Journal j;
    Kids kids(j);
    kids.From("w");
    auto clock = std::make_unique<Clock>();
    Root root(std::make_unique<Sequence>("seq", kids.Take()), std::make_unique<Blackboard>(*clock));
    root.Start();
    clock.reset();
    kids.probes[0]->Finish(true);
    EXPECT_FALSE(root.IsActive());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "clock is gone"), 1);
}

TEST(BtRoot, TreeStoppedFromInsideItsOwnNodeCallAndDroppedAfterwards) {
    // A node ends the whole tree from inside one of its calls (a timer callback here, as a
    // script's completion would); the tree is dropped after the call has returned.
    Journal j;
    auto root = std::make_unique<Root>(std::make_unique<Sequence>(
        "seq", List(std::make_unique<Wait>("w", 0.5, j), std::make_unique<Probe>("after", j))));
    Root* raw = root.get();
    auto* after = static_cast<Probe*>(&static_cast<Sequence&>(raw->Decoratee()).Child(1));
    after->onStart = [&] { raw->Stop(); };
    root->Start();
    Clock* clock = root->GetClock();
    clock->Update(0.5);
    EXPECT_FALSE(raw->IsActive());
    EXPECT_EQ(j.Text(), "w+ w=ok after+ after! after=fail");
    EXPECT_FALSE(raw->IsRestartPending());
    root.reset();
}

TEST(BtRoot, NodeThatCompletesInsideACallbackThatRemovesIt) {
    // A task ends from its own clock observer and removes that observer on the way out.
    class Polling : public Task {
    public:
        explicit Polling(int ticks) : Task("poll"), ticks_(ticks) {}
        int polls = 0;

    protected:
        void DoStart() override {
            observer_ = GetClock()->AddUpdateObserver(Life(), [this] {
                if (++polls == ticks_) Finish();
            });
        }
        void DoStop() override { Finish(); }

    private:
        void Finish() {
            GetClock()->RemoveUpdateObserver(observer_);
            Stopped(true);
        }
        int ticks_;
        Clock::Id observer_ = 0;
    };
    auto poll = std::make_unique<Polling>(2);
    Polling* p = poll.get();
    Root root(std::move(poll));
    root.Start();
    root.GetClock()->Update(0.1);
    root.GetClock()->Update(0.1);  // ends; the restart waits for the next update
    EXPECT_EQ(p->polls, 2);
    EXPECT_FALSE(p->IsActive());
    root.GetClock()->Update(0.1);  // started again; its new observer first runs in the next update
    EXPECT_TRUE(p->IsActive());
    EXPECT_EQ(p->polls, 2);
    EXPECT_EQ(root.GetClock()->UpdateObserverCount(), 1u);
}

TEST(BtRoot, TimerRemovedDuringAnUpdateByANodeThatStopsAnother) {
    // Two waits in a parallel fall due in the same update; the first decides the parallel, which
    // stops the second and so removes its timer before its turn: it never reports success.
    Journal j;
    Root root(std::make_unique<Parallel>("par", Parallel::Policy::One, Parallel::Policy::One,
                                         List(std::make_unique<Wait>("x", 0.5, j), std::make_unique<Wait>("y", 0.5, j))));
    root.Start();
    root.GetClock()->Update(0.5);
    EXPECT_EQ(j.Text(), "x+ y+ x=ok y!");
    EXPECT_TRUE(root.IsRestartPending());
}

TEST(BtRoot, SequenceThatEndsTheTreeWhenStartedAgainAfterARun) {
    // A script's sequence reads its position when the root starts it again: past its first child
    // means the script has run, so it stops the whole tree from inside its own start instead.
    class Script : public Sequence {
    public:
        Script(std::vector<std::unique_ptr<Node>> kids, std::function<void()> onComplete)
            : Sequence("script", std::move(kids)), onComplete_(std::move(onComplete)) {}

    protected:
        void DoStart() override {
            if (CurrentIndex() > 0) {
                onComplete_();
                return;
            }
            Sequence::DoStart();
        }

    private:
        std::function<void()> onComplete_;
    };
    Journal j;
    Kids kids(j);
    kids.From("ow");
    std::unique_ptr<Root> root;
    bool completed = false;
    root = std::make_unique<Root>(std::make_unique<Script>(kids.Take(), [&] {
        completed = true;
        root->Stop();
    }));
    root->Start();
    kids.probes[1]->Finish(true);
    EXPECT_FALSE(completed);
    root->GetClock()->Update(0.0);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(root->IsActive());
    EXPECT_EQ(j.Text(), "a+ a=ok b+ b=ok");
    root.reset();  // dropped once the call has returned
}
