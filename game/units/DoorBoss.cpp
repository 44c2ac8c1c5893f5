/*
 * Drives the turn cycle, warning markers, hurt reaction and death steps that the door boss kinds
 * share. StartRound either attacks, when angry, or counts a calm turn, and SetBossToAngry then
 * shows the markers and leaves a timer to end the round. Kinds plug in through the virtual
 * ParseCustomParam, SetAttackRange and StartAttack, which do next to nothing here. Init must run
 * before the first round, since it resets the cycle's state and reads the row's fields.
 */
#include "units/DoorBoss.h"

#include <charconv>

#include "Config/Const.h"
#include "Config/MonsterData.h"
#include "Config/ScriptableConfigManager.h"
#include "board/ISourceDrop.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/Scheduler.h"
#include "framework/states/MDebug.h"
#include "units/PlayerUnit.h"
#include "units/UnitSound.h"
#include "units/anim/AnimComp_Skeletal.h"

namespace GameLogic {

// With maxHp 25 and tenths 3 the limit is (75 + 9) / 10 = 8, so 7 hp is below the share and 8 is
// not.
bool BelowShare(int hp, int maxHp, int tenths) {
    // ceil(maxHp * tenths / 10) in whole numbers (0.3 * 10 in floating point is above 3).
    const long long limit = (static_cast<long long>(maxHp) * tenths + 9) / 10;
    return hp < limit;
}

DoorBoss::CustomFields::CustomFields(const std::string& text, uint32_t monsterId) : monsterId_(monsterId) {
    size_t start = 0;
    // The test is <= so that an empty last field still counts: "3, 5 ," gives "3", "5" and "", and
    // an empty text gives one empty field.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        std::string part = text.substr(start, end - start);
        const auto a = part.find_first_not_of(" \t");
        part = a == std::string::npos ? std::string() : part.substr(a, part.find_last_not_of(" \t") - a + 1);
        fields_.push_back(part);
        start = end + 1;
    }
}

// Field numbers start at 1, so 0 counts as missing too. Only the first missing field of this
// object is logged, however many are asked for.
bool DoorBoss::CustomFields::Present(size_t field) {
    if (field >= 1 && field <= fields_.size()) return true;
    if (!missingLogged_) {
        missingLogged_ = true;
        MDebug::LogError("怪物自定义参数缺失：monster " + std::to_string(monsterId_) + " has no custom field " + std::to_string(field));
    }
    return false;
}

int DoorBoss::CustomFields::Int(size_t field) {
    if (!Present(field)) return 0;
    const std::string& s = fields_[field - 1];
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole field must be a number that fits an int: "12" gives 12, while "12a", "+5", an
    // empty field or an overflow gives 0.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() ? v : 0;
}

std::string DoorBoss::CustomFields::Text(size_t field) { return Present(field) ? fields_[field - 1] : std::string(); }

DoorBoss::DoorBoss() { BossType = EBossType::DoorBoss; }

// The cycle's state is reset before Boss::Init, and the custom fields are read after it.
// ParseCustomParam is virtual, so a kind gets its own fields here, or an empty string when there
// is no row.
void DoorBoss::Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) {
    _isAngry = false;
    _attackRoundCount = 0;
    _isAttackByPlayer = false;
    _showingDeath = false;
    _attackRange.clear();
    _attackRangeObj.clear();
    Boss::Init(gobj, lvCtrl, data);
    ParseCustomParam(data ? data->CustomParams : std::string());
    SetAngry(false);
    IsSelectChangeScale = false;
    IsLineBreaker = true;
    IsCanReplace = false;
    UnitColor = EUnitColor::Last;
}

bool DoorBoss::CanBeAttack(StuffingBase*) { return true; }

bool DoorBoss::BeAttack(StuffingBase* from, int attack) {
    if (IsDead) return true;
    if (StuffingWithHp::BeAttack(from, attack)) return true;
    // The hit may have released the boss even though it was not reported as a kill, so the hurt
    // show is skipped then.
    if (!IsReleased) PlayBeAttack();
    return false;
}

// The drop comes first because DropSource gives up once Slot is null.
void DoorBoss::BeKill(StuffingBase* from) {
    DropSource();
    StuffingWithHp::BeKill(from);
}

