#pragma once
// A one-run bonus on the hero. A buff begins at its begin condition and ends after `Duration`
// occurrences of its end condition; the buff manager hands every condition to its buffs.
#include <cstdint>

namespace GameLogic::Buff {

enum class EBuffCondition : int32_t { OnAddToMgr = 0, OnPlayerAttackComplete = 1 };

class BuffBase {
public:
    BuffBase(EBuffCondition beginCondition, EBuffCondition endCondition, int duration)
        : BeginCondition(beginCondition), EndCondition(endCondition), Duration(duration) {}
    virtual ~BuffBase() = default;
    BuffBase(const BuffBase&) = delete;
    BuffBase& operator=(const BuffBase&) = delete;

    EBuffCondition BeginCondition;
    EBuffCondition EndCondition;
    int Duration;  // how many end conditions it lasts
    bool IsActive = false;

    // At the begin condition: OnBegin, active, true. Any other condition: false.
    virtual bool CheckBegin(EBuffCondition condition);
    // At the end condition one occurrence is used up; when none is left: OnEnd, inactive, true.
    virtual bool CheckEnd(EBuffCondition condition);
    virtual void OnBegin() = 0;
    virtual void OnEnd() = 0;
    // Lets go of what the buff holds; called once when the buff leaves the manager.
    virtual void OnRelease() {}

    // CheckEnd while active, else CheckBegin.
    bool MatchCondition(EBuffCondition condition);
    // Ends an active buff at once, then releases it.
    void Cancel();
};

}  // namespace GameLogic::Buff
