/*
 * Adds a hit-point label to the base piece and keeps it in step with CurHp on each hit.
 * CanBeAttack only answers whether an attack is allowed; BeAttack does not ask it, so that check
 * is the caller's.
 */
#include "units/StuffingWithHp.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "framework/states/MDebug.h"
#include "units/PlayerUnit.h"

namespace GameLogic {

bool HeroAttackOf(const StuffingBase* from, int& attack) {
    const auto* hero = dynamic_cast<const PlayerUnit*>(from);
    // A null piece fails the cast too, and attack then keeps the caller's value.
    if (!hero) return false;
    attack = hero->Attack();
    return true;
}

void StuffingWithHp::Init(engine::GameObject* gobj, LevelControl* lvCtrl) {
    StuffingBase::Init(gobj, lvCtrl);
    Txt_Hp = gobj ? gobj->GetComponentInChildren<engine::TextMesh>(true) : nullptr;
}

bool StuffingWithHp::BeAttack(StuffingBase* from, int attack) {
    if (IsDead) return true;
    if (attack <= 0) {
        MDebug::LogError("攻击力数值异常:负数 " + AttackerName(from) + " " + std::to_string(attack));
    } else {
        CurHp -= attack;
    }
    CurHp = std::max(CurHp, 0);
    // Updated before the listeners run, so they see a label that matches CurHp; at 0 it is blank.
    ShowHp(CurHp);
    if (PieceEvent evt = BeAttackEvt) evt(this);  // a copy: a listener may release the piece
    if (CurHp != 0) return false;
    BeKill(from);
    return true;
}

bool StuffingWithHp::CanBeAttack(StuffingBase* from) {
    int attack = 0;
    // With 4 points left, a hero attack of 4 is allowed and 3 is refused.
    if (HeroAttackOf(from, attack)) return attack >= CurHp;
    return true;
}

void StuffingWithHp::ShowHp(int hp) {
    if (engine::TextMesh* label = Txt_Hp.Get()) label->SetText(hp > 0 ? std::to_string(hp) : std::string());
}

}  // namespace GameLogic
