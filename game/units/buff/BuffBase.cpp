/*
 * Steps a buff between waiting and active, testing one condition per call, so the condition that
 * begins a buff never also counts towards its end.
 */
#include "units/buff/BuffBase.h"

namespace GameLogic::Buff {

bool BuffBase::CheckBegin(EBuffCondition condition) {
    if (condition != BeginCondition) return false;
    OnBegin();
    IsActive = true;
    return true;
}

bool BuffBase::CheckEnd(EBuffCondition condition) {
    if (condition != EndCondition) return false;
    // Duration 1 ends at the first match; Duration 2 drops to 1 and stays active.
    Duration -= 1;
    if (Duration > 0) return false;
    OnEnd();
    IsActive = false;
    return true;
}

bool BuffBase::MatchCondition(EBuffCondition condition) { return IsActive ? CheckEnd(condition) : CheckBegin(condition); }

void BuffBase::Cancel() {
    if (IsActive) {
        OnEnd();
        IsActive = false;
    }
    OnRelease();
}

}  // namespace GameLogic::Buff
