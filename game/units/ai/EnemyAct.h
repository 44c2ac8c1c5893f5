#pragma once
// What the elites' tasks share: a strike of one piece (the hit effect pointing from the actor to
// the slot, a hit of 1, counted for the actor's run report) and the act lines of the log.
#include <string>

namespace GameLogic {

class Slot;
class StuffingBase;

namespace EnemyAct {
// A hit of 1 by `actor` on the piece in `slot` (nothing when it is empty); the effect points from
// the actor's position toward the slot, or has no direction when `pointed` is false.
void Strike(StuffingBase& actor, Slot& slot, bool pointed = true);
// "[Enemy] ..." for an actor that is a boss; nothing otherwise.
void Log(StuffingBase& actor, const std::string& act);
// Counts a carried-out attack of a boss actor (nothing otherwise).
void CountAttack(StuffingBase& actor);
// Counts cells walked or charged by a boss actor.
void CountMove(StuffingBase& actor);
}  // namespace EnemyAct

}  // namespace GameLogic
