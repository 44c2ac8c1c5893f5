// The game's task base: results, cancel, one run per start, and the per-update task.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/bt/Root.h"
#include "engine/bt/Sequence.h"
#include "units/ai/MultiFrameTask.h"
#include "units/ai/OneFrameTask.h"

namespace GameLogic {
namespace {

// Finishes later, through a timer registered under the run.
class DelayedTask : public OneFrameTask {
public:
    DelayedTask(double delay, Result result) : OneFrameTask("Delayed"), delay_(delay), result_(result) {}
    int starts = 0;

protected:
    void DoExecute() override {
        ++starts;
        GetClock()->AddTimer(RunLife(), delay_, 0, [this] { Finish(result_); });
    }

private:
    double delay_;
    Result result_;
};

// Counts updates and succeeds on the third.
class CountingTask : public MultiFrameTask {
public:
    CountingTask() : MultiFrameTask("Counting") {}
    int ticks = 0;

protected:
    void DoExecute() override {
        if (++ticks == 3) _result = Result::SUCCESS;
        MultiFrameTask::DoExecute();
    }
};

struct Outcome {
    int reports = 0;
    bool success = false;
};

// A one-node sequence under a root whose clock the test ticks; the root restarts it after each
// end, so each report is one run.
struct Tree {
    explicit Tree(std::unique_ptr<engine::bt::Node> task) {
        node = task.get();
        std::vector<std::unique_ptr<engine::bt::Node>> children;
        children.push_back(std::move(task));
        auto seq = std::make_unique<engine::bt::Sequence>("Seq", std::move(children));
        root = std::make_unique<engine::bt::Root>(std::move(seq));
    }
    engine::bt::Clock& clock() { return *root->GetClock(); }
    engine::bt::Node* node = nullptr;
    std::unique_ptr<engine::bt::Root> root;
};

TEST(TaskBase, ResultDecidesTheReportAndCancelFails) {
    struct Case {
        CustomTaskBase::Result result;
        bool cancel;
        bool expectActiveAfter;
        CustomTaskBase::Result expectResult;
    };
    const Case cases[] = {
        {CustomTaskBase::Result::SUCCESS, false, false, CustomTaskBase::Result::SUCCESS},
        {CustomTaskBase::Result::FAILED, false, false, CustomTaskBase::Result::FAILED},
        {CustomTaskBase::Result::SUCCESS, true, false, CustomTaskBase::Result::BLOCKED},
    };
    for (const Case& c : cases) {
        auto task = std::make_unique<DelayedTask>(1.0, c.result);
        DelayedTask* t = task.get();
        Tree tree(std::move(task));
        tree.root->Start();
        EXPECT_TRUE(t->IsActive());
        EXPECT_EQ(t->GetResult(), CustomTaskBase::Result::PROGRESS);
        if (c.cancel) t->Cancel();
        else tree.clock().Update(1.0);
        EXPECT_EQ(t->GetResult(), c.expectResult);
        EXPECT_FALSE(t->IsActive());
        tree.root->Stop();
    }
}

TEST(TaskBase, ALateCallbackOfAStoppedRunFinishesNothing) {
    auto task = std::make_unique<DelayedTask>(1.0, CustomTaskBase::Result::SUCCESS);
    DelayedTask* t = task.get();
    Tree tree(std::move(task));
    tree.root->Start();
    t->Stop();  // the run ends as a failure; its timer must not reach the next run
    EXPECT_EQ(t->GetResult(), CustomTaskBase::Result::PROGRESS);
    tree.clock().Update(0.0);  // the root starts the sequence again: a second run
    ASSERT_EQ(t->starts, 2);
    tree.clock().Update(0.5);
    EXPECT_TRUE(t->IsActive()) << "the first run's timer (due at 1.0) was dropped";
    tree.clock().Update(1.0);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(t->GetResult(), CustomTaskBase::Result::SUCCESS);
    tree.root->Stop();
}

TEST(TaskBase, MultiFrameTaskRunsEachUpdateUntilItsResultIsSet) {
    auto task = std::make_unique<CountingTask>();
    CountingTask* t = task.get();
    Tree tree(std::move(task));
    tree.root->Start();
    EXPECT_EQ(t->ticks, 0);
    tree.clock().Update(0.1);
    tree.clock().Update(0.1);
    EXPECT_TRUE(t->IsActive());
    tree.clock().Update(0.1);
    EXPECT_EQ(t->ticks, 3);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(t->GetResult(), CustomTaskBase::Result::SUCCESS);
    tree.root->Stop();
    const int ticks = t->ticks;
    tree.clock().Update(0.1);
    EXPECT_EQ(t->ticks, ticks) << "a stopped tree's task is no longer observed";
}

}  // namespace
}  // namespace GameLogic
