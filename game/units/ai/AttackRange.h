#pragma once
// Task "AttackRange": the actor strikes every piece in its attack shape. The attack sound, the
// attack clip; at its "attack" event each cell of the shape (in order) that is on the board and
// holds a piece gets a hit effect and a hit of 1; SUCCESS when the clip ends. FAILED at once
// without an actor.
#include <string>
#include <vector>

#include "board/NodeIndex.h"
#include "units/ai/OneFrameTask.h"

namespace GameLogic {

class AttackRange : public OneFrameTask {
public:
    AttackRange(std::vector<NodeIndex> attackRange, std::string attackSound)
        : OneFrameTask("AttackRange"), _attackRange(std::move(attackRange)), _attackSound(std::move(attackSound)) {}

protected:
    void DoExecute() override;

private:
    std::vector<NodeIndex> _attackRange;
    std::string _attackSound;
};

}  // namespace GameLogic
