// Decorators: the plain one, one that starts its child later, and the observing one.
#include <gtest/gtest.h>

#include "BtProbe.h"
#include "engine/bt/ObservingDecorator.h"
#include "engine/bt/Sequence.h"

using namespace engine::bt;
using namespace bt_test;

namespace {

// Starts its child only when Fire is called (as a trigger on a game event would).
class LaterStart : public Decorator {
public:
    LaterStart(std::unique_ptr<Node> child, Journal& j) : Decorator("later", std::move(child)), j_(j) {}
    // May be called at any time: with the child already running, or this node inactive, it starts
    // nothing.
    void Fire() { StartDecoratee(); }

protected:
    // Leaves out Decorator::DoStart, which would start the child at once, so the node is active
    // with an idle child until Fire.
    void DoStart() override { j_.Add("listen"); }
    void DoStop() override {
        j_.Add("unlisten");
        // The base ends the run: with no child started, there is no report to wait for and the
        // node fails at once.
        Decorator::DoStop();
    }
    void DoChildStopped(Node& child, bool success) override {
        // Noted before the base call, which passes the result upwards, so listening is over by the
        // time a parent reacts.
        j_.Add("unlisten");
        Decorator::DoChildStopped(child, success);
    }

private:
    Journal& j_;
};

// Observes a flag the test sets; Changed() is what an event subscription would call.
class FlagDecorator : public ObservingDecorator {
public:
    FlagDecorator(StopPolicy policy, std::unique_ptr<Node> child, Journal& j)
        : ObservingDecorator("flag", policy, std::move(child)), j_(j) {}
    bool flag = true;
    // Runs inside StartObserving, before the condition is first tested, so a test can step in at
    // that moment.
    std::function<void()> onStartObserving;
    void Changed() { Evaluate(); }

protected:
    void StartObserving() override {
        j_.Add("observe");
        if (onStartObserving) onStartObserving();
    }
    void StopObserving() override { j_.Add("unobserve"); }
    // Journals each reading of the condition, which lets a test prove that it was not read at all.
    bool IsConditionMet() override {
        j_.Add(flag ? "test=yes" : "test=no");
        return flag;
    }

private:
    Journal& j_;
};

}  // namespace

TEST(BtDecorator, ReportsWhatItsChildReports) {
    for (bool success : {true, false}) {
        Journal j;
        auto child = std::make_unique<Probe>("a", j);
        Probe* a = child.get();
        Watch watch(std::make_unique<Decorator>("dec", std::move(child)));
        watch.Start();
        a->Finish(success);
        EXPECT_EQ(watch.Outcome(), success ? 'o' : 'f');
    }
}

TEST(BtDecorator, SubclassMayStartTheChildLater) {
    Journal j;
    auto child = std::make_unique<Probe>("a", j, Outcome::Wait);
    Probe* a = child.get();
    auto later = std::make_unique<LaterStart>(std::move(child), j);
    LaterStart* trigger = later.get();
    Watch watch(std::move(later));
    watch.Start();
    EXPECT_EQ(j.Text(), "listen");
    trigger->Fire();
    trigger->Fire();  // a running child is not started twice
    EXPECT_EQ(a->starts, 1);
    a->Finish(true);
    EXPECT_EQ(watch.Outcome(), 'o');
    trigger->Fire();  // inactive: starts nothing
    EXPECT_EQ(a->starts, 1);
    // Three calls of Fire give a single "a+": the second found the child running, the third found
    // the node inactive.
    EXPECT_EQ(j.Text(), "listen a+ a=ok unlisten");
}

TEST(BtDecorator, StoppedBeforeItsChildStartedFails) {
    Journal j;
    auto later = std::make_unique<LaterStart>(std::make_unique<Probe>("a", j), j);
    LaterStart* trigger = later.get();
    Watch watch(std::move(later));
    watch.Start();
    watch.Stop();
    EXPECT_EQ(watch.Outcome(), 'f');
    // The stop has ended the run, so a trigger that comes late must not bring the child to life;
    // the journal stays without an "a+".
    trigger->Fire();
    EXPECT_EQ(j.Text(), "listen unlisten");
}

