/*
 * Takes a breakable block from its config row to its drops. Blows go through the shared hit-point
 * logic, with blocks of 0 points refused up front. A kill plays the debris, rolls the drops, hands
 * over to the base and then releases the unit. The killer is remembered for that stretch because
 * the drop multiplier depends on who it was.
 */
#include "units/BlockUnit.h"

#include "Config/BlockData.h"
#include "Config/SourceData.h"
#include "board/ISourceDrop.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/states/MDebug.h"
#include "units/PlayerUnit.h"
#include "units/UnitSound.h"
#include "units/anim/AnimComp_Animator.h"

namespace GameLogic {

void BlockUnit::Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::BlockData* data) {
    StuffingType = ESlotType::Block;
    UnitColor = EUnitColor::Last;
    StuffingWithHp::Init(gobj, lvCtrl);
    BlockData = data;
    MaxHp = CurHp = data ? data->Hp : 0;
    IncPlayerAttack = 0;
    _killer = nullptr;
    ShowHp();
}

std::unique_ptr<AnimComp> BlockUnit::NewAnimComp(engine::GameObject* gobj) { return std::make_unique<AnimComp_Animator>(gobj); }

bool BlockUnit::BeAttack(StuffingBase* from, int attack) {
    if (MaxHp <= 0) return false;
    if (StuffingWithHp::BeAttack(from, attack)) return true;
    ShowHp();
    return false;
}

bool BlockUnit::CanBeAttack(StuffingBase* from) {
    if (MaxHp <= 0) return false;
    int attack = 0;
    // The hero has to finish the block in one blow: an attack of 3 is enough for 3 remaining
    // points but not for 4.
    if (HeroAttackOf(from, attack)) return attack >= CurHp;
    MDebug::LogError("有未处理类型");
    return true;
}

void BlockUnit::BeKill(StuffingBase* from) {
    const engine::Vector3 slotPos = Slot ? Slot->Position : engine::Vector3{};
    // An empty name and "0" both mean no effect, and the broken sound is then left out too.
    if (BlockData && !BlockData->BrokenEff.empty() && BlockData->BrokenEff != "0") {
        engine::GameObject* effect = LevelPool::ShowEffect(BlockData->BrokenEff, slotPos);
        // The debris flies away from the one who broke it.
        const engine::Vector3 own = Trans ? Trans->LocalPosition() : slotPos;
        // A block at x 2 broken from x 1 sends its debris along (1, 0). An attacker without a slot
        // gives a zero direction.
        const engine::Vector3 by = from && from->Slot ? from->Slot->Position : own;
        LevelPool::BurstDebris(effect, {own.x - by.x, own.y - by.y}, &slotPos);
        PlayUnitSound(BlockData->BrokenSound);
    }
    // Set before the drop, which reads it; the drop in turn comes before Release, because
    // OnRelease clears it.
    _killer = from;
    DropSource();
    StuffingWithHp::BeKill(from);
    Release();
}

void BlockUnit::DropSource() {
    if (!BlockData) return;
    uint32_t id = 0;
    if (!CommonFunction::RandomDropSourceID(BlockData->DropList, id) || id == 0) return;
    int multiple = 1;
    if (auto* hero = dynamic_cast<PlayerUnit*>(_killer)) {
        switch (BlockData->BlockType) {
            case ESourceType::Stone: multiple = hero->MultiDropStone; break;
            case ESourceType::Wood: multiple = hero->MultiDropWood; break;
            case ESourceType::Ice: multiple = hero->MultiDropIce; break;
            // A hero gets nothing from other block types, while a block broken by anyone else
            // keeps the multiple of 1.
            default: multiple = 0; break;
        }
    }
    DropSource(id, multiple);
}

void BlockUnit::DropSource(uint32_t dropId, int multiple) {
    if (!_lvCtrl || !_lvCtrl->SourceDrop) return;
    for (int i = 0; i < multiple; ++i) _lvCtrl->SourceDrop->DropSource(Slot, dropId, 1);
}

void BlockUnit::OnRelease() {
    _killer = nullptr;
    LevelPool::ReleaseObject(Gobj.Get(), true);
}

}  // namespace GameLogic
