#pragma once
// Task "SetAngry": the actor (an angry attacker) turns angry or calm; SUCCESS at once (FAILED
// when the actor is absent or cannot turn angry).
#include "units/ai/OneFrameTask.h"

namespace GameLogic {

class SetAngry : public OneFrameTask {
public:
    explicit SetAngry(bool isAngry) : OneFrameTask("SetAngry"), _isAngry(isAngry) {}

protected:
    void DoExecute() override;

private:
    bool _isAngry;
};

}  // namespace GameLogic
