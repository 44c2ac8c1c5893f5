#pragma once
// Task "AttackTarget": the actor strikes the target (the hero). The attack sound, the attack clip;
// at its "attack" event a hit effect at the target's slot and a hit of 1; SUCCESS when the clip
// ends. FAILED at once without an actor or a target.
#include <string>

#include "units/ai/OneFrameTask.h"

namespace GameLogic {

class AttackTarget : public OneFrameTask {
public:
    explicit AttackTarget(std::string attackSound) : OneFrameTask("AttackTarget"), _attackSound(std::move(attackSound)) {}

protected:
    void DoExecute() override;

private:
    std::string _attackSound;
};

}  // namespace GameLogic
