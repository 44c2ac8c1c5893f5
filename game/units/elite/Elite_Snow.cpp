/*
 * Drives the charger: StartRound counts turns until TurnAngry fixes a straight line toward the
 * hero, and the next turn StartAttack runs along it. Step takes one offset off the front of
 * _attackRange per cell and is called again when the move ends, until the line is empty and
 * EndCharge finishes the round. The offsets count from _startAttackIndex, while _leftSlot follows
 * the last cell the charger held. After a miss EndCharge aims again, so charges follow turn after
 * turn until one hits the hero.
 */
#include "units/elite/Elite_Snow.h"

#include <algorithm>
#include <cstdlib>

#include "Config/Const.h"
#include "Config/MonsterData.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "framework/helpers/CommonFunction.h"
#include "units/PieceAttack.h"
#include "units/UnitSound.h"
#include "units/anim/AnimComp_EliteSnow.h"

namespace GameLogic {

namespace {
int Sign(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
}  // namespace

std::unique_ptr<AnimComp> Elite_Snow::NewAnimComp(engine::GameObject* gobj) { return std::make_unique<AnimComp_EliteSnow>(gobj); }

// The cast gives null for any other wrapper; StartAttack and EndCharge then go on without a clip.
AnimComp_EliteSnow* Elite_Snow::SnowAnim() const { return dynamic_cast<AnimComp_EliteSnow*>(Anim.get()); }

void Elite_Snow::ParseCustomParam(const std::string& customParams) {
    CustomFields fields(customParams, MonsterData ? MonsterData->ID : 0);
    _maxStep = fields.Int(1);
    _attackInterval = fields.Int(2);
    _attackDelay = fields.Int(3);
    _isFirstRoundActive = fields.Int(4) == 1;
}

void Elite_Snow::Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) {
    _attackRoundCount = 0;
    _attackRange.clear();
    _hasHitPlayer = false;
    _leftSlot = nullptr;
    EliteBoss::Init(gobj, lvCtrl, data);
    _attackRoundCount -= _attackDelay;
}

void Elite_Snow::StartRound() {
    EliteBoss::StartRound();
    // A first turn sat out returns before the counter, so the anger comes one turn later.
    if (SitOutInactiveFirstTurn()) return;
    if (_isAngry) {
        StartAttack();
        return;
    }
    ++_attackRoundCount;
    // With interval 3 and no delay the counts 1 and 2 give a wait and then the anger; the third
    // turn charges. Angry turns do not count.
    if (_attackRoundCount >= _attackInterval - 1) {
        TurnAngry();
        _attackRoundCount = 0;
        FinishRoundAfterAnger();
        return;
    }
    FinishRound();
}

void Elite_Snow::TurnAngry() {
    PlayUnitSound(SoundAngry());
    if (_isAngry)
        if (EnemyRecord* r = Record()) ++r->angers;  // angry again after a charge that missed
    SetAngry(true);
    _attackRange.clear();
    NodeIndex hero;
    // Without a hero the line stays empty but the anger stands: the next turn's charge ends at
    // once and, having hit nobody, aims again.
    if (!Slot || !HeroCell(hero)) {
        LogAct("turns angry (no hero to charge at)");
        return;
    }
    const NodeIndex d = hero - Slot->Index;  // x rows, y columns
    NodeIndex step;
    int length = 0;
    // An equal distance goes along the row. For d = {-1, 4} and a maximum of 3 the step is {0, 1}
    // and the line {0, 1}, {0, 2}, {0, 3}. The line follows one axis only, so a hero off that axis
    // is not reached.
    if (std::abs(d.y) >= std::abs(d.x)) {
        step = {0, Sign(d.y)};
        length = std::abs(d.y);
    } else {
        step = {Sign(d.x), 0};
        length = std::abs(d.x);
    }
    length = std::min(length, _maxStep);
    for (int i = 1; i <= length; ++i)
        if (CommonFunction::IsNodeIndexValid(Slot->Index + step * i)) _attackRange.push_back(step * i);
    LogAct("turns angry, charge of " + std::to_string(_attackRange.size()) + " cells");
}

void Elite_Snow::StartAttack() {
    PlayUnitSound(SoundAttack());
    LogAct("charges");
    _hasHitPlayer = false;
    // Kept for the whole charge, because the offsets count from this cell even after the charger
    // has moved on.
    _startAttackIndex = Slot ? Slot->Index : NodeIndex::Invalid;
    _leftSlot = Slot;
    // An empty line (no charge at all) is played toward None and ends at once.
    const EDirection direction = _attackRange.empty() ? EDirection::None : CommonFunction::GetDirectionByOffset(_attackRange.front());
    const std::string start = std::string("attack_1_") + AnimComp_EliteSnow::DirectionLetter(direction);
    AnimComp_EliteSnow* anim = SnowAnim();
    if (!anim || !PieceHasClip(*this, start.c_str())) {
        Step();
        return;
    }
    const engine::LifetimeRef life = Life();
    anim->PlayAttack(direction, [this, life] {
        if (life.Alive()) Step();
    });
}

void Elite_Snow::Step() {
    if (IsReleased) return;
    LevelBoard* board = _lvCtrl ? _lvCtrl->LevelBoard.get() : nullptr;
    if (_attackRange.empty() || !board) {
        EndCharge();
        return;
    }
    GameLogic::Slot* target = board->GetSlot(_startAttackIndex + _attackRange.front());
    _attackRange.erase(_attackRange.begin());
    if (!target) {
        _attackRange.clear();
        EndCharge();
        return;
    }
    if (Slot && Slot->Stuffing == this) Slot->Pop();
    const engine::LifetimeRef life = Life();
    MoveAt(target->Position, _speed, [this, life, target] {
        if (StuffingBase* piece = target->Stuffing) {
            // Noted before the hit, since the hit may end the level and return early.
            if (piece->StuffingType == ESlotType::Player) _hasHitPlayer = true;
            LevelPool::ShowHitEff(target->Position, {});
            CountHit(piece);
            piece->BeAttack(this, 1);
            if (!life.Alive() || IsReleased) return;  // the hit ended the level
        }
        // The slot is read again after the hit: a piece that died has left it free to enter, while
        // a survivor, or a cell closed to elites, sends the charger back. If the very first cell
        // is blocked, it returns to where it started.
        if (!target->Stuffing && target->CanEliteMoveIn()) {
            target->Push(this);
            _leftSlot = target;
            if (EnemyRecord* r = Record()) ++r->moves;
            Step();
            return;
        }
        // Blocked: back into the last free cell it reached.
        _attackRange.clear();
        GameLogic::Slot* back = _leftSlot;
        MoveAt(back ? back->Position : target->Position, _speed, [this, back] {
            if (back && !back->Stuffing) back->Push(this);
            // The line is empty by now, so this call goes straight to EndCharge.
            Step();
        });
    });
}

void Elite_Snow::EndCharge() {
    if (Slot && !Slot->Stuffing && _leftSlot == Slot) Slot->Push(this);
    if (EnemyRecord* r = Record()) ++r->attacks;
    const engine::LifetimeRef life = Life();
    // Run by the end of the "attack_3" clip, or directly when there is no such clip, so the round
    // finishes either way.
    auto done = [this, life] {
        if (!life.Alive()) return;
        FinishRound();
        if (_hasHitPlayer) {
            SetAngry(false);
            LogAct("calms down after hitting the hero");
        } else {
            TurnAngry();
        }
    };
    if (AnimComp_EliteSnow* anim = SnowAnim(); anim && PieceHasClip(*this, "attack_3")) anim->PlayAttackComplete(std::move(done));
    else done();
}

bool Elite_Snow::BeAttack(StuffingBase* from, int attack) { return HurtWithSound(from, attack); }

void Elite_Snow::BeKill(StuffingBase* from) { DieWithSound(from, Const::Sound::goblin_die); }

}  // namespace GameLogic
