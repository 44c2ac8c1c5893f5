/*
 * Checks that both pieces exist, starts the sound and the clip, and strikes once from the first
 * callback; the second callback ends the task. The blow lands on whichever slot the target holds
 * at that moment.
 */
#include "units/ai/AttackTarget.h"

#include "board/Slot.h"
#include "units/PieceAttack.h"
#include "units/UnitSound.h"
#include "units/ai/EnemyAct.h"
#include "units/ai/StuffKeys.h"

namespace GameLogic {

void AttackTarget::DoExecute() {
    StuffingBase* self = GetStuff<StuffingBase>(GetBlackboard(), StuffKeys::Self);
    StuffingBase* target = GetStuff<StuffingBase>(GetBlackboard(), StuffKeys::Target);
    if (!self || !target) {
        Finish(Result::FAILED);
        return;
    }
    PlayUnitSound(_attackSound);
    EnemyAct::Log(*self, "attacks the hero");
    const engine::LifetimeRef selfLife = self->Life();
    const engine::LifetimeRef targetLife = target->Life();
    PlayPieceAttack(
        *self, RunLife(),
        [self, target, selfLife, targetLife] {
            // Both pointers were captured at the start, so the lives are checked before either is
            // used; a target without a slot has no cell to strike.
            if (!selfLife.Alive() || !targetLife.Alive() || !target->Slot) return;
            EnemyAct::CountAttack(*self);
            EnemyAct::Strike(*self, *target->Slot);
        },
        [this] { Finish(Result::SUCCESS); });
}

}  // namespace GameLogic
