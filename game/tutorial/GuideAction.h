#pragma once
// The base of the tutorial's actions. A start opens a run (result in progress), then DoEnter,
// then DoExecute; the run ends with Complete (success) or a stop from the tree (failure), and
// either way DoExit runs once before the report. Whatever a run registers under RunLife()
// (dialogue callbacks, judges, listeners) is dead once the run has ended.
#include <string>

#include "units/ai/CustomTaskBase.h"

namespace Guide {

class GuideAction : public GameLogic::CustomTaskBase {
public:
    explicit GuideAction(std::string name) : GameLogic::CustomTaskBase(std::move(name)) {}

    // Ends the running step with success (nothing while it is not running).
    void Complete();

protected:
    void DoStart() override;
    void DoStop() override;
    virtual void DoEnter() {}
    void DoExecute() override {}
    virtual void DoExit() {}

private:
    bool _entered = false;  // between DoEnter and DoExit of the current run
};

}  // namespace Guide
