/*
 * Resolves the actor and the level from the blackboard, starts the sound and the clip, and leaves
 * the strikes to a callback handed to PlayPieceAttack. That callback reads the actor's slot
 * afresh, so the shape is laid around the cell held at the hit moment, not the one held at the
 * start.
 */
#include "units/ai/AttackRange.h"

#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/Slot.h"
#include "framework/helpers/CommonFunction.h"
#include "units/PieceAttack.h"
#include "units/UnitSound.h"
#include "units/ai/EnemyAct.h"
#include "units/ai/StuffKeys.h"

namespace GameLogic {

void AttackRange::DoExecute() {
    StuffingBase* self = GetStuff<StuffingBase>(GetBlackboard(), StuffKeys::Self);
    LevelControl* lvCtrl = GetLevel(GetBlackboard());
    if (!self || !self->Slot) {
        Finish(Result::FAILED);
        return;
    }
    PlayUnitSound(_attackSound);
    EnemyAct::Log(*self, "attacks its range");
    const engine::LifetimeRef run = RunLife();
    const engine::LifetimeRef selfLife = self->Life();
    PlayPieceAttack(
        *self, run,
        [this, self, lvCtrl, selfLife] {
            // The actor may have been released or taken off its slot since the clip began; self is
            // a raw pointer, so its life is tested before it is touched.
            if (!selfLife.Alive() || !self->Slot) return;
            EnemyAct::CountAttack(*self);
            LevelBoard* board = lvCtrl ? lvCtrl->LevelBoard.get() : nullptr;
            const NodeIndex own = self->Slot->Index;
            for (const NodeIndex offset : _attackRange) {
                const NodeIndex cell = own + offset;
                // From cell (3, 2) the offset (1, 0) gives (4, 2). A cell off the board becomes
                // null before GetSlot is asked and is passed over.
                Slot* slot = board && CommonFunction::IsNodeIndexValid(cell) ? board->GetSlot(cell) : nullptr;
                // A hit may end the actor (or the level); stop striking then.
                if (slot && slot->Stuffing) EnemyAct::Strike(*self, *slot);
                if (!selfLife.Alive()) return;
            }
        },
        [this] { Finish(Result::SUCCESS); });
}

}  // namespace GameLogic
