// Seeded random trees driven by random reports, stops, condition changes and clock updates: after
// every step each node has reported once per ended start, no container has stopped while a child
// still runs, an ordered composite runs at most one child, and nothing was started twice.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/bt/ObservingDecorator.h"
#include "engine/bt/Parallel.h"
#include "engine/bt/Root.h"
#include "engine/bt/Selector.h"
#include "engine/bt/Sequence.h"
#include "engine/bt/Task.h"
#include "engine/system/Log.h"

using namespace engine::bt;

namespace {

// The two differ by one while the node runs and are equal when it does not; Check relies on this.
struct Counts {
    int starts = 0;
    int reports = 0;
};

// Counts the starts and reports of any node kind.
template <class Base>
class Counted : public Base {
public:
    using Base::Base;
    Counts counts;

protected:
    void DoStart() override {
        // Counted before the base runs, because a node may report, or have the tree stopped,
        // inside that call.
        ++counts.starts;
        Base::DoStart();
    }
    void OnStopped(bool success) override {
        ++counts.reports;
        Base::OnStopped(success);
    }
};

// A task with a random habit: it waits or ends at once, may put off its answer to a stop, and may
// call a hook during its start.
class Leaf : public Task {
public:
    Leaf(int mode, bool slowStop) : Task("leaf"), mode_(mode), slowStop_(slowStop) {}
    void Finish(bool success) { Stopped(success); }
    std::function<void()> onStart;
    bool hookAfterOutcome = false;  // onStart runs after the leaf has reported (if it does at once)

protected:
    void DoStart() override {
        if (onStart && !hookAfterOutcome) onStart();
        // The hook may have stopped this leaf, so its state is read again; a leaf that is no
        // longer active must not report its set outcome.
        if (CurrentState() == State::Active) {
            if (mode_ == 1) Stopped(true);
            if (mode_ == 2) Stopped(false);
        }
        // Here a leaf of mode 1 or 2 has already reported, so the hook acts while the nodes above
        // are still inside the call that started it.
        if (onStart && hookAfterOutcome) onStart();
    }
    void DoStop() override {
        // A slow leaf stays active after the request until a later Finish ends it. A leaf of mode
        // 1 answers a stop with success, which the containers must cope with.
        if (!slowStop_) Stopped(mode_ == 1);
    }

private:
    int mode_;  // 0 waits, 1 succeeds at once, 2 fails at once
    bool slowStop_;
};

class Flag : public ObservingDecorator {
public:
    Flag(StopPolicy policy, std::unique_ptr<Node> child) : ObservingDecorator("flag", policy, std::move(child)) {}
    bool flag = true;
    void Changed() { Evaluate(); }

protected:
    void StartObserving() override {}
    void StopObserving() override {}
    bool IsConditionMet() override { return flag; }
};

// A record beside each node, so that Check can walk the tree. The pointers do not own anything and
// are good only while the Root that owns the nodes lives; leaf and flag are set just for those
// kinds.
struct Built {
    Node* node = nullptr;
    Counts* counts = nullptr;
    std::vector<Built*> children;
    bool ordered = false;
    Leaf* leaf = nullptr;
    Flag* flag = nullptr;
};

class World {
public:
    // All choices come from this one generator, so with the same build a seed gives the same tree
    // and steps, and a failing seed can be run again.
    explicit World(unsigned seed) : rng_(seed) {}

    // A random subtree and its record.
    std::pair<std::unique_ptr<Node>, Built*> Make(int depth) {
        // Each record has its own allocation, so b stays valid when the recursive calls below make
        // the vector grow.
        all_.push_back(std::make_unique<Built>());
        Built* b = all_.back().get();
        // From depth 3 on there are only leaves, which ends the recursion. With at most three
        // children per composite a tree has no more than 1 + 3 + 9 + 27 = 40 nodes.
        const int kind = depth >= 3 ? 0 : Pick(6);
        if (kind == 0) {
            auto leaf = std::make_unique<Counted<Leaf>>(Pick(3), Pick(4) == 0);
            // The addresses are taken before the leaf is moved out; moving the unique_ptr does not
            // move the node itself.
            Set(b, leaf.get(), &leaf->counts);
            b->leaf = leaf.get();
            leaves_.push_back(b);
            return {std::move(leaf), b};
        }
        if (kind == 4) {
            auto [child, c] = Make(depth + 1);
            b->children.push_back(c);
            auto d = std::make_unique<Counted<Decorator>>("dec", std::move(child));
            Set(b, d.get(), &d->counts);
            return {std::move(d), b};
        }
        if (kind == 5) {
            auto [child, c] = Make(depth + 1);
            b->children.push_back(c);
            const auto policy = Pick(2) ? ObservingDecorator::StopPolicy::Self : ObservingDecorator::StopPolicy::None;
            auto f = std::make_unique<Counted<Flag>>(policy, std::move(child));
            // About one flag in three starts out false, so its node fails without starting its
            // child.
            f->flag = Pick(3) != 0;
            Set(b, f.get(), &f->counts);
            b->flag = f.get();
            flags_.push_back(b);
            return {std::move(f), b};
        }
        std::vector<std::unique_ptr<Node>> kids;
        // From 0 to 3 children, so empty composites occur too.
        const int n = Pick(4);
        for (int i = 0; i < n; ++i) {
            auto [child, c] = Make(depth + 1);
            kids.push_back(std::move(child));
            b->children.push_back(c);
        }
        std::unique_ptr<Node> made;
        if (kind == 1 || kind == 2) {
            if (kind == 1) {
                auto s = std::make_unique<Counted<Sequence>>("seq", std::move(kids));
                Set(b, s.get(), &s->counts);
                made = std::move(s);
            } else {
                auto s = std::make_unique<Counted<Selector>>("sel", std::move(kids));
                Set(b, s.get(), &s->counts);
                made = std::move(s);
            }
            b->ordered = true;
            return {std::move(made), b};
        }
        auto policy = [&] { return Pick(2) ? Parallel::Policy::One : Parallel::Policy::All; };
        // Drawn in its own statement: C++ does not fix the order in which the arguments of one
        // call are evaluated.
        const auto success = policy();
        auto p = std::make_unique<Counted<Parallel>>("par", success, policy(), std::move(kids));
        Set(b, p.get(), &p->counts);
        return {std::move(p), b};
    }

