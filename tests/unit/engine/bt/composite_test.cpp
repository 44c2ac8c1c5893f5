// Selector, sequence and parallel against their children's outcomes, at once and later.
#include <gtest/gtest.h>

#include "BtProbe.h"
#include "engine/bt/Parallel.h"
#include "engine/bt/Selector.h"
#include "engine/bt/Sequence.h"
#include "engine/system/Log.h"

using namespace engine::bt;
using namespace bt_test;

namespace {

// One run of a sequence or selector: what to build, what happens after the start, and what must be
// seen at the end.
struct OrderedCase {
    const char* kind;      // "seq" or "sel"
    const char* children;  // per child: 'o' ok at once, 'f' fail at once, 'w' wait
    const char* later;     // probes finished after the start, see FinishLater
    char outcome;          // 'o', 'f' or 'w' (still running)
    const char* journal;
    int index;             // CurrentIndex at the end
};

// Example: "wwo" with "a1 b1" in a sequence. Finishing a starts b, finishing b starts c, which
// succeeds at once, and the index ends at 3, one past the last child. When a child decides the
// result early the index stays on it: "ofo" fails at 1, and the selector's "fof" succeeds at 1.
// With no children a sequence succeeds and a selector fails.
const OrderedCase kOrderedCases[] = {
    {"seq", "", "", 'o', "", 0},
    {"seq", "oo", "", 'o', "a+ a=ok b+ b=ok", 2},
    {"seq", "ofo", "", 'f', "a+ a=ok b+ b=fail", 1},
    {"seq", "ow", "", 'w', "a+ a=ok b+", 1},
    {"seq", "wwo", "a1", 'w', "a+ a=ok b+", 1},
    {"seq", "wwo", "a1 b1", 'o', "a+ a=ok b+ b=ok c+ c=ok", 3},
    {"seq", "wwo", "a0", 'f', "a+ a=fail", 0},
    {"seq", "wo", "a1 a0", 'o', "a+ a=ok b+ b=ok", 2},  // a late second report is dropped
    {"sel", "", "", 'f', "", 0},
    {"sel", "ff", "", 'f', "a+ a=fail b+ b=fail", 2},
    {"sel", "fof", "", 'o', "a+ a=fail b+ b=ok", 1},
    {"sel", "fw", "", 'w', "a+ a=fail b+", 1},
    {"sel", "wwo", "a0", 'w', "a+ a=fail b+", 1},
    {"sel", "wwo", "a0 b0", 'o', "a+ a=fail b+ b=fail c+ c=ok", 2},
    {"sel", "ww", "a1", 'o', "a+ a=ok", 0},
};

// Any kind other than "seq" builds a selector, so a further kind needs its own branch here.
std::unique_ptr<OrderedComposite> MakeOrdered(const std::string& kind, std::vector<std::unique_ptr<Node>> kids) {
    if (kind == "seq") return std::make_unique<Sequence>("seq", std::move(kids));
    return std::make_unique<Selector>("sel", std::move(kids));
}

}  // namespace

TEST(BtOrderedComposite, ChildOutcomesTable) {
    for (const OrderedCase& c : kOrderedCases) {
        SCOPED_TRACE(std::string(c.kind) + " [" + c.children + "] then [" + c.later + "]");
        Journal j;
        Kids kids(j);
        kids.From(c.children);
        auto composite = MakeOrdered(c.kind, kids.Take());
        // Taken before the composite moves into the watch, which owns it from then on; the pointer
        // is good for as long as the watch lives.
        OrderedComposite* raw = composite.get();
        Watch watch(std::move(composite));
        watch.Start();
        // Take moved out the owning list but left kids.probes filled, so the script can still
        // reach the probes inside the tree.
        FinishLater(kids.probes, c.later);
        EXPECT_EQ(watch.Outcome(), c.outcome);
        EXPECT_EQ(j.Text(), c.journal);
        EXPECT_EQ(raw->CurrentIndex(), c.index);
        // At most one, not exactly one: rows that end in 'w' have no report yet.
        EXPECT_LE(watch.reports, 1);
    }
}

TEST(BtOrderedComposite, StopStopsTheRunningChildAndFailsEvenWhenItReportsSuccess) {
    for (const char* kind : {"seq", "sel"}) {
        SCOPED_TRACE(kind);
        Journal j;
        Kids kids(j);
        kids.From("ww");
        // A success from a would normally end a selector well and move a sequence on to b. As it
        // answers a stop here, both must fail and leave b alone.
        kids.probes[0]->succeedOnStop = true;
        Watch watch(MakeOrdered(kind, kids.Take()));
        watch.Start();
        watch.Stop();
        EXPECT_EQ(watch.Outcome(), 'f');
        EXPECT_EQ(j.Text(), "a+ a! a=ok");  // b never starts
        watch.Stop();                         // a stop on an inactive node does nothing
        EXPECT_EQ(watch.reports, 1);
    }
}

