/*
 * Runs an elite that grows a vine from a neighbouring cell and strikes with its tip once the vine
 * is full. Init reads the direction, SetSlot plants the root, and each turn's coroutine grows a
 * segment, strikes or waits before it ends the round. Anger starts in OnNewRound when the vine is
 * full and ends when a segment is cut. Segments report back through OnChildCreated and
 * OnChildBeKill, which keep _children, the hp and the record in step.
 */
#include "units/Elite_Vine.h"

#include <algorithm>

#include "Config/MonsterData.h"
#include "Config/ScriptableConfigManager.h"
#include "board/ISourceDrop.h"
#include "board/LevelControl.h"
#include "board/Slot.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/states/MDebug.h"
#include "units/PlantPoint.h"
#include "units/PlantTentacle.h"
#include "units/UnitSound.h"
#include "units/anim/AnimComp_Skeletal.h"

namespace GameLogic {

namespace {
// Init registers under this key and StopListening removes by it, so both must use the same one.
const char* const kOnNewRound = "Elite_Vine.OnNewRound";
}

Elite_Vine::Elite_Vine() { BossType = EBossType::BoardElite; }
Elite_Vine::~Elite_Vine() { StopListening(); }

void Elite_Vine::Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) {
    TentacleRoot.reset();
    _children.clear();
    Boss::Init(gobj, lvCtrl, data);
    IsSelectChangeScale = false;
    ParseCustomParam(data ? data->CustomParams : std::string());
    IsAngry = false;
    // Without this, a second Init on the same controller would leave two entries in OnNewRound.
    StopListening();
    if (lvCtrl) {
        lvCtrl->OnNewRound.push_back(Extend::Event::Callback<>(this, kOnNewRound, [this] { OnNewRound(); }).Under(Life()));
        _listening = true;
    }
    PlayIdleAnim();
}

std::unique_ptr<AnimComp> Elite_Vine::NewAnimComp(engine::GameObject* gobj) { return std::make_unique<AnimComp_Skeletal>(gobj); }

void Elite_Vine::ParseCustomParam(const std::string& customParams) {
    int value = 0;
    try {
        std::size_t used = 0;
        value = std::stoi(customParams, &used);
        // Text after the number voids it: "3" means Up, while "3x", an empty text or an overflow
        // ends as 0 and so as Down.
        if (used != customParams.size()) value = 0;
    } catch (const std::exception&) {
        value = 0;
    }
    switch (value) {
        case 1: _direction = EDirection::Left, _rootOffset = {0, -1}; break;
        case 2: _direction = EDirection::Right, _rootOffset = {0, 1}; break;
        case 3: _direction = EDirection::Up, _rootOffset = {1, 0}; break;
        default: _direction = EDirection::Down, _rootOffset = {-1, 0}; break;
    }
}

void Elite_Vine::SetSlot(GameLogic::Slot* slot) {
    Boss::SetSlot(slot);
    // The vine is planted only once, so a later move to another slot keeps the old root. Init must
    // come before this, as it sets _rootOffset: a boss at {4, 2} growing Up has its root at {5,
    // 2}.
    if (!slot || TentacleRoot || !_lvCtrl) return;
    const NodeIndex root = slot->Index + _rootOffset;
    if (!CommonFunction::IsNodeIndexValid(root)) {
        LogAct("root cell " + root.ToString() + " is off the board: grows no vine");
        return;
    }
    TentacleRoot = std::make_unique<PlantPoint>(this, root, kLeafHp, _lvCtrl, _direction, kMaxCount, std::nullopt);
    TentacleRoot->SetDefaultSortingOrder(_direction == EDirection::Down ? 0 : -10);
}

void Elite_Vine::OnNewRound() {
    // Checked at the start of a round, so a vine that fills up in the boss's own turn leads to a
    // strike in a later turn, not the same one.
    if (IsDead || IsReleased || IsAngry || !TentacleRoot || !TentacleRoot->IsFull()) return;
    if (MonsterData) PlayUnitSound(MonsterData->SoundAngry);
    SetAngry(true);
    if (EnemyRecord* r = Record()) ++r->angers;
    LogAct("turns angry (vine full)");
}

void Elite_Vine::SetAngry(bool isAngry) {
    IsAngry = isAngry;
    PlayIdleAnim();
    // The tip shows the same mood as the boss, as it is the part that strikes.
    if (TentacleRoot && TentacleRoot->Leaf) TentacleRoot->Leaf->SetAngry(isAngry);
}

void Elite_Vine::PlayIdleAnim() {
    if (!Anim) return;
    if (IsAngry) Anim->PlayAngry();
    else Anim->PlayIdle();
}

