/*
 * Gives the chest its hp from its config row and turns a fatal hit into a report to the level and
 * a return to the object pool. Init must come first, because BeAttack relies on the MaxHp it sets.
 */
#include "units/ChestUnit.h"

#include "Config/ChestData.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "engine/core/GameObject.h"
#include "framework/pools/ObjectPool.h"
#include "units/anim/AnimComp_Animator.h"

namespace GameLogic {

void ChestUnit::Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::ChestData* chestData) {
    StuffingType = ESlotType::Chest;
    UnitColor = EUnitColor::Last;
    StuffingWithHp::Init(gobj, lvCtrl);
    ChestData = chestData;
    MaxHp = CurHp = chestData ? chestData->HP : 0;
    IncPlayerAttack = 0;
    ShowHp();
}

std::unique_ptr<AnimComp> ChestUnit::NewAnimComp(engine::GameObject* gobj) { return std::make_unique<AnimComp_Animator>(gobj); }

void ChestUnit::BeScare(StuffingBase*, bool scare) {
    if (!Anim) return;
    if (scare) Anim->PlayScare();
    else Anim->PlayIdle();
}

bool ChestUnit::BeAttack(StuffingBase* from, int attack) {
    // Without a config row MaxHp is 0, so hits are ignored and the chest cannot be broken.
    if (MaxHp <= 0) return false;
    if (StuffingWithHp::BeAttack(from, attack)) return true;
    ShowHp();
    return false;
}

void ChestUnit::BeKill(StuffingBase* from) {
    LevelControl* ctrl = _lvCtrl;
    StuffingWithHp::BeKill(from);
    if (ctrl) ctrl->OnEnemyKill(this);
    Release();
}

void ChestUnit::OnRelease() {
    LevelPool::ReleaseObject(Gobj.Get(), true);
    // Only a unit the board really owned goes to the pool. This is the last step because the
    // object then belongs to the pool.
    if (_lvCtrl && _lvCtrl->LevelBoard)
        if (auto owned = _lvCtrl->LevelBoard->DisownAs(this)) Extend::Pool::ObjectPool::Recycle(std::move(owned));
}

}  // namespace GameLogic
