#include "units/Boss_Plant.h"

#include <algorithm>

#include "Config/MonsterData.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/states/MDebug.h"
#include "units/PlantPoint.h"
#include "units/PlantTentacle.h"
#include "units/PlayerUnit.h"
#include "units/SpikeWeed.h"
#include "units/UnitSound.h"
#include "units/anim/AnimComp_BossPlant.h"

namespace GameLogic {

namespace {
const char* const kAngryTimer = "Boss_Plant.AngryTimer";

struct RootSpec {
    NodeIndex cell;
    std::optional<std::vector<NodeIndex>> protect;
};
}  // namespace

Boss_Plant::Boss_Plant() { BossType = EBossType::DoorBoss; }
Boss_Plant::~Boss_Plant() { DropAngryTimer(); }

std::unique_ptr<AnimComp> Boss_Plant::NewAnimComp(engine::GameObject* gobj) {
    return std::make_unique<AnimComp_BossPlant>(gobj, [this](LevelControl* level) {
        if (level && level->LevelBoard) level->LevelBoard->DoorBossDie();
        if (EnemyRecord* r = Record()) r->doorBroken = true;
        LogAct("the door breaks");
    });
}

AnimComp_BossPlant* Boss_Plant::PlantAnim() const { return static_cast<AnimComp_BossPlant*>(Anim.get()); }

void Boss_Plant::Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) {
    for (auto& root : TentacleRoots) root.reset();
    _children.clear();
    _isAttackByPlayer = false;
    _waitingSpikeweedCount = 0;
    _dieShowRunning = false;
    IsAngry = false;
    Boss::Init(gobj, lvCtrl, data);
    // The door boss's rules: always struck, closes a path, never replaced, joins any colour.
    IsSelectChangeScale = false;
    IsLineBreaker = true;
    IsCanReplace = false;
    UnitColor = EUnitColor::Last;
    ParseCustomParam(data ? data->CustomParams : std::string());
    PreinstantiateAttackRange(kWarningPoolSize);
    BeAttackEvt = [this](StuffingBase*) { UpdateHP(); };
}

void Boss_Plant::BuildAI() {
    const std::vector<NodeIndex> inner{{6, 2}, {6, 3}, {6, 4}};
    const RootSpec roots[4] = {{{6, 0}, std::nullopt}, {{6, 6}, std::nullopt}, {{6, 1}, inner}, {{6, 5}, inner}};
    for (int i = 0; i < 4; ++i)
        TentacleRoots[i] = std::make_unique<PlantPoint>(this, roots[i].cell, kLeafHp, _lvCtrl, EDirection::Down, kMaxCount, roots[i].protect);
}

void Boss_Plant::PlayInstantiate() {
    if (auto* anim = PlantAnim()) anim->PlayFirstFrame("enter");
}

float Boss_Plant::PlayEnterBoard() {
    PlayUnitSound(_enterSound);
    LogAct("enters");
    auto* anim = PlantAnim();
    engine::SkeletalAnimation* skeletal = anim ? anim->GetSkeletalAnimation() : nullptr;
    const engine::SkeletalClip* clip = skeletal && skeletal->Data() ? skeletal->Data()->FindAnimation("enter") : nullptr;
    if (!clip) {
        PlayIdleAnim();
        return 0.0f;
    }
    anim->PlayOnce("enter", [this] { PlayIdleAnim(); });
    return clip->duration;
}

void Boss_Plant::ShowHp(int hp) {
    StuffingWithHp::ShowHp(0);  // the plant shows no number: its hp is the level's goal
    MessageCenter::SendMessage(MessageID::UI_GAME_GOAL_PROGRESS, hp, 0);
}

bool Boss_Plant::BeAttack(StuffingBase* from, int attack) {
    if (IsDead) return true;
    if (from && from->StuffingType == ESlotType::Player) _isAttackByPlayer = true;
    const engine::LifetimeRef self = Life();
    if (StuffingWithHp::BeAttack(from, attack)) return true;
    if (!self.Alive()) return false;
    if (MonsterData) PlayUnitSound(MonsterData->SoundHurt);
    if (auto* anim = PlantAnim()) anim->PlayBeAttack([this] { PlayIdleAnim(); });
    return false;
}

