#pragma once
// The base of the game's task-tree actions (elites' turns, the tutorial's steps).
//
// A task runs from its start until it finishes: it sets its result and reports through Finish
// (SUCCESS reports success, anything else failure). A stop request from the tree, or Cancel,
// ends the run as a failure. Each start is one run: whatever a run registers under RunLife()
// (timers, clip callbacks, tweens) is dropped when the run ends, so a late callback of an old run
// never finishes a later one.
#include <string>

#include "engine/bt/Task.h"
#include "engine/core/Ref.h"

namespace GameLogic {

class CustomTaskBase : public engine::bt::Task {
public:
    enum class Result { SUCCESS = 0, FAILED = 1, BLOCKED = 2, PROGRESS = 3 };

    explicit CustomTaskBase(std::string name) : engine::bt::Task(std::move(name)) {}

    Result GetResult() const { return _result; }
    // Ends a running task as BLOCKED (reports failure); nothing while it is not running.
    void Cancel() { Finish(Result::BLOCKED); }

protected:
    // Sets the result to PROGRESS and opens a new run.
    void DoStart() override;
    // Reports the end of the run: success exactly when the result is SUCCESS.
    void DoStop() override;
    // The task's work.
    virtual void DoExecute() = 0;

    // Sets the result and, while the task runs, ends the run with it.
    void Finish(Result result);
    // The owner of this run's registrations.
    engine::LifetimeRef RunLife() const { return _run.Life(); }

    Result _result = Result::PROGRESS;

private:
    void OnStopped(bool success) override;

    engine::Lifetime _run;
};

}  // namespace GameLogic