void DoorBoss::BeScare(StuffingBase*, bool scare) {
    if (!Anim) return;
    if (scare) Anim->PlayScare();
    else PlayIdleAnim();
}

void DoorBoss::SetAngry(bool isAngry) {
    _isAngry = isAngry;
    PlayIdleAnim();
}

void DoorBoss::PlayIdleAnim() {
    if (!Anim) return;
    if (_isAngry) Anim->PlayAngry();
    else Anim->PlayIdle();
}

std::vector<NodeIndex> DoorBoss::GetAttackRange() {
    if (!MonsterData) return {};
    const std::vector<NodeIndex>* range = ScriptableConfigManager::Instance().GetRangeConfig(MonsterData->AttackRangeName);
    return range ? *range : std::vector<NodeIndex>{};
}

void DoorBoss::DropSource() {
    if (!MonsterData || !_lvCtrl || !_lvCtrl->SourceDrop || !Slot) return;
    uint32_t id = 0;
    // An id of 0 counts as no drop, even when the roll itself succeeds.
    if (!CommonFunction::RandomDropSourceID(MonsterData->DropList, id) || id == 0) return;
    _lvCtrl->SourceDrop->DropSource(Slot, id, 1);
}

void DoorBoss::ParseCustomParam(const std::string&) {}

void DoorBoss::PlayBeAttack() {
    if (MonsterData) PlayUnitSound(MonsterData->SoundHurt);
    if (Anim) Anim->PlayBeAttack([this] { PlayIdleAnim(); });
}

void DoorBoss::StartRound() {
    StuffingBase::StartRound();
    if (EnemyRecord* r = Record()) ++r->turns;
    // An angry boss leaves the end of the round to its StartAttack, so FinishRound is not called
    // here.
    if (_isAngry) {
        LogAct("attack");
        StartAttack();
        return;
    }
    if (!_isAttackByPlayer) {
        ++_attackRoundCount;
        // With an interval of 3, the first calm turn counts 1, the second reaches 2 and turns the
        // boss angry, and the next turn attacks. An interval of 2 or less brings anger on the
        // first calm turn.
        if (_attackRoundCount >= _attackInterval - 1) {
            SetBossToAngry(kAngryWaitSeconds);
            _attackRoundCount = 0;
            return;
        }
        LogAct("calm, turn " + std::to_string(_attackRoundCount) + " of " + std::to_string(std::max(_attackInterval - 1, 0)));
    }
    FinishRound();
}

void DoorBoss::FinishRound() {
    if (_isAttackByPlayer) {
        // Cleared before SetBossToAngry, whose timer calls FinishRound again: a flag still set
        // would start the anger anew each time.
        _isAttackByPlayer = false;
        SetBossToAngry(kAngryWaitSeconds);
    }
    StuffingBase::FinishRound();
}

void DoorBoss::SetBossToAngry(float) {
    if (MonsterData) PlayUnitSound(MonsterData->SoundAngry);
    SetAngry(true);
    ShowAttackRange();
    if (EnemyRecord* r = Record()) ++r->angers;
    std::string cells;
    for (const NodeIndex& c : _attackRange) cells += (cells.empty() ? "" : " ") + c.ToString();
    LogAct("angry, warns " + std::to_string(_attackRange.size()) + " cells " + cells);
    // This timer ends the round, which is why StartRound returns right after SetBossToAngry
    // without finishing it.
    After(kAngryWaitSeconds, [this] { FinishRound(); });
}

void DoorBoss::ShowAttackRange() {
    // The range is refilled first, through the kind's override. A cell without a slot gets no
    // marker, so fewer markers than cells may be shown.
    SetAttackRange();
    LevelBoard* board = _lvCtrl ? _lvCtrl->LevelBoard.get() : nullptr;
    for (const NodeIndex& cell : _attackRange) {
        GameLogic::Slot* slot = board ? board->GetSlot(cell) : nullptr;
        if (!slot) continue;
        if (engine::GameObject* marker = LevelPool::ShowEffect(kWarningEffect, slot->Position)) _attackRangeObj.emplace_back(marker);
    }
}

// A marker whose object is already gone is skipped, and the list is emptied either way, so a
// second call does nothing.
void DoorBoss::CloseAttackRange() {
    for (auto& marker : _attackRangeObj)
        if (engine::GameObject* obj = marker.Get()) LevelPool::RecycleEffect(kWarningEffect, obj);
    _attackRangeObj.clear();
}

