/*
 * Owns the buffs and passes conditions to them, dropping a buff once it has ended.
 */
#include "units/buff/BuffManager.h"

namespace GameLogic {

void BuffManager::AddBuff(std::unique_ptr<Buff::BuffBase> buff) {
    if (!buff) return;
    Buff::BuffBase* b = buff.get();
    _buffList.push_back(std::move(buff));
    b->MatchCondition(Buff::EBuffCondition::OnAddToMgr);
}

void BuffManager::ConditionReach(Buff::EBuffCondition condition) {
    // Counting down keeps the indexes still to visit valid when the current entry is erased.
    for (size_t i = _buffList.size(); i-- > 0;) {
        if (i >= _buffList.size()) continue;  // a buff's end removed others
        Buff::BuffBase* b = _buffList[i].get();
        // True also comes back from a buff that has just begun, so IsActive tells the two cases
        // apart.
        if (!b->MatchCondition(condition) || b->IsActive) continue;
        std::unique_ptr<Buff::BuffBase> ended = std::move(_buffList[i]);
        _buffList.erase(_buffList.begin() + static_cast<std::ptrdiff_t>(i));
        ended->OnRelease();
    }
}

void BuffManager::ClearBuff() {
    // Moved out first, so OnEnd and OnRelease see an empty manager.
    std::vector<std::unique_ptr<Buff::BuffBase>> list = std::move(_buffList);
    _buffList.clear();
    for (auto& b : list)
        if (b->IsActive) {
            b->OnEnd();
            b->IsActive = false;
        }
    for (auto& b : list) b->OnRelease();
}

}  // namespace GameLogic
