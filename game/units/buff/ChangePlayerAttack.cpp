/*
 * Adds an amount to the hero's AttackIncrease while the buff is active and can hang an effect
 * object on the hero. The two halves must stay symmetrical: OnEnd subtracts the same _atkChange
 * that OnBegin added.
 */
#include "units/buff/ChangePlayerAttack.h"

#include "board/LevelPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "resources/ABSourcePath.h"
#include "units/PlayerUnit.h"

namespace GameLogic::Buff {

ChangePlayerAttack::ChangePlayerAttack(PlayerUnit* hero, std::string effectName, int increaseAtk)
    : HeroBuff(hero), _atkChange(increaseAtk), _effectName(std::move(effectName)) {}

void ChangePlayerAttack::OnBegin() {
    PlayerUnit* hero = Hero();
    if (!hero) return;
    hero->AttackIncrease += _atkChange;
    engine::GameObject* parent = hero->Gobj.Get();
    // The attack change is already applied here, so a missing effect costs only the visual.
    if (_effectName.empty() || !parent) return;
    engine::GameObject* obj = LevelPool::Instance(ABSourcePath::GetLevelPrefabPath(_effectName), parent, EAllocType::Temp);
    if (!obj) return;
    obj->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    _effectObj = obj;
}

void ChangePlayerAttack::OnEnd() {
    if (PlayerUnit* hero = Hero()) hero->AttackIncrease -= _atkChange;
    if (engine::GameObject* obj = _effectObj.Get()) {
        // Detached first, so the hero no longer holds the object when it is released.
        obj->GetTransform()->SetParent(nullptr);
        LevelPool::ReleaseObject(obj, false, 1);
    }
    _effectObj.Reset();
}

}  // namespace GameLogic::Buff
