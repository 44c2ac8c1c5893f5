/*
 * Decides by attacker what a hit does to a dropped material. A hit by the player fires BeAttackEvt
 * and then BeKill, which hands the piece to the level's SourceDrop as picked up. For any other
 * attacker, null included, the piece leaves its cell and SourceDrop makes it escape.
 */
#include "units/DiamondUnit.h"

#include "Config/SourceData.h"
#include "board/ISourceDrop.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/Slot.h"
#include "framework/pools/ObjectPool.h"
#include "units/UnitSound.h"
#include "units/anim/AnimComp.h"

namespace GameLogic {

void DiamondUnit::BeScare(StuffingBase*, bool scare) {
    if (!Anim) return;
    if (scare) Anim->PlayScare();
    else Anim->PlayIdle();
}

bool DiamondUnit::BeAttack(StuffingBase* from, int) {
    // A piece already collected answers true again, without a second sound or pickup.
    if (IsDead) return true;
    if (const Config::SourceData* data = Data()) PlayUnitSound(data->SoundBeHit);
    if (!from || from->StuffingType != ESlotType::Player) {
        if (Slot) Slot->Pop();
        if (_lvCtrl && _lvCtrl->SourceDrop) _lvCtrl->SourceDrop->SourceEscape(this);
        return false;
    }
    if (PieceEvent evt = BeAttackEvt) evt(this);  // a copy: a listener may release the piece
    BeKill(from);
    return true;
}

void DiamondUnit::BeKill(StuffingBase* from) {
    SourceUnitBase::BeKill(from);
    if (_lvCtrl && _lvCtrl->SourceDrop) _lvCtrl->SourceDrop->PickupSource(this);
}

void DiamondUnit::OnRelease() {
    SourceUnitBase::OnRelease();
    if (_lvCtrl && _lvCtrl->LevelBoard)
        if (auto owned = _lvCtrl->LevelBoard->DisownAs(this)) Extend::Pool::ObjectPool::Recycle(std::move(owned));
}

}  // namespace GameLogic
