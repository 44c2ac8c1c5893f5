/*
 * Passes the round machine's path, start and revive calls on to the hero, and does nothing when
 * the hero is null.
 */
#include "board/HeroAttackSeam.h"

#include "units/PlayerUnit.h"

namespace GameLogic {

void HeroAttackSeam::SetAttackQueue(PlayerUnit* hero, const std::vector<Slot*>& path) {
    if (hero) hero->SetAttackQueue(path);
}

void HeroAttackSeam::StartAttack(PlayerUnit* hero) {
    if (hero) hero->StartRound();
}

void HeroAttackSeam::Revive(PlayerUnit* hero) {
    if (hero) hero->Revive();
}

}  // namespace GameLogic