void DoorBoss::SetAttackRange() { _attackRange.clear(); }

void DoorBoss::PreinstantiateAttackRange(int maxCount) {
    LevelPool::AddEffectToPool(kWarningEffect, maxCount);
    _warningPool = true;
}

// _warningPool remembers that this boss asked for the pool, so the pool is deleted at most once
// per request and never by a boss that did not ask.
void DoorBoss::ReleaseAttackRange() {
    if (!_warningPool) return;
    _warningPool = false;
    LevelPool::DeleteEffectPool(kWarningEffect);
}

void DoorBoss::PlayInstantiate() {
    if (auto* skeletal = dynamic_cast<AnimComp_Skeletal*>(Anim.get())) skeletal->PlayFirstFrame("enter");
}

float DoorBoss::PlayEnterBoard() {
    auto* skeletal = dynamic_cast<AnimComp_Skeletal*>(Anim.get());
    engine::LifetimeRef life = Life();
    // The end callback checks the life before it touches the boss, which may be released while the
    // clip still plays. Without the clip the boss idles at once and the length is 0.
    engine::TrackEntry* entry = skeletal ? skeletal->Play("enter", false, [this, life](engine::TrackEntry&) {
        if (life.Alive()) PlayIdleAnim();
    }) : nullptr;
    if (!entry) {
        PlayIdleAnim();
        return 0.0f;
    }
    return entry->Animation().duration;
}

void DoorBoss::OnRelease() {
    // Markers go back before the pool they belong to is deleted.
    CloseAttackRange();
    ReleaseAttackRange();
    // A death show cut short never reaches its last step, which would clear the level's flag.
    if (_showingDeath) SetShowingDeath(false);
    Boss::OnRelease();
}

void DoorBoss::PlayThen(const std::string& name, std::function<void()> then) {
    auto* skeletal = dynamic_cast<AnimComp_Skeletal*>(Anim.get());
    engine::LifetimeRef life = Life();
    // The callback carries its own life reference, so a clip that ends after the release does not
    // run the next step.
    auto guarded = [life, then = std::move(then)](engine::TrackEntry&) {
        if (life.Alive() && then) then();
    };
    if (skeletal && skeletal->Play(name, false, guarded)) return;
    MDebug::LogWarning("[Enemy] " + (MonsterData ? MonsterData->PrefabName : std::string("?")) + " has no clip \"" + name + "\"; going on");
    if (then) then();
}

void DoorBoss::After(float seconds, std::function<void()> then) {
    Scheduler::Instance().AddTimer(seconds, false, Extend::Event::Callback<>([then = std::move(then)] { then(); }).Under(Life()));
}

// On false, cell is left as it was, so callers must test the result before using it.
bool DoorBoss::HeroCell(NodeIndex& cell) const {
    const PlayerUnit* hero = _lvCtrl ? _lvCtrl->Player : nullptr;
    if (!hero || hero->IsReleased || !hero->Slot) return false;
    cell = hero->Slot->Index;
    return true;
}

void DoorBoss::SetShowingDeath(bool showing) {
    _showingDeath = showing;
    if (_lvCtrl) _lvCtrl->IsShowingSpecialPerformance = showing;
}

void DoorBoss::CountHitOn(const StuffingBase* target, NodeIndex cell) {
    // Every hit on a target is logged, but it is counted only when this boss has a record. Hits on
    // the player also raise heroHits.
    if (!target) return;
    LogAct(std::string("hits ") + SlotTypeName(target->StuffingType) + " at " + cell.ToString());
    EnemyRecord* r = Record();
    if (!r) return;
    ++r->hits;
    if (target->StuffingType == ESlotType::Player) ++r->heroHits;
}

// Calls the StuffingBase kill directly, so nothing is dropped from here; a kind that wants the
// drop has to call DropSource itself.
void DoorBoss::KillAsDoorBoss(StuffingBase* from) {
    if (MonsterData) PlayUnitSound(MonsterData->SoundDie);
    StuffingBase::BeKill(from);
    CurHp = 0;
    ShowHp();
    LogAct("dies (" + AttackerName(from) + ")");
    if (_lvCtrl) _lvCtrl->OnEnemyKill(this);
}

}  // namespace GameLogic