    // Both bounds are inclusive, so this gives 0 to n - 1. n must be at least 1, which is why Step
    // tests its lists for being empty first.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // One random step.
    void Step(Root& root) {
        // Three of the seven values go to leaf reports, so trees make progress more often than
        // they are stopped.
        switch (Pick(7)) {
            case 0:
            case 1:
            case 2: {
                if (leaves_.empty()) break;
                Built* b = leaves_[static_cast<std::size_t>(Pick(static_cast<int>(leaves_.size())))];
                b->leaf->Finish(Pick(2) == 0);  // also late reports from inactive leaves
                break;
            }
            case 3:
                // Takes any node, running or not, so stops also hit the middle of a tree and nodes
                // that are inactive.
                all_[static_cast<std::size_t>(Pick(static_cast<int>(all_.size())))]->node->Stop();
                break;
            case 4:
                if (!flags_.empty()) {
                    Built* b = flags_[static_cast<std::size_t>(Pick(static_cast<int>(flags_.size())))];
                    // The flag is flipped even when its node is inactive; the new value then
                    // counts at the node's next start.
                    b->flag->flag = !b->flag->flag;
                    b->flag->Changed();
                }
                break;
            case 5:
                root.GetClock()->Update(Pick(2) ? 0.0 : 0.1);
                break;
            case 6:
                // After a stop a slow leaf can keep the root active. The next such step then asks
                // it to stop again instead of starting it, as starting a running node would log an
                // error.
                if (root.IsActive()) root.Stop();
                else root.Start();
                break;
        }
    }

    // Makes some leaves stop the tree (or a random node) from inside their own start.
    void AddReentrantStops(Root& root) {
        for (Built* b : leaves_) {
            if (Pick(3) != 0) continue;
            // The target may be the leaf itself, a node above it or one in another branch. The
            // cast gives both arms of the choice the same type.
            Node* target = Pick(2) ? static_cast<Node*>(&root) : all_[static_cast<std::size_t>(Pick(static_cast<int>(all_.size())))]->node;
            b->leaf->onStart = [target] { target->Stop(); };
            b->leaf->hookAfterOutcome = Pick(2) == 0;
        }
    }

    void Check(const std::string& where) const {
        for (const auto& b : all_) {
            const int running = b->node->IsActive() ? 1 : 0;
            // Example: a node started five times and still running has four reports, a difference
            // of 1; once it ends the difference is 0. A lost report leaves it too high, a double
            // one too low.
            ASSERT_EQ(b->counts->starts - b->counts->reports, running) << where;
            int activeChildren = 0;
            for (const Built* c : b->children) {
                if (c->node->IsActive()) ++activeChildren;
                // Holds between steps, when no call into the tree is in progress; a container
                // waiting for a slow child must itself still be active.
                if (!b->node->IsActive()) {
                    ASSERT_FALSE(c->node->IsActive()) << where << ": a child runs under a stopped parent";
                }
            }
            if (b->ordered) {
                ASSERT_LE(activeChildren, 1) << where;
            }
            if (b->flag && !b->flag->IsActive()) {
                ASSERT_FALSE(b->flag->IsObserving()) << where;
            }
        }
    }

private:
    void Set(Built* b, Node* node, Counts* counts) {
        b->node = node;
        b->counts = counts;
    }

    std::mt19937 rng_;
    std::vector<std::unique_ptr<Built>> all_;
    std::vector<Built*> leaves_;
    std::vector<Built*> flags_;
};

}  // namespace

TEST(BtRandomTrees, EveryStartHasOneReportAndNoChildOutlivesItsParent) {
    engine::LogCapture log;
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        World world(seed);
        // The record returned with the tree can be dropped, since the world keeps it in its own
        // list. The root has no record, so Check does not count it.
        Root root(world.Make(0).first);
        // Has to come before Start, because leaves may already run in there and their hooks would
        // be missed.
        world.AddReentrantStops(root);
        root.Start();
        world.Check("after start");
        for (int step = 0; step < 200; ++step) {
            world.Step(root);
            world.Check("step " + std::to_string(step));
            // An ASSERT inside Check leaves just Check, so the test has to end itself here;
            // otherwise one broken tree would fail again at each later step.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    // Starting a running node is refused with an error, so an empty error log shows that no node
    // was started twice.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
