/*
 * Turns the board's leftover materials into pickups, then holds the level until all are collected
 * and a quiet wait has passed.
 */
#include "board/LvState_CollectSource.h"

#include "board/ISourceDrop.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "engine/core/Time.h"
#include "units/StuffingBase.h"

namespace GameLogic {

void LvState_CollectSource::Enter() {
    _wait = _waitToSuccessDelay;
    if (!_lvCont || !_lvCont->LevelBoard) return;
    // Every material still lying on the board becomes a pickup.
    const std::vector<StuffingBase*> sources = _lvCont->LevelBoard->SourceList;
    for (int i = static_cast<int>(sources.size()) - 1; i >= 0; --i) {
        const auto& now = _lvCont->LevelBoard->SourceList;
        // Compares pointers only, so an entry that an earlier kill removed is skipped without
        // being touched.
        if (std::find(now.begin(), now.end(), sources[i]) == now.end()) continue;
        sources[i]->BeKill(nullptr);
    }
}

void LvState_CollectSource::Update() {
    ISourceDrop* drops = _lvCont ? _lvCont->SourceDrop.get() : nullptr;
    if (drops && !drops->IsDropComplete()) return;
    if (drops && drops->HasPickupWaiting()) drops->CollectSource();
    if (drops && !drops->IsCollectComplete()) {
        // An uncollected pickup restarts the full wait; without a drops object only the wait
        // counts.
        _wait = _waitToSuccessDelay;
        return;
    }
    _wait -= engine::Time::DeltaTime();
    if (_wait <= 0.0f) _fSMSystem->PerformTransition(ETrans_LvState::Success);
}

}  // namespace GameLogic
