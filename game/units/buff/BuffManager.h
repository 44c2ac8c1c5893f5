#pragma once
// The hero's running buffs. The player-attack state reports the end of each attack state
// (ConditionReach(OnPlayerAttackComplete)); the level's clear ends and drops every buff.
#include <memory>
#include <vector>

#include "framework/states/Singleton.h"
#include "units/buff/BuffBase.h"

namespace GameLogic {

class BuffManager : public Singleton<BuffManager> {
public:
    // Appends the buff and evaluates it once with OnAddToMgr (the hero's buffs begin right there).
    void AddBuff(std::unique_ptr<Buff::BuffBase> buff);
    // Evaluates every buff with the condition, last added first; a buff that ended leaves the list
    // (released).
    void ConditionReach(Buff::EBuffCondition condition);
    // Ends every active buff, releases every buff, empties the list.
    void ClearBuff();

    size_t Count() const { return _buffList.size(); }

private:
    friend class Singleton<BuffManager>;
    BuffManager() = default;

    std::vector<std::unique_ptr<Buff::BuffBase>> _buffList;
};

}  // namespace GameLogic
