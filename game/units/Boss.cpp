/*
 * Ties a boss's life to an entry in the run's enemy report. Init fills the unit from its row and
 * adds a fresh entry, together with a callback that copies the current state into it; OnRelease
 * makes the final copy. Record looks the entry up by index at each call, so callers need not keep
 * a pointer.
 */
#include "units/Boss.h"

#include "Config/MonsterData.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "framework/states/MDebug.h"
#include "engine/core/GameObject.h"

namespace GameLogic {

void Boss::Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) {
    StuffingType = ESlotType::Boss;
    MonsterData = data;
    UnitColor = data ? data->UnitColor : EUnitColor::None;
    StuffingWithHp::Init(gobj, lvCtrl);
    MaxHp = CurHp = data ? data->Hp : 0;
    ShowHp();
    // A pooled boss reused by a later Init is a new enemy of the run.
    EnemyRecord record;
    record.id = data ? data->ID : 0;
    record.script = data ? data->ScriptName : std::string();
    // BossType has to be settled before Init, as the family is written into the record here and
    // SyncRecord does not revisit it.
    record.isDoorBoss = BossType == EBossType::DoorBoss;
    record.family = record.isDoorBoss ? "door" : "elite";
    record.maxHp = MaxHp;
    SyncRecord(record);
    _recordIndex = EnemyRecords::Run().Add(std::move(record), Life(),
                                           [this](EnemyRecord& r) { SyncRecord(r); });
}

void Boss::OnRelease() {
    // The last look at the enemy before its life (and the record's sync) ends.
    if (EnemyRecord* r = Record()) SyncRecord(*r);
    LevelPool::ReleaseObject(Gobj.Get(), true);
}

EnemyRecord* Boss::Record() { return _recordIndex ? EnemyRecords::Run().At(*_recordIndex) : nullptr; }

void Boss::SyncRecord(EnemyRecord& record) const {
    record.onBoard = Slot != nullptr;
    record.cell = Slot ? Slot->Index : NodeIndex::Invalid;
    record.hp = CurHp;
    record.maxHp = MaxHp;
    // Once true it stays true, so a later sync cannot bring the enemy back to life in the report.
    record.dead = record.dead || IsDead;
    if (const auto* angry = dynamic_cast<const IAngryAttacker*>(this)) record.angry = angry->GetIsAngry();
}

// Without a level control the round counts as 0 and the line reads "start". In round 3, a boss in
// row 2, column 4 logs "round 3 boss:" and "(2,4)".
void Boss::LogAct(const std::string& act) {
    const LevelControl* lvCtrl = GetLevelControl();
    const int round = lvCtrl ? lvCtrl->RoundNum : 0;
    const EnemyRecord* r = Record();
    const NodeIndex cell = Slot ? Slot->Index : NodeIndex::Invalid;
    MDebug::Log("[Enemy] round " + std::to_string(round) + (round == 0 ? " start: " : " boss: ") +
                (r ? r->script : std::string("?")) + " " + std::to_string(r ? r->id : 0) + " at (" +
                std::to_string(cell.x) + "," + std::to_string(cell.y) + "): " + act);
}

}  // namespace GameLogic
