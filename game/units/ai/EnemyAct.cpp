/*
 * Applies single hits for an actor and passes log lines and counts on to bosses; a dynamic_cast
 * filters out other actors, so callers need not test the kind.
 */
#include "units/ai/EnemyAct.h"

#include "board/LevelPool.h"
#include "board/Slot.h"
#include "engine/core/Transform.h"
#include "units/Boss.h"
#include "units/elite/EliteBoss.h"

namespace GameLogic::EnemyAct {

void Strike(StuffingBase& actor, Slot& slot, bool pointed) {
    StuffingBase* target = slot.Stuffing;
    // An attack shape may cover the actor's own cell, so a hit on itself is dropped here.
    if (!target || target == &actor) return;
    engine::Vector2 direction{};
    if (pointed) {
        const engine::Transform* t = actor.Trans.Get();
        // Without a transform the origin is the slot itself, so the direction comes out as (0, 0).
        const engine::Vector3 from = t ? t->LocalPosition() : slot.Position;
        direction = {slot.Position.x - from.x, slot.Position.y - from.y};
    }
    LevelPool::ShowHitEff(slot.Position, direction);
    if (auto* elite = dynamic_cast<EliteBoss*>(&actor)) elite->CountHit(target);
    // The hit comes last because it may end the actor; nothing here touches either piece
    // afterwards.
    target->BeAttack(&actor, 1);
}

void Log(StuffingBase& actor, const std::string& act) {
    if (auto* boss = dynamic_cast<Boss*>(&actor)) boss->LogAct(act);
}

void CountAttack(StuffingBase& actor) {
    if (auto* boss = dynamic_cast<Boss*>(&actor))
        if (EnemyRecord* r = boss->Record()) ++r->attacks;
}

void CountMove(StuffingBase& actor) {
    if (auto* boss = dynamic_cast<Boss*>(&actor))
        if (EnemyRecord* r = boss->Record()) ++r->moves;
}

}  // namespace GameLogic::EnemyAct
