#include "board/HeroAttackSeam.h"

#include <algorithm>

#include "framework/states/MDebug.h"
#include "progress/PlayerData.h"
#include "units/PlayerUnit.h"

namespace GameLogic {

namespace {
bool g_warned = false;
}

void HeroAttackSeam::SetAttackQueue(PlayerUnit*, const std::vector<Slot*>&) {}

void HeroAttackSeam::StartAttack(PlayerUnit* hero) {
    if (!hero) return;
    hero->StartRound();
    if (!g_warned) {
        g_warned = true;
        MDebug::LogWarning("not in this build yet, skipped: the hero's attack run (the attack completes at once)");
    }
    hero->FinishRound();
}

void HeroAttackSeam::Revive(PlayerUnit* hero) {
    if (!hero) return;
    const PlayerData* data = PlayerData::Instance();
    hero->CurHp = std::max(1, data ? data->HP() : 1);
    hero->IsDead = false;
}

void HeroAttackSeam::ResetWarnings() { g_warned = false; }

}  // namespace GameLogic
