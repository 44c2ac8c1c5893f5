#include "units/PlayerUnit.h"

#include "Config/Const.h"
#include "board/BoardCamera.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "progress/PlayerData.h"
#include "units/UnitSound.h"
#include "units/anim/AnimComp_Player.h"

namespace GameLogic {

void PlayerUnit::Init(engine::GameObject* gobj, LevelControl* lvCtrl) {
    StuffingType = ESlotType::Player;
    UnitColor = EUnitColor::Player;
    StuffingBase::Init(gobj, lvCtrl);
    IsSelectChangeScale = false;
    MaxHp = CurHp = PlayerData::Instance() ? PlayerData::Instance()->HP() : 1;
    AttackIncrease = 0;
    MultiDropStone = MultiDropIce = MultiDropWood = 1;
    IsSkillEffecting = false;
}

std::unique_ptr<AnimComp> PlayerUnit::NewAnimComp(engine::GameObject* gobj) { return std::make_unique<AnimComp_Player>(gobj, this, [this] { return CurHp; }); }

AnimComp_Player* PlayerUnit::PlayerAnim() const { return static_cast<AnimComp_Player*>(Anim.get()); }

void PlayerUnit::EnterBoard(engine::Vector3 fromPos) {
    if (BoardCamera* camera = BoardCamera::Instance()) camera->LongShake();
    PlayUnitSound(Const::Sound::door_into);
    if (_lvCtrl && _lvCtrl->LevelData) LevelPool::ShowSingleEff(ESingleEffectTag::PlayerEnter, _lvCtrl->LevelData->Eff_PlayerEnter, fromPos);
    // The entry effect's debris burst comes with the hit effects.
    if (Anim) Anim->PlayOnce("enter_1", nullptr);
    engine::Transform* t = Trans.Get();
    if (!t || !Slot) return;
    const engine::LifetimeRef life = Life();
    _tweener = engine::Tween::LocalMove(*t, Slot->Position, kEnterSeconds);
    _tweener.SetEase(engine::Ease::OutSine).SetLink(life).OnComplete([this, life] {
        if (!life.Alive() || !Anim) return;
        Anim->PlayOnce("enter_2", [this, life] {
            if (life.Alive() && Anim) Anim->PlayIdle();
        });
    });
}

void PlayerUnit::OnRelease() {
    if (AnimComp_Player* anim = PlayerAnim()) anim->ClearAnim();
}

}  // namespace GameLogic
