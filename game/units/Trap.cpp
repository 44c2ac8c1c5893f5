/*
 * Sets up a trap piece with hit points and a skeletal animation, and hands its object to the level
 * pool on release.
 */
#include "units/Trap.h"

#include "board/LevelPool.h"
#include "engine/core/GameObject.h"
#include "units/anim/AnimComp_Skeletal.h"

namespace GameLogic {

void Trap::Init(engine::GameObject* gobj, LevelControl* lvCtrl) {
    // Must precede the base Init, which registers the piece by type.
    StuffingType = ESlotType::Trap;
    StuffingWithHp::Init(gobj, lvCtrl);
    IncPlayerAttack = 0;
}

std::unique_ptr<AnimComp> Trap::NewAnimComp(engine::GameObject* gobj) { return std::make_unique<AnimComp_Skeletal>(gobj); }

void Trap::OnRelease() { LevelPool::ReleaseObject(Gobj.Get(), true); }

}  // namespace GameLogic
