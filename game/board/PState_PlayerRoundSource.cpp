#include "board/PState_PlayerRoundSource.h"

#include "board/ISourceDrop.h"
#include "board/LevelControl.h"

namespace GameLogic {

void PState_PlayerRoundSource::Update() {
    if (!_lvCont) return;
    _lvCont->CheckGoalComplete();
    if (!IsCurrent()) return;
    ISourceDrop* drops = _lvCont->SourceDrop.get();
    if (drops && !drops->IsDropComplete()) return;
    if (drops && drops->HasPickupWaiting()) drops->CollectSource();
    if (drops && !drops->IsCollectComplete()) return;
    if (_lvCont->IsShowingSpecialPerformance) return;
    if (_lvCont->IsLevelComplete) {
        _lvCont->OnLevelComplete();
        // The level has left play: the round machine has stopped and this state with it.
        if (!IsCurrent()) return;
    }
    Perform(EBDTranslation::PlayerRoundSourceComplete);
}

}  // namespace GameLogic
