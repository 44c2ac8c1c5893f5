#pragma once
// Task "MoveToTarget": the actor steps toward the target. Of the move shape's offsets (in list
// order) whose slot exists and takes an elite (empty, or a goblin), the one closest to the
// target's offset wins (straight-line distance; a later one only when strictly closer). An empty
// slot is entered; a goblin swaps slots with the actor. Both move over 0.3 s (linear); SUCCESS
// after a 0.3-s timer of the tree's clock. FAILED at once when nothing qualifies.
#include <vector>

#include "board/NodeIndex.h"
#include "units/ai/OneFrameTask.h"

namespace GameLogic {

class MoveToTarget : public OneFrameTask {
public:
    static constexpr float kMoveSeconds = 0.3f;

    explicit MoveToTarget(std::vector<NodeIndex> moveRange) : OneFrameTask("MoveToTarget"), _moveRange(std::move(moveRange)) {}

protected:
    void DoExecute() override;

private:
    std::vector<NodeIndex> _moveRange;
};

}  // namespace GameLogic
