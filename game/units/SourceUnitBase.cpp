/*
 * Binds a material record to a board piece and returns the piece's object to the level pool at the
 * end. Both Init overloads meet in the one taking a record, which the piece then holds until Reset
 * drops its share.
 */
#include "units/SourceUnitBase.h"

#include "Config/ConfigManger.h"
#include "Config/SourceData.h"
#include "board/LevelPool.h"
#include "engine/core/GameObject.h"
#include "units/anim/AnimComp_Animator.h"
#include "units/anim/OrderComp.h"

namespace GameLogic {

void SourceUnitBase::Init(engine::GameObject* gobj, LevelControl* lvCtrl, uint32_t sourceId, int num) {
    Init(gobj, lvCtrl, SourceInfo::New(sourceId, num));
}

void SourceUnitBase::Init(engine::GameObject* gobj, LevelControl* lvCtrl, SourceInfoPtr info) {
    // A null record still gives a usable piece: id 0, amount 0 and colour Last.
    const uint32_t sourceId = info ? info->ID : 0;
    const int num = info ? info->Num : 0;
    // Set before the base Init, which registers the piece on the board under this type.
    StuffingType = ESlotType::Source;
    UnitColor = sourceId == kDiamondId ? EUnitColor::All : EUnitColor::Last;
    StuffingBase::Init(gobj, lvCtrl);
    SourceID = sourceId;
    Count = num;
    Info = std::move(info);
    MaxHp = CurHp = 1;
    IncPlayerAttack = 1;
}

std::unique_ptr<AnimComp> SourceUnitBase::NewAnimComp(engine::GameObject* gobj) { return std::make_unique<AnimComp_Animator>(gobj); }

const Config::SourceData* SourceUnitBase::Data() const { return Config::ConfigManger::Instance().GetData<Config::SourceData>(SourceID); }

void SourceUnitBase::Reset() {
    StuffingBase::Reset();
    Info.reset();
}

void SourceUnitBase::OnRelease() {
    // Runs while OrderComp and Gobj still exist, because Release calls OnRelease ahead of Reset.
    if (OrderComp) OrderComp->ToTopLayer(false);
    LevelPool::ReleaseObject(Gobj.Get(), false);
}

}  // namespace GameLogic