std::vector<NodeIndex> Elite_Vine::GetAttackRange() {
    const auto* range = MonsterData ? ScriptableConfigManager::Instance().GetRangeConfig(MonsterData->AttackRangeName) : nullptr;
    return range ? *range : std::vector<NodeIndex>{};
}

void Elite_Vine::StartRound() {
    Boss::StartRound();
    if (EnemyRecord* r = Record()) ++r->turns;
    // If the coroutine cannot start, the round is finished here; otherwise nobody would end it.
    if (!_routine.Start(_lvCtrl, TurnRoutine())) FinishRound();
}

engine::Routine Elite_Vine::TurnRoutine() {
    PlantTentacle* tip = TentacleRoot ? TentacleRoot->Leaf : nullptr;
    // The strike does not clear the anger, so the boss strikes again each turn until something
    // calms it, such as a cut segment.
    if (IsAngry && tip) {
        LogAct("the vine's tip strikes from " + (tip->Slot ? tip->Slot->Index.ToString() : std::string("?")));
        if (EnemyRecord* r = Record()) ++r->attacks;
        tip->StartAttack();
        co_await engine::WaitSeconds{PlantTentacle::AttackTime};
    } else if (!IsAngry && TentacleRoot && TentacleRoot->GrowLeaf()) {
        // Each new segment adds its share of hp, which OnChildBeKill takes away again.
        CurHp += PlantTentacle::IncreaseHp;
        ShowHp();
        LogAct("grows a segment at " + (TentacleRoot->Leaf && TentacleRoot->Leaf->Slot ? TentacleRoot->Leaf->Slot->Index.ToString() : std::string("?")));
        co_await engine::WaitSeconds{PlantTentacle::GrowLeafTime};
    } else {
        LogAct("waits");
    }
    _routine.Ended();
    FinishRound();
}

void Elite_Vine::OnChildCreated(PlantTentacle* child) {
    _children.insert(child);
    if (EnemyRecord* r = Record()) {
        ++r->grown;
        r->segments = static_cast<int>(_children.size());
    }
}

void Elite_Vine::OnChildBeKill(PlantTentacle* child) {
    _children.erase(child);
    if (EnemyRecord* r = Record()) r->segments = static_cast<int>(_children.size());
    // Losing a segment never kills the boss: when CurHp is no more than IncreaseHp, it stays at 1.
    CurHp = std::max(1, CurHp - PlantTentacle::IncreaseHp);
    ShowHp();
    SetAngry(false);
}

bool Elite_Vine::BeAttack(StuffingBase* from, int attack) {
    if (IsDead) return true;
    if (MonsterData) PlayUnitSound(MonsterData->SoundHurt);
    // The hit may release the boss, so the life is taken beforehand and checked before Anim is
    // used.
    const engine::LifetimeRef self = Life();
    if (StuffingWithHp::BeAttack(from, attack)) return true;
    if (self.Alive() && Anim) Anim->PlayBeAttack([this] { PlayIdleAnim(); });
    return false;
}

void Elite_Vine::BeKill(StuffingBase* from) {
    // The vine goes first. An OnChildBeKill during this step would leave CurHp at 1 or more, so
    // the hp is set to 0 only later.
    if (TentacleRoot) TentacleRoot->KillVine();
    if (MonsterData) PlayUnitSound(MonsterData->SoundDie);
    DropSource();
    StuffingBase::BeKill(from);
    CurHp = 0;
    ShowHp();
    LogAct("dies");
    if (_lvCtrl) _lvCtrl->OnEnemyKill(this);
    _children.clear();
    Release();
}

void Elite_Vine::DropSource() {
    if (!MonsterData || !_lvCtrl || !_lvCtrl->SourceDrop || !Slot) return;
    uint32_t id = 0;
    if (CommonFunction::RandomDropSourceID(MonsterData->DropList, id) && id != 0) _lvCtrl->SourceDrop->DropSource(Slot, id, 1);
}

void Elite_Vine::StopListening() {
    if (!_listening) return;
    _listening = false;
    if (!_lvCtrl) return;
    // A probe with the same owner and key as the entry made in Init; its empty body is there only
    // to build the callback.
    const Extend::Event::Callback<> mine(this, kOnNewRound, [] {});
    auto& list = _lvCtrl->OnNewRound;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& c) { return c.SameAs(mine); }), list.end());
}

void Elite_Vine::OnRelease() {
    // Stopped first, so a turn still waiting cannot resume and finish a round for a released boss.
    _routine.Stop();
    StopListening();
    // The root is told to let go but not destroyed here; the next Init resets it.
    if (TentacleRoot) TentacleRoot->Forget();
    _children.clear();
    Boss::OnRelease();
}

}  // namespace GameLogic
