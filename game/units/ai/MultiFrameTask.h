#pragma once
// A task whose DoExecute runs on every update of its tree's clock until its result leaves
// PROGRESS. Subclasses set _result and call the base DoExecute (or Finish) to end.
#include "engine/bt/Clock.h"
#include "units/ai/CustomTaskBase.h"

namespace GameLogic {

class MultiFrameTask : public CustomTaskBase {
public:
    using CustomTaskBase::CustomTaskBase;

protected:
    void DoStart() override;
    void DoStop() override;
    // Ends the run as soon as the result is no longer PROGRESS.
    void DoExecute() override;

private:
    engine::bt::Clock::Id _observer = 0;
};

}  // namespace GameLogic