void Boss_Plant::OnChildCreated(PlantTentacle* child) {
    _children.insert(child);
    if (EnemyRecord* r = Record()) {
        ++r->grown;
        r->segments = static_cast<int>(_children.size());
    }
}

void Boss_Plant::OnChildBeKill(PlantTentacle* child) {
    _children.erase(child);
    if (EnemyRecord* r = Record()) r->segments = static_cast<int>(_children.size());
    if (IsDead) return;  // the vines die with the plant; its hp is already gone
    CurHp = std::max(1, CurHp - PlantTentacle::IncreaseHp);
    UpdateHP();
    if (auto* anim = PlantAnim()) anim->PlayFootBeAttack([this] { PlayIdleAnim(); });
}

void Boss_Plant::SetAngry(bool isAngry) {
    IsAngry = isAngry;
    PlayIdleAnim();
    auto* anim = PlantAnim();
    if (!anim) return;
    if (isAngry) anim->PlayOnce("attack1_1", [this] { PlayIdleAnim(); });
    else anim->PlayOnce("attack1_4", [this] { PlayIdleAnim(); });
}

void Boss_Plant::PlayIdleAnim() {
    auto* anim = PlantAnim();
    if (!anim) return;
    if (IsAngry) anim->Play("attack1_2", true);
    else anim->PlayIdle();
}

void Boss_Plant::SetAttackRange() {
    _attackRange.clear();
    const PlayerUnit* hero = _lvCtrl ? _lvCtrl->Player : nullptr;
    if (!hero || !hero->Slot || !_lvCtrl->Random) return;
    const int c = hero->Slot->Index.y;
    const int side = _lvCtrl->Random->Next(0, 2) == 0 ? c - 1 : c + 1;
    for (int row = 6; row >= 0; --row) {
        _attackRange.push_back({row, c});
        if (CommonFunction::IsNodeIndexValid({row, side})) _attackRange.push_back({row, side});
    }
}

void Boss_Plant::ShowAttackRange() {
    SetAttackRange();
    LevelBoard* board = _lvCtrl ? _lvCtrl->LevelBoard.get() : nullptr;
    for (const NodeIndex cell : _attackRange) {
        GameLogic::Slot* slot = board ? board->GetSlot(cell) : nullptr;
        if (!slot) continue;
        if (engine::GameObject* marker = LevelPool::ShowEffect(kWarningEffect, slot->Position)) _attackRangeObj.emplace_back(marker);
    }
}

void Boss_Plant::CloseAttackRange() {
    for (auto& marker : _attackRangeObj)
        if (engine::GameObject* obj = marker.Get()) LevelPool::RecycleEffect(kWarningEffect, obj);
    _attackRangeObj.clear();
}

void Boss_Plant::PreinstantiateAttackRange(int maxCount) {
    LevelPool::AddEffectToPool(kWarningEffect, maxCount);
    _poolMade = true;
}

void Boss_Plant::ReleaseAttackRange() {
    if (!_poolMade) return;
    _poolMade = false;
    LevelPool::DeleteEffectPool(kWarningEffect);
}

void Boss_Plant::SetBossToAngry(float) {
    if (MonsterData) PlayUnitSound(MonsterData->SoundAngry);
    SetAngry(true);
    ShowAttackRange();
    if (EnemyRecord* r = Record()) ++r->angers;
    std::string cells;
    for (const NodeIndex cell : _attackRange) cells += (cells.empty() ? "" : " ") + cell.ToString();
    LogAct("turns angry, sweep range " + cells);
    DropAngryTimer();
    _angryTimer = true;
    Scheduler::Instance().AddTimer(kAngryTime, false, Scheduler::OnScheduler(this, kAngryTimer, [this] { OnAngryTimer(); }).Under(Life()));
}

void Boss_Plant::OnAngryTimer() {
    _angryTimer = false;
    FinishRound();
}

