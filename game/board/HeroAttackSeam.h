#pragma once
// Where the round machine hands the path to the hero and starts the hero's attack run. The run
// itself (lunges, hits, pacing, buffs) comes with the hero's turn; until then the path is only
// kept and the run completes at once (said once per run), so the round goes on.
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
    // The hero stands again in its slot after a revive (with the hero's turn: its points from the
    // stored hearts); until then its points come back as the stored hearts, at least 1.
    static void Revive(PlayerUnit* hero);
    // Forgets the once-per-run warning (tests).
    static void ResetWarnings();
};

}  // namespace GameLogic
