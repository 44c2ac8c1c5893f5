#pragma once
// A task that does its work when started (at once or through callbacks under RunLife()) and
// reports once.
#include "units/ai/CustomTaskBase.h"

namespace GameLogic {

class OneFrameTask : public CustomTaskBase {
public:
    using CustomTaskBase::CustomTaskBase;

protected:
    void DoStart() override {
        CustomTaskBase::DoStart();
        DoExecute();
    }
    void DoExecute() override {}
};

}  // namespace GameLogic
