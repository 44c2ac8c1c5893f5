#include "units/Boss.h"

#include "Config/MonsterData.h"
#include "board/LevelPool.h"
#include "engine/core/GameObject.h"

namespace GameLogic {

void Boss::Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) {
    StuffingType = ESlotType::Boss;
    MonsterData = data;
    UnitColor = data ? data->UnitColor : EUnitColor::None;
    StuffingWithHp::Init(gobj, lvCtrl);
    MaxHp = CurHp = data ? data->Hp : 0;
    ShowHp();
}

void Boss::OnRelease() { LevelPool::ReleaseObject(Gobj.Get(), true); }

}  // namespace GameLogic