TEST(BtOrderedComposite, StoppedFromInsideAChildsStartStartsNoMoreChildren) {
    Journal j;
    Kids kids(j);
    kids.From("ooo");
    // The hook is needed before the watch exists, so it reaches the watch through this pointer,
    // which is filled in before Start can run the hook.
    Watch* watchPtr = nullptr;
    // b would succeed at once, but the stop makes it report failure from within its own start. The
    // probe then sees that it is no longer active and skips its set outcome, so the journal has no
    // "b=ok".
    kids.probes[1]->onStart = [&] { watchPtr->Stop(); };
    Watch watch(std::make_unique<Sequence>("seq", kids.Take()));
    watchPtr = &watch;
    watch.Start();
    EXPECT_EQ(watch.Outcome(), 'f');
    EXPECT_EQ(j.Text(), "a+ a=ok b+ b! b=fail");
}

TEST(BtOrderedComposite, ChildThatEndedInsideItsStartThenTheCompositeStopped) {
    // b succeeds inside its start, then (still inside that start) the sequence is stopped: the
    // sequence fails at once and c never starts.
    Journal j;
    Kids kids(j);
    kids.From("wwo");
    Watch* watchPtr = nullptr;
    // Unlike the test above, b has already reported when the stop arrives. The sequence then has
    // no running child to stop, yet it is still inside the call that started b and must not go on
    // to c.
    kids.probes[1]->onStart = [&] {
        kids.probes[1]->Finish(true);
        watchPtr->Stop();
    };
    Watch watch(std::make_unique<Sequence>("seq", kids.Take()));
    watchPtr = &watch;
    watch.Start();
    // This one call drives it all: a reports, the sequence starts b, and b's hook ends b and stops
    // the tree. There is no "b!" in the journal because b had ended before the stop.
    kids.probes[0]->Finish(true);
    EXPECT_EQ(watch.Outcome(), 'f');
    EXPECT_EQ(j.Text(), "a+ a=ok b+ b=ok");
    EXPECT_EQ(kids.probes[2]->starts, 0);
}

TEST(BtOrderedComposite, ALongRowOfInstantChildrenRunsInALoopNotOnTheStack) {
    Journal j;
    Kids kids(j);
    // If each child's report started the next child directly, the calls would nest 20000 deep. The
    // shared name is fine, as the journal is not compared here.
    for (int i = 0; i < 20000; ++i) kids.Add("n", Outcome::Ok);
    Watch watch(std::make_unique<Sequence>("seq", kids.Take()));
    watch.Start();
    EXPECT_EQ(watch.Outcome(), 'o');
}

namespace {

// With policy One a single report of that kind decides the run; with All every child has to end
// that way.
struct ParallelCase {
    Parallel::Policy success;
    Parallel::Policy failure;
    const char* children;
    const char* later;
    char outcome;
    const char* journal;
};

constexpr auto One = Parallel::Policy::One;
constexpr auto All = Parallel::Policy::All;

// Example: {All, One, "www", "b0"}. All three start, b's failure decides, then a and c are stopped
// in child order and the parallel fails. With {All, All} and mixed reports neither policy is met,
// and that counts as failure. With no children the success policy settles it: All succeeds, One
// fails.
const ParallelCase kParallelCases[] = {
    // Decided inside the start loop: no child after the deciding one starts.
    {All, One, "wfw", "", 'f', "a+ b+ b=fail a! a=fail"},
    {One, One, "wow", "", 'o', "a+ b+ b=ok a! a=fail"},
    {One, All, "fow", "", 'o', "a+ a=fail b+ b=ok"},
    // Every child ends, nothing decides early.
    {All, One, "oo", "", 'o', "a+ a=ok b+ b=ok"},
    {All, All, "of", "", 'f', "a+ a=ok b+ b=fail"},
    {One, All, "ff", "", 'f', "a+ a=fail b+ b=fail"},
    {All, All, "ww", "a1 b1", 'o', "a+ b+ a=ok b=ok"},
    {All, All, "ww", "a0 b1", 'f', "a+ b+ a=fail b=ok"},
    // Decided later: the others are stopped and their reports do not change the result.
    {All, One, "www", "b0", 'f', "a+ b+ c+ b=fail a! a=fail c! c=fail"},
    {One, One, "www", "c1", 'o', "a+ b+ c+ c=ok a! a=fail b! b=fail"},
    {One, All, "ww", "a0", 'w', "a+ b+ a=fail"},
    {One, All, "ww", "a0 b0", 'f', "a+ b+ a=fail b=fail"},
    // No children.
    {All, One, "", "", 'o', ""},
    {One, One, "", "", 'f', ""},
};

}  // namespace

TEST(BtParallel, PoliciesAgainstChildOutcomesTable) {
    for (const ParallelCase& c : kParallelCases) {
        SCOPED_TRACE(std::string("success ") + (c.success == One ? "ONE" : "ALL") + ", failure " +
                     (c.failure == One ? "ONE" : "ALL") + " [" + c.children + "] then [" + c.later + "]");
        Journal j;
        Kids kids(j);
        kids.From(c.children);
        Watch watch(std::make_unique<Parallel>("par", c.success, c.failure, kids.Take()));
        watch.Start();
        FinishLater(kids.probes, c.later);
        EXPECT_EQ(watch.Outcome(), c.outcome);
        EXPECT_EQ(j.Text(), c.journal);
        EXPECT_LE(watch.reports, 1);
    }
}

