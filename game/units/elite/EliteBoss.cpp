/*
 * Supplies the turn, damage and movement rules that concrete elites build on. Init reads the row
 * and starts the elite calm; StartRound opens a turn, which stays open until FinishRound is
 * called. The delayed steps in between (timers, moves, clips) are tied to Life(), so they do not
 * act on a released elite. A concrete elite can route its hits and kills through HurtWithSound and
 * DieWithSound, which add sound and reporting around the rules here.
 */
#include "units/elite/EliteBoss.h"

#include <cmath>

#include "Config/Const.h"
#include "Config/MonsterData.h"
#include "Config/ScriptableConfigManager.h"
#include "board/ISourceDrop.h"
#include "board/LevelControl.h"
#include "board/Slot.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/Scheduler.h"
#include "framework/states/MDebug.h"
#include "units/PlayerUnit.h"
#include "units/UnitSound.h"
#include "units/PieceAttack.h"
#include "units/anim/AnimComp_RandomIdle.h"

namespace GameLogic {

EliteBoss::EliteBoss() { BossType = EBossType::BoardElite; }

// Splits on commas and keeps empty fields, so positions do not shift: "1,,3" gives "1", "" and
// "3", and Int(3) is still 3.
EliteBoss::CustomFields::CustomFields(const std::string& text, uint32_t monsterId) : monsterId_(monsterId) {
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        fields_.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

int EliteBoss::CustomFields::Int(size_t field) {
    if (field == 0 || field > fields_.size()) {
        if (!missingLogged_) MDebug::LogError("怪物" + std::to_string(monsterId_) + "的自定义参数缺少第" + std::to_string(field) + "项");
        missingLogged_ = true;
        return 0;
    }
    // Positions count from 1, the vector from 0. Reading "12 " gives 12, while "12x" and "1.5"
    // leave text after the number and give 0; text that is no number, or too large for long,
    // throws and gives 0 too.
    const std::string& f = fields_[field - 1];
    size_t used = 0;
    try {
        const long v = std::stol(f, &used);
        // Only a whole number reads as one (spaces around it are allowed).
        if (f.find_first_not_of(" \t", used) != std::string::npos) return 0;
        return static_cast<int>(v);
    } catch (...) {
        return 0;
    }
}

void EliteBoss::Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) {
    Boss::Init(gobj, lvCtrl, data);
    // A virtual call, so the concrete elite's override takes its settings from the row here.
    ParseCustomParam(data ? data->CustomParams : std::string());
    _isAngry = false;
    _turnStarted = false;
    PlayIdleAnim();
}

std::unique_ptr<AnimComp> EliteBoss::NewAnimComp(engine::GameObject* gobj) { return std::make_unique<AnimComp_RandomIdle>(gobj); }

std::string EliteBoss::SoundAngry() const { return MonsterData ? MonsterData->SoundAngry : std::string(); }
std::string EliteBoss::SoundAttack() const { return MonsterData ? MonsterData->SoundAttack : std::string(); }
std::string EliteBoss::SoundHurt() const { return MonsterData ? MonsterData->SoundHurt : std::string(); }
std::string EliteBoss::SoundDie() const { return MonsterData ? MonsterData->SoundDie : std::string(); }

bool EliteBoss::BeAttack(StuffingBase* from, int attack) {
    const bool killed = StuffingWithHp::BeAttack(from, attack);
    // Before the first turn _turnStarted is false, so a hit then shows its clip whatever
    // IsRoundComplete holds.
    const bool inOwnTurn = _turnStarted && !IsRoundComplete;
    if (!killed && !IsReleased && Anim && !inOwnTurn) {
        const engine::LifetimeRef life = Life();
        Anim->PlayBeAttack([this, life] {
            if (life.Alive()) PlayIdleAnim();
        });
    }
    return killed;
}

void EliteBoss::BeKill(StuffingBase* from) {
    // The roll needs Slot, which the base kill empties, so it has to come first.
    DropSource();
    StuffingBase::BeKill(from);
}

void EliteBoss::BeScare(StuffingBase*, bool scare) {
    if (scare && Anim) Anim->PlayScare();
    else PlayIdleAnim();
}

void EliteBoss::StartRound() {
    if (EnemyRecord* r = Record()) ++r->turns;
    _turnStarted = true;
    Boss::StartRound();
}

void EliteBoss::SetAngry(bool isAngry) {
    // Only the change from calm to angry is counted; setting anger again just replays the idle.
    if (isAngry && !_isAngry)
        if (EnemyRecord* r = Record()) ++r->angers;
    _isAngry = isAngry;
    PlayIdleAnim();
}

void EliteBoss::PlayIdleAnim() {
    if (!Anim) return;
    if (_isAngry) Anim->PlayAngry();
    else Anim->PlayIdle();
}

std::vector<NodeIndex> EliteBoss::GetAttackRange() {
    if (!MonsterData) return {};
    if (const auto* range = ScriptableConfigManager::Instance().GetRangeConfig(MonsterData->AttackRangeName)) return *range;
    return {};
}

void EliteBoss::DropSource() {
    if (!MonsterData || !Slot || !_lvCtrl || !_lvCtrl->SourceDrop) return;
    uint32_t id = 0;
    if (CommonFunction::RandomDropSourceID(MonsterData->DropList, id)) _lvCtrl->SourceDrop->DropSource(Slot, id, 1);
}

void EliteBoss::CountHit(const StuffingBase* target) {
    EnemyRecord* r = Record();
    if (!r || !target) return;
    // A hit on the hero raises both counters, so heroHits is a part of hits, not an addition to
    // it.
    ++r->hits;
    if (target->StuffingType == ESlotType::Player) ++r->heroHits;
}

void EliteBoss::PlayAttackThen(std::function<void()> onHit, std::function<void()> onComplete) {
    PlayPieceAttack(*this, Life(), std::move(onHit), std::move(onComplete));
}

void EliteBoss::After(float seconds, std::function<void()> then) {
    // Being bound to this life is what lets callers capture a bare `this` in `then`.
    Scheduler::Instance().AddTimer(seconds, false, Extend::Event::Callback<>([then = std::move(then)] { then(); }).Under(Life()));
}

bool EliteBoss::SitOutInactiveFirstTurn() {
    if (_isFirstRoundActive) return false;
    // Set before finishing, so only one turn is skipped. On true the round is already finished,
    // and the caller must return without acting.
    _isFirstRoundActive = true;
    LogAct("sits out its first turn");
    FinishRound();
    return true;
}

void EliteBoss::FinishRoundAfterAnger() {
    After(kAngryWaitSeconds, [this] { FinishRound(); });
}

void EliteBoss::MoveAt(engine::Vector3 to, float speed, std::function<void()> then) {
    engine::Transform* t = Trans.Get();
    const engine::LifetimeRef life = Life();
    if (!t) {
        if (then) then();
        return;
    }
    const engine::Vector3 from = t->LocalPosition();
    // Only x and y count towards the length. From (0, 0) to (3, 4) is 5 units, which takes 0.5 s
    // at speed 10.
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Avoids a division by zero speed. Here, as without a transform, `then` runs before MoveAt
    // returns, so callers must be ready for that.
    if (distance <= 1e-5f || speed <= 0.0f) {
        t->SetLocalPosition(to);
        if (then) then();
        return;
    }
    _tweener = engine::Tween::LocalMove(*t, to, distance / speed).SetEase(engine::Ease::Linear).SetLink(life);
    _tweener.OnComplete([life, then = std::move(then)] {
        if (life.Alive() && then) then();
    });
}

bool EliteBoss::HeroCell(NodeIndex& cell) const {
    const PlayerUnit* hero = _lvCtrl ? _lvCtrl->Player : nullptr;
    // On false `cell` is left unchanged, so the result must be checked before using it.
    if (!hero || !hero->Slot || hero->IsReleased) return false;
    cell = hero->Slot->Index;
    return true;
}

bool EliteBoss::HurtWithSound(StuffingBase* from, int attack) {
    PlayUnitSound(SoundHurt());
    // The qualified name matters: a virtual call would land in an override that calls
    // HurtWithSound again, without end.
    return EliteBoss::BeAttack(from, attack);
}

void EliteBoss::DieWithSound(StuffingBase* from, const std::string& dieSound) {
    LevelControl* ctrl = _lvCtrl;  // the kill may release what holds the level
    LogAct("is killed");
    EliteBoss::BeKill(from);
    PlayUnitSound(dieSound);
    if (ctrl) ctrl->OnEnemyKill(this);
    // Released last, because the level is still handed this piece one line earlier.
    Release();
}

}  // namespace GameLogic
