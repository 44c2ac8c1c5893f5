#pragma once
// Task "PlayIdle": the actor plays its idle; SUCCESS at once (FAILED without an actor).
#include "units/ai/OneFrameTask.h"

namespace GameLogic {

class PlayIdle : public OneFrameTask {
public:
    PlayIdle() : OneFrameTask("PlayIdle") {}

protected:
    void DoExecute() override;
};

}  // namespace GameLogic
