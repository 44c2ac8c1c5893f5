/*
 * Scores the reachable slots, hands the slots over at once and only then starts the movement. The
 * board therefore already shows the new cells while the pieces are still sliding, and the task
 * stays in progress until the clock's timer ends it.
 */
#include "units/ai/MoveToTarget.h"

#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/Slot.h"
#include "engine/bt/Clock.h"
#include "units/ai/EnemyAct.h"
#include "units/ai/StuffKeys.h"

namespace GameLogic {

void MoveToTarget::DoExecute() {
    StuffingBase* self = GetStuff<StuffingBase>(GetBlackboard(), StuffKeys::Self);
    StuffingBase* target = GetStuff<StuffingBase>(GetBlackboard(), StuffKeys::Target);
    LevelControl* lvCtrl = GetLevel(GetBlackboard());
    LevelBoard* board = lvCtrl ? lvCtrl->LevelBoard.get() : nullptr;
    if (!self || !target || !self->Slot || !target->Slot || !board) {
        Finish(Result::FAILED);
        return;
    }
    const NodeIndex own = self->Slot->Index;
    const NodeIndex d = target->Slot->Index - own;
    Slot* chosen = nullptr;
    // Also an upper limit: a slot must score below 100 to be chosen at all.
    float best = 100.0f;
    for (const NodeIndex offset : _moveRange) {
        Slot* slot = board->GetSlot(own + offset);
        if (!slot || !slot->CanEliteMoveIn()) continue;
        // Both offsets start at the actor's cell. With the target at (3, 0), the offset (1, 0)
        // scores 2 and (0, 1) about 3.16, so the first wins.
        const float distance = NodeIndex::Distance(offset, d);
        if (distance < best) {
            best = distance;
            chosen = slot;
        }
    }
    if (!chosen) {
        EnemyAct::Log(*self, "finds no cell to step to");
        Finish(Result::FAILED);
        return;
    }
    Slot* from = self->Slot;
    StuffingBase* other = chosen->Stuffing;  // a goblin, or none
    EnemyAct::Log(*self, std::string(other ? "swaps with a goblin at " : "steps to ") + chosen->Index.ToString());
    // Both slots are emptied before either is filled, so no Push meets the previous occupant. The
    // old slot and the other piece were saved above, since these calls change who stands where.
    from->Pop();
    if (other) chosen->Pop();
    chosen->Push(self);
    self->MoveToSlot(kMoveSeconds, engine::Ease::Linear);
    if (other) {
        from->Push(other);
        other->MoveToSlot(kMoveSeconds, engine::Ease::Linear);
    }
    EnemyAct::CountMove(*self);
    engine::bt::Clock* clock = GetClock();
    if (!clock) {
        // Without a clock no timer could end the run, so it succeeds right away instead of waiting
        // for the slide.
        Finish(Result::SUCCESS);
        return;
    }
    clock->AddTimer(RunLife(), kMoveSeconds, 0, [this] { Finish(Result::SUCCESS); });
}

}  // namespace GameLogic
