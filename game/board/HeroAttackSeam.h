#pragma once
// Where the round machine hands the path to the hero and starts the hero's attack run (the
// hero's own SetAttackQueue, StartRound and Revive).
#include <vector>

namespace GameLogic {

class PlayerUnit;
class Slot;

class HeroAttackSeam {
public:
    HeroAttackSeam() = delete;
    // The committed path (element 0 the hero's own slot).
    static void SetAttackQueue(PlayerUnit* hero, const std::vector<Slot*>& path);
    // Starts the hero's round (the run along the queued path); the hero's IsRoundComplete says
    // when it has finished.
    static void StartAttack(PlayerUnit* hero);
    // The hero stands again in its slot after a revive, its points the stored hearts.
    static void Revive(PlayerUnit* hero);
};

}  // namespace GameLogic