TEST(BtParallel, StoppedChildReportingSuccessDoesNotTurnADecidedFailure) {
    Journal j;
    Kids kids(j);
    kids.From("ww");
    // Under success policy One this report would be enough for success by itself, so the test
    // shows that the failure decided first is kept.
    kids.probes[0]->succeedOnStop = true;
    Watch watch(std::make_unique<Parallel>("par", One, One, kids.Take()));
    watch.Start();
    kids.probes[1]->Finish(false);
    EXPECT_EQ(watch.Outcome(), 'f');
    EXPECT_EQ(j.Text(), "a+ b+ b=fail a! a=ok");
}

TEST(BtParallel, StopFromOutsideStopsEveryChildAndFails) {
    Journal j;
    Kids kids(j);
    kids.From("wow");
    Watch watch(std::make_unique<Parallel>("par", All, One, kids.Take()));
    watch.Start();
    watch.Stop();
    EXPECT_EQ(watch.Outcome(), 'f');
    // b had ended before the stop, so it gets no "b!" and its success does not save the result.
    EXPECT_EQ(j.Text(), "a+ b+ b=ok c+ a! a=fail c! c=fail");
}

TEST(BtParallel, ReportsOnlyWhenAChildThatStopsLaterHasEnded) {
    // A child that answers a stop request only later keeps the decided parallel running.
    class SlowStop : public Probe {
    public:
        using Probe::Probe;

    protected:
        // Without a report the child stays active after the stop request, and the parallel has to
        // wait for it.
        void DoStop() override {}  // reports when Finish is called
    };
    Journal j;
    std::vector<std::unique_ptr<Node>> kids;
    auto slow = std::make_unique<SlowStop>("a", j);
    SlowStop* slowRaw = slow.get();
    kids.push_back(std::move(slow));
    kids.push_back(std::make_unique<Probe>("b", j));
    // Fetched while the vector still holds the child, before it moves into the parallel. The cast
    // is valid because the line above made a Probe.
    Probe* b = static_cast<Probe*>(kids[1].get());
    Watch watch(std::make_unique<Parallel>("par", All, One, std::move(kids)));
    watch.Start();
    b->Finish(false);
    EXPECT_EQ(watch.Outcome(), 'w');
    // The late success lets the parallel end but does not change the result, which b's failure had
    // decided.
    slowRaw->Finish(true);
    EXPECT_EQ(watch.Outcome(), 'f');
}

TEST(BtNode, OneReportPerStartAndInactiveNodesIgnoreReportsAndStops) {
    engine::LogCapture log;
    Journal j;
    Watch watch(std::make_unique<Probe>("a", j));
    auto* a = static_cast<Probe*>(&watch.Decoratee());
    a->Stop();  // inactive: nothing
    EXPECT_EQ(j.Text(), "");
    watch.Start();
    a->Finish(true);
    a->Finish(false);  // late: dropped
    a->Stop();
    EXPECT_EQ(watch.reports, 1);
    EXPECT_EQ(watch.Outcome(), 'o');
    EXPECT_EQ(j.Text(), "a+ a=ok");
    // Starting a running node is refused with an error, and the run goes on.
    watch.Start();
    a->Start();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "started while it is still running"), 1);
    // One start for each of the two watch.Start calls; the refused call did not reach DoStart.
    EXPECT_EQ(a->starts, 2);
    EXPECT_TRUE(a->IsActive());
}

TEST(BtNode, MissingChildIsRefusedWhenTheTreeIsBuilt) {
    std::vector<std::unique_ptr<Node>> kids;
    kids.push_back(nullptr);
    EXPECT_THROW(Sequence("seq", std::move(kids)), std::invalid_argument);
    // A decorator refuses a null child in its constructor just as a composite does, so a tree with
    // a gap in it cannot come to be started.
    EXPECT_THROW(Watch(nullptr), std::invalid_argument);
}

TEST(BtComposite, ChildrenAreToldThatTheirCompositeEndedBeforeItsParentHears) {
    // Writes these notices to a journal of its own, so they stay apart from the starts and reports
    // that go to the shared one.
    class Told : public Probe {
    public:
        using Probe::Probe;

    protected:
        void DoParentCompositeStopped(Composite& composite) override { journal.Add(Name() + " told by " + composite.Name()); }

    public:
        Journal journal;
    };
    Journal j;
    std::vector<std::unique_ptr<Node>> kids;
    kids.push_back(std::make_unique<Told>("a", j, Outcome::Ok));
    // b's failure ends the sequence. a, which ended earlier and was not running any more, must be
    // told as well.
    kids.push_back(std::make_unique<Told>("b", j, Outcome::Fail));
    Told* a = static_cast<Told*>(kids[0].get());
    Told* b = static_cast<Told*>(kids[1].get());
    Watch watch(std::make_unique<Sequence>("seq", std::move(kids)));
    watch.Start();
    EXPECT_EQ(a->journal.Text(), "a told by seq");
    EXPECT_EQ(b->journal.Text(), "b told by seq");
    EXPECT_EQ(watch.Outcome(), 'f');
}
