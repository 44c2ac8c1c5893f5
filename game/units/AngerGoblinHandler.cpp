/*
 * Angers a random set of calm goblins as a chain: AngerGoblin draws the set, StartAnger handles
 * one goblin, and the end of its jump calls StartAnger again until the list is empty. The life
 * taken from _run ties those callbacks to one chain, so releasing it silences jumps still under
 * way.
 */
#include "units/AngerGoblinHandler.h"

#include "board/LevelBoard.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/helpers/GameRandom.h"
#include "units/Goblin.h"

namespace GameLogic {

void AngerGoblinHandler::AngerGoblin(LevelBoard& board, GameRandom& random, int count) {
    if (board.GoblinList.empty()) return;
    std::vector<Goblin*> candidates;
    for (StuffingBase* unit : board.GoblinList) {
        auto* goblin = static_cast<Goblin*>(unit);
        if (!goblin->IsAngry) candidates.push_back(goblin);
    }
    _angerList.clear();
    const int picks = std::min<int>(count, static_cast<int>(candidates.size()));
    // Drawn without replacement, so no candidate is picked twice: with 5 calm goblins and a count
    // of 3, the draws are among 5, then 4, then 3.
    for (int n = 0; n < picks; ++n) {
        const int i = random.Next(0, static_cast<int>(candidates.size()));
        _angerList.push_back(candidates[static_cast<size_t>(i)]);
        candidates.erase(candidates.begin() + i);
    }
    // Has to precede StartAnger, which sets it back to true at once when nobody was picked.
    // Releasing the run first keeps an older chain's callback from consuming the new list.
    IsComplete = false;
    _run.Release();
    StartAnger();
}

void AngerGoblinHandler::Clear() {
    _angerList.clear();
    _run.Release();
    IsComplete = true;
}

void AngerGoblinHandler::StartAnger() {
    // Goblins released since they were picked are skipped.
    while (!_angerList.empty() && _angerList.back()->IsReleased) _angerList.pop_back();
    if (_angerList.empty()) {
        IsComplete = true;
        return;
    }
    Goblin* goblin = _angerList.back();
    _angerList.pop_back();
    goblin->SetAngry(true);
    engine::Transform* t = goblin->Trans.Get();
    const engine::LifetimeRef run = _run.Life();
    const engine::LifetimeRef goblinLife = goblin->Life();
    if (t) {
        engine::Tween::LocalJump(*t, t->LocalPosition(), kJumpPower, 1, kJumpSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLink(goblinLife)
            .OnComplete([this, run] {
                if (run.Alive()) StartAnger();
            });
    }
    if (goblin->Slot) LevelPool::ShowEffect("Eff_Anger", goblin->Slot->Position);
    // Without a transform there is no jump to call back, so the chain moves on directly.
    if (!t) StartAnger();
}

}  // namespace GameLogic