void Boss_Plant::DropAngryTimer() {
    if (!_angryTimer) return;
    _angryTimer = false;
    Scheduler::Instance().RemoveTimer(Scheduler::OnScheduler(this, kAngryTimer, [] {}));
}

void Boss_Plant::StartRound() {
    Boss::StartRound();
    if (EnemyRecord* r = Record()) ++r->turns;
    if (!_routine.Start(_lvCtrl, TurnRoutine())) FinishRound();
}

engine::Routine Boss_Plant::TurnRoutine() {
    if (IsAngry) {
        CloseAttackRange();
        if (auto* anim = PlantAnim()) anim->PlayOnce("attack1_3");
        _waitingSpikeweedCount = 0;
        _weeds.clear();
        if (EnemyRecord* r = Record()) ++r->attacks;
        LogAct("sweeps with spike weeds");
        const engine::LifetimeRef self = Life();
        for (int row = 6; row >= 0; --row) {
            int made = 0;
            for (const NodeIndex cell : _attackRange) {
                if (cell.x != row) continue;
                GameLogic::Slot* slot = _lvCtrl && _lvCtrl->LevelBoard ? _lvCtrl->LevelBoard->GetSlot(cell) : nullptr;
                if (!slot || SpikeWeed::AttackAvoidType(slot->SlotType)) continue;
                SpikeWeed* weed = SpikeWeed::CreateSpikeweed(_lvCtrl, this, cell);
                if (!weed) continue;
                ++_waitingSpikeweedCount;
                ++made;
                _weeds.emplace_back(weed);
                weed->StartAttack([this, self] {
                    if (self.Alive()) --_waitingSpikeweedCount;
                });
                if (!self.Alive()) co_return;  // a weed's hit ended the level
            }
            if (made > 0) PlayUnitSound("boss_thorn");
            co_await engine::WaitSeconds{kAttackInterval};
        }
        SetAngry(false);
        co_await engine::WaitUntil{[this] { return _waitingSpikeweedCount <= 0; }};
        _weeds.clear();
    }
    for (auto& root : TentacleRoots) {
        if (!root || !root->GrowLeaf()) continue;
        CurHp += PlantTentacle::IncreaseHp;
        UpdateHP();
        LogAct("grows a segment at " + (root->Leaf && root->Leaf->Slot ? root->Leaf->Slot->Index.ToString() : std::string("?")));
        co_await engine::WaitSeconds{PlantTentacle::GrowLeafTime};
    }
    _routine.Ended();
    if (_isAttackByPlayer) {
        _isAttackByPlayer = false;
        SetBossToAngry(kAngryTime);
    }
    FinishRound();
}

void Boss_Plant::BeKill(StuffingBase* from) {
    if (MonsterData) PlayUnitSound(MonsterData->SoundDie);
    for (auto& root : TentacleRoots)
        if (root) root->KillVine();
    StuffingBase::BeKill(from);
    CurHp = 0;
    UpdateHP();
    _children.clear();
    LogAct("dies");
    if (_lvCtrl) _lvCtrl->OnEnemyKill(this);
    if (IsReleased) return;
    if (_lvCtrl) _lvCtrl->IsShowingSpecialPerformance = true;
    _dieShowRunning = true;
    if (auto* anim = PlantAnim()) anim->PlayDie([this] { OnDieShowComplete(); }, _lvCtrl);
    else OnDieShowComplete();
}

void Boss_Plant::OnDieShowComplete() {
    if (!_dieShowRunning) return;
    _dieShowRunning = false;
    if (_lvCtrl) _lvCtrl->IsShowingSpecialPerformance = false;
}

void Boss_Plant::OnRelease() {
    _routine.Stop();
    DropAngryTimer();
    for (auto& weed : _weeds)
        if (SpikeWeed* w = weed.Get()) w->Release();
    _weeds.clear();
    // A death show cut short never reaches its end: the level must not wait for it.
    OnDieShowComplete();
    for (auto& root : TentacleRoots)
        if (root) root->Forget();
    _children.clear();
    CloseAttackRange();
    ReleaseAttackRange();
    Boss::OnRelease();
}

}  // namespace GameLogic
