/*
 * Captures both pieces and their lives when observing starts, then compares their current cells on
 * each check.
 */
#include "units/ai/IsInAttackRange.h"

#include <algorithm>

#include "board/Slot.h"
#include "units/ai/StuffKeys.h"

namespace GameLogic {

void IsInAttackRange::StartObserving() {
    _target = GetStuff<StuffingBase>(GetBlackboard(), StuffKeys::Target);
    _self = GetStuff<StuffingBase>(GetBlackboard(), StuffKeys::Self);
    _targetLife = _target ? _target->Life() : engine::LifetimeRef();
    _selfLife = _self ? _self->Life() : engine::LifetimeRef();
}

bool IsInAttackRange::IsConditionMet() {
    if (!_target || !_self || !_targetLife.Alive() || !_selfLife.Alive()) return false;
    if (!_target->Slot || !_self->Slot) return false;
    // A target at (4, 2) and an actor at (3, 2) give (1, 0), which must be listed exactly; an
    // offset is not mirrored or turned to fit.
    const NodeIndex d = _target->Slot->Index - _self->Slot->Index;
    return std::find(_attackRange.begin(), _attackRange.end(), d) != _attackRange.end();
}

}  // namespace GameLogic
