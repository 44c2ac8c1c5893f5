/*
 * Runs the spitter's turns as a cycle: waiting turns are counted, one turn is spent turning angry,
 * and the next one plays the attack clip and launches a SnakeSpit. StartRound picks the step from
 * _isAngry and _attackRoundCount, and its paths finish the round either directly or through a
 * callback. An attack turn is closed by the spit's OnComplete, or by StartAttack itself when no
 * spit was launched. ParseCustomParam has to have run before the last line of Init, which takes
 * the delay off the counter.
 */
#include "units/elite/Elite_2.h"

#include "Config/MonsterData.h"
#include "board/BoardRoot.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/states/MDebug.h"
#include "resources/ABSourcePath.h"
#include "units/UnitSound.h"
#include "units/elite/SnakeSpit.h"

namespace GameLogic {

namespace {
engine::GameObject* PieceRoot(LevelControl* ctrl) {
    LevelBoard* board = ctrl ? ctrl->LevelBoard.get() : nullptr;
    BoardRoot* root = board ? board->BoardRoot.Get() : nullptr;
    return root && root->StuffingTrans ? root->StuffingTrans->GetGameObject() : nullptr;
}

NodeIndex StepOf(EDirection direction) {
    switch (direction) {
        case EDirection::Left: return {0, -1};
        case EDirection::Right: return {0, 1};
        case EDirection::Up: return {1, 0};
        case EDirection::Down: return {-1, 0};
        case EDirection::None: break;
    }
    return {0, 0};
}
}  // namespace

void Elite_2::ParseCustomParam(const std::string& customParams) {
    CustomFields fields(customParams, MonsterData ? MonsterData->ID : 0);
    const int direction = fields.Int(1);
    // A number outside 0 to 4, such as 7, becomes None: the range then stays empty, so the elite
    // still turns angry and attacks, but its spit completes at once.
    _direction = direction >= 0 && direction <= 4 ? static_cast<EDirection>(direction) : EDirection::None;
    _attackInterval = fields.Int(2);
    _attackDelay = fields.Int(3);
}

void Elite_2::Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) {
    _attackRange.clear();
    _rangeBuilt = false;
    _attackRoundCount = 0;
    EliteBoss::Init(gobj, lvCtrl, data);
    _attackRoundCount -= _attackDelay;
}

std::vector<NodeIndex> Elite_2::GetAttackRange() {
    // Without a slot the range is not marked as built, so a later call can still build it.
    if (_rangeBuilt || !Slot) return _attackRange;
    _rangeBuilt = true;
    const NodeIndex step = StepOf(_direction);
    // A zero step would keep the loop below on the elite's own cell for ever.
    if (step == NodeIndex{0, 0}) return _attackRange;
    for (NodeIndex cell = Slot->Index + step; CommonFunction::IsNodeIndexValid(cell); cell = cell + step) _attackRange.push_back(cell - Slot->Index);
    return _attackRange;
}

void Elite_2::StartRound() {
    EliteBoss::StartRound();
    if (_isAngry) {
        StartAttack();
        return;
    }
    GetAttackRange();
    ++_attackRoundCount;
    // With interval 3 and delay 0 the count goes to 1 (waits), then 2 (turns angry), and the third
    // turn spits. A delay of 1 starts the count at -1, which puts both one turn later.
    if (_attackRoundCount < _attackInterval - 1) {
        FinishRound();
        return;
    }
    PlayUnitSound(SoundAngry());
    SetAngry(true);
    LogAct("turns angry");
    _attackRoundCount = 0;
    FinishRoundAfterAnger();
}

void Elite_2::StartAttack() {
    PlayUnitSound(SoundAttack());
    LogAct("spits");
    _spitLaunched = false;
    PlayAttackThen(
        [this] {
            // Set before anything can fail, so that the clip's end does not finish a round the
            // error path below has already finished.
            _spitLaunched = true;
            if (EnemyRecord* r = Record()) ++r->attacks;
            engine::GameObject* obj = LevelPool::Instance(ABSourcePath::GetMonsterPath(kSpitTemplate), PieceRoot(_lvCtrl), EAllocType::Temp);
            SnakeSpit* spit = obj ? obj->GetComponent<SnakeSpit>() : nullptr;
            if (!spit) {
                MDebug::LogError(std::string("Elite_2: \"") + kSpitTemplate + "\" could not be made; the turn ends without a spit");
                if (obj) LevelPool::ReleaseObject(obj, false);
                FinishRound();
                return;
            }
            _spit = spit;
            const engine::LifetimeRef life = Life();
            // Assigned before Init, because an empty range completes the spit inside that call.
            // The life check covers a spit that outlasts this elite.
            spit->OnComplete = [this, life] {
                if (!life.Alive()) return;
                // The spit is done with this snake: it goes back to the pool on its own, where
                // another snake may take it, so this one must not release it later.
                _spit.Reset();
                FinishRound();
            };
            spit->Init(this, _lvCtrl, Slot ? Slot->Index : NodeIndex::Invalid, _direction, GetAttackRange());
        },
        [this] {
            SetAngry(false);
            // A clip that never reached its "attack" event launched nothing: the turn still ends.
            if (!_spitLaunched) {
                MDebug::LogWarning("Elite_2: the attack clip ended without its \"attack\" event; no spit");
                FinishRound();
            }
        });
}

bool Elite_2::BeAttack(StuffingBase* from, int attack) { return HurtWithSound(from, attack); }

void Elite_2::BeKill(StuffingBase* from) { DieWithSound(from, SoundDie()); }

void Elite_2::OnRelease() {
    if (SnakeSpit* spit = _spit.Get()) spit->Release();
    _spit.Reset();
    EliteBoss::OnRelease();
}

}  // namespace GameLogic