TEST(BtObservingDecorator, StartTable) {
    struct Case {
        ObservingDecorator::StopPolicy policy;
        bool flag;
        Outcome child;
        char outcome;
        const char* journal;
    };
    using P = ObservingDecorator::StopPolicy;
    // The condition is tested once at the start under both policies, and a false one fails the
    // node without starting the child. Otherwise the child's result is the node's result, and
    // "unobserve" comes after the child's report.
    const Case cases[] = {
        {P::Self, false, Outcome::Ok, 'f', "observe test=no unobserve"},
        {P::None, false, Outcome::Ok, 'f', "observe test=no unobserve"},
        {P::Self, true, Outcome::Ok, 'o', "observe test=yes a+ a=ok unobserve"},
        {P::Self, true, Outcome::Fail, 'f', "observe test=yes a+ a=fail unobserve"},
        {P::None, true, Outcome::Wait, 'w', "observe test=yes a+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.journal);
        Journal j;
        Watch watch(std::make_unique<FlagDecorator>(c.policy, std::make_unique<Probe>("a", j, c.child), j));
        // The cast is valid because the line above built a FlagDecorator. The flag has to be set
        // before Start, which reads it.
        auto& dec = static_cast<FlagDecorator&>(watch.Decoratee());
        dec.flag = c.flag;
        watch.Start();
        EXPECT_EQ(watch.Outcome(), c.outcome);
        EXPECT_EQ(j.Text(), c.journal);
        // Observing lasts exactly as long as the run, so it is still on just in the row whose
        // child waits.
        EXPECT_EQ(dec.IsObserving(), c.outcome == 'w');
    }
}

TEST(BtObservingDecorator, UnderSelfAFalseConditionStopsOnlyItself) {
    for (auto policy : {ObservingDecorator::StopPolicy::Self, ObservingDecorator::StopPolicy::None}) {
        const bool self = policy == ObservingDecorator::StopPolicy::Self;
        SCOPED_TRACE(self ? "Self" : "None");
        Journal j;
        std::vector<std::unique_ptr<Node>> seq;
        auto flag = std::make_unique<FlagDecorator>(policy, std::make_unique<Probe>("a", j), j);
        FlagDecorator* dec = flag.get();
        seq.push_back(std::move(flag));
        seq.push_back(std::make_unique<Probe>("b", j, Outcome::Ok));
        // The decorator's own failure is what ends the sequence above it.
        Watch watch(std::make_unique<Sequence>("seq", std::move(seq)));
        watch.Start();
        // Drops the entries of the start, leaving in the journal just what the change causes.
        j.Clear();
        dec->flag = false;
        // Setting the flag does nothing until this call. Under Self the false condition stops the
        // child, and the resulting failure ends the sequence before b starts. Under None the empty
        // journal shows that the condition is not even read, and the child runs on.
        dec->Changed();
        if (self) {
            EXPECT_EQ(j.Text(), "test=no a! a=fail unobserve");
            EXPECT_EQ(watch.Outcome(), 'f');
        } else {
            EXPECT_EQ(j.Text(), "");
            EXPECT_EQ(watch.Outcome(), 'w');
        }
    }
}

TEST(BtObservingDecorator, StopFromOutsideEndsObserving) {
    Journal j;
    Watch watch(std::make_unique<FlagDecorator>(ObservingDecorator::StopPolicy::Self, std::make_unique<Probe>("a", j), j));
    watch.Start();
    watch.Stop();
    EXPECT_EQ(watch.Outcome(), 'f');
    // The child is stopped and has reported before observing ends, the same order as when it ends
    // by itself.
    EXPECT_EQ(j.Text(), "observe test=yes a+ a! a=fail unobserve");
}

TEST(BtObservingDecorator, StoppedWhileItBeganObservingStartsNoChild) {
    Journal j;
    Watch watch(std::make_unique<FlagDecorator>(ObservingDecorator::StopPolicy::Self, std::make_unique<Probe>("a", j), j));
    auto& dec = static_cast<FlagDecorator&>(watch.Decoratee());
    // The stop lands between the start of observing and the first test of the condition. The node
    // has to check that it is still active after StartObserving returns; otherwise "test=yes" and
    // "a+" would follow, for a run that is already over.
    dec.onStartObserving = [&] { watch.Stop(); };
    watch.Start();
    EXPECT_EQ(watch.Outcome(), 'f');
    EXPECT_EQ(j.Text(), "observe unobserve");
    EXPECT_FALSE(dec.IsObserving());
}
