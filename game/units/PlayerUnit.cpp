/*
 * Works through a queue of targets one at a time, with _startAttack as the gate that lets Update
 * take the next one. AttackEnemy closes the gate, raises _attackSerial and picks a routine by cell
 * type. The routine's hit callback deals the damage; its completion callback settles where the
 * hero stands and calls SetNextAttack, which opens the gate again. Callbacks carry the serial of
 * their attack, so they do nothing once the run is reset or another attack has begun. Damage taken
 * changes both CurHp and the stored hearts, and Revive reads the stored ones back.
 */
#include "units/PlayerUnit.h"

#include <algorithm>

#include "Config/Const.h"
#include "Config/CurveConfig.h"
#include "board/BoardCamera.h"
#include "board/ISourceDrop.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/SelectionLine.h"
#include "board/Slot.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/states/MDebug.h"
#include "progress/PlayerData.h"
#include "progress/TaskManager.h"
#include "units/UnitSound.h"
#include "units/anim/AnimComp_Player.h"

namespace GameLogic {

namespace {
BoardCamera* Camera() { return BoardCamera::Instance(); }
}  // namespace

void PlayerUnit::Init(engine::GameObject* gobj, LevelControl* lvCtrl) {
    StuffingType = ESlotType::Player;
    UnitColor = EUnitColor::Player;
    StuffingBase::Init(gobj, lvCtrl);
    IsSelectChangeScale = false;
    // Without player data the hero gets a single point, the same fallback Revive uses.
    MaxHp = CurHp = PlayerData::Instance() ? PlayerData::Instance()->HP() : 1;
    AttackIncrease = 0;
    MultiDropStone = MultiDropIce = MultiDropWood = 1;
    IsSkillEffecting = false;
    _attack = 0;
    _curveConfig = CurveConfig::Instance() ? static_cast<const CurveData&>(*CurveConfig::Instance()) : CurveData{};
    _timeScale = 1.0f;
    _attackDelay = 0.1f;
    _lastDir = {1.0f, 1.0f, 1.0f};
    ResetRun();
}

std::unique_ptr<AnimComp> PlayerUnit::NewAnimComp(engine::GameObject* gobj) { return std::make_unique<AnimComp_Player>(gobj, this, [this] { return CurHp; }); }

AnimComp_Player* PlayerUnit::PlayerAnim() const { return static_cast<AnimComp_Player*>(Anim.get()); }

// Shared by Init, Revive and OnRelease: no timer, queued target or reserved cell of an earlier run
// survives it, and the gate stays closed until StartAttack.
void PlayerUnit::ResetRun() {
    _scheduler.Clear();
    AttackQueue.clear();
    AttackIndexSet.clear();
    _taskKillDataList.clear();
    _startAttack = false;
    _attackCount = 0;
    _diamondDropped = false;
    ++_attackSerial;  // a callback of an attack still running acts no more
}

void PlayerUnit::EnterBoard(engine::Vector3 fromPos) {
    if (BoardCamera* camera = Camera()) camera->LongShake();
    PlayUnitSound(Const::Sound::door_into);
    if (_lvCtrl && _lvCtrl->LevelData)
        LevelPool::BurstDebris(LevelPool::ShowSingleEff(ESingleEffectTag::PlayerEnter, _lvCtrl->LevelData->Eff_PlayerEnter, fromPos), {0, 1});
    if (Anim) Anim->PlayOnce("enter_1", nullptr);
    engine::Transform* t = Trans.Get();
    // The hero must already have been pushed into a slot; without one the sound and clip play but
    // nothing moves.
    if (!t || !Slot) return;
    const engine::LifetimeRef life = Life();
    _tweener = engine::Tween::LocalMove(*t, Slot->Position, kEnterSeconds);
    _tweener.SetEase(engine::Ease::OutSine).SetLink(life).OnComplete([this, life] {
        if (!life.Alive() || !Anim) return;
        // Started by the arrival rather than by the end of "enter_1", so the length of the move
        // sets the pace.
        Anim->PlayOnce("enter_2", [this, life] {
            if (life.Alive() && Anim) Anim->PlayIdle();
        });
    });
}

void PlayerUnit::SetAttackQueue(const std::vector<GameLogic::Slot*>& path) {
    _taskKillDataList.clear();
    AttackIndexSet.clear();
    AttackQueue.clear();
    // Running total of the gains of the pieces passed so far, which is why it grows only after the
    // slot is queued. It may go negative; only the value used is raised to 0, and the bonus comes
    // on top. With gains 1, 1, -5 and a bonus of 2, four targets get 2, 3, 4 and max(0, -3) + 2 =
    // 2.
    int sum = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        GameLogic::Slot* slot = path[i];
        if (!slot) continue;
        AttackQueue.push_back({slot, std::max(0, sum) + AttackIncrease});
        AttackIndexSet.insert(slot->Index);
        sum += SelectionLine::CalculateAttackIncrease(slot->Stuffing);
        // Recorded now, while the pieces still stand in their cells; SetNextAttack hands the list
        // over after the last target.
        TaskKillData kill;
        if (CommonFunction::CreateTaskKillData(slot->SlotType, slot->Stuffing, kill)) _taskKillDataList.push_back(kill);
    }
}

void PlayerUnit::SetSelectEnemy(bool selectEnemy) {
    if (IsSkillEffecting) return;
    if (AnimComp_Player* anim = PlayerAnim()) anim->PlayReady(selectEnemy);
}

void PlayerUnit::StartRound() {
    StuffingBase::StartRound();
    if (AnimComp_Player* anim = PlayerAnim()) anim->ResetAttackAnimIndex();
    StartAttack();
}

void PlayerUnit::StartAttack() {
    // Keeps the length of the whole path, since the queue shrinks with each attack and the
    // speed-up rule needs the original count. With 0 targets the camera is left alone and the next
    // Update finishes the round.
    _attackCount = static_cast<int>(AttackQueue.size());
    if (_attackCount > 0)
        if (BoardCamera* camera = Camera()) camera->StartFollow(Trans.Get());
    _startAttack = true;
    _diamondDropped = false;
    // The hero's own cell is the place to return to if the first target is a boss that keeps its
    // cell.
    _lastAttackSlot = Slot;
    _animTime = 0.0f;
    _timeScale = _curveConfig.AttackAnimTimeScaleInit;
    _attackDelay = _curveConfig.AttackDelayInit;
}

void PlayerUnit::Update() {
    const engine::LifetimeRef life = Life();
    // Runs before the gate is read, so a timer that arms the run takes effect in the same frame. A
    // timer may also end the hero, hence the life check that follows.
    _scheduler.Update();
    if (!life.Alive() || !_startAttack) return;
    if (!AttackQueue.empty()) {
        AttackEnemy();
        return;
    }
    // Closed before FinishRound, so later frames do not finish the same round again.
    _startAttack = false;
    FinishRound();
}

// Goes through the hero's own scheduler, so ResetRun can drop every pending step at once.
void PlayerUnit::After(float seconds, std::function<void()> then) {
    const engine::LifetimeRef life = Life();
    _scheduler.AddTimer(seconds, false, Extend::Event::Callback<>([then = std::move(then)] { then(); }).Under(life));
}

// With serial 7 running, the first hit event stores 7 and returns true, and a second one finds 7
// stored and returns false. After attack 8 starts, a late event of 7 fails the first test.
bool PlayerUnit::TakeHit(int serial) {
    if (serial != _attackSerial || _hitSerial == serial) return false;
    _hitSerial = serial;
    return true;
}

void PlayerUnit::AttackEnemy() {
    // Copied, because pop_front destroys the element a reference would point to.
    const AttackSlotInfo info = AttackQueue.front();
    AttackQueue.pop_front();
    AttackEnemy(info);
}

void PlayerUnit::AttackEnemy(const AttackSlotInfo& info) {
    // From here on Update starts nothing until SetNextAttack opens the gate, so two attacks cannot
    // overlap.
    _startAttack = false;
    ++_attackSerial;
    GameLogic::Slot* target = info.Slot;
    if (!target) return;
    const engine::Vector3 targetPos = target->Position;
    if (engine::Transform* t = Trans.Get()) {
        t->SetLocalScale(CommonFunction::GetDirScale(_lastDir, t->LocalPosition(), targetPos));
        _lastDir = t->LocalScale();
    }
    ToHigherOrder(true);
    // The current target is already off the queue, so an empty queue means it is the last one.
    const bool isLastOne = AttackQueue.empty();
    switch (target->SlotType) {
        // A goblin takes 1 whatever the path attack is; the other kinds take the amount stored for
        // the target.
        case ESlotType::Goblin: AttackEnemyNormal(info, targetPos, isLastOne, ESlotType::Goblin, 1); break;
        case ESlotType::Boss: AttackBoss(info, targetPos, isLastOne); break;
        case ESlotType::Door: AttackDoor(info, targetPos, isLastOne); break;
        case ESlotType::Empty:
        case ESlotType::Source:
        case ESlotType::Trap:
        case ESlotType::Block:
        case ESlotType::Chest: AttackEnemyNormal(info, targetPos, isLastOne, target->SlotType, info.Attack); break;
        default:
            MDebug::LogError(std::string("攻击处理缺少对应类型：") + SlotTypeName(target->SlotType));
            // Nothing to strike: the cell is free again and the run goes on.
            AttackIndexSet.erase(target->Index);
            SetNextAttack(0.0f, isLastOne, false);
            break;
    }
    // Tests the length of the whole path, not what is left of it. The current clip has already
    // been given its time scale, so the faster one applies from the next attack, while a
    // completion callback that comes later reads the shortened delay. Starting at 1.0 with a step
    // of 0.1 and a cap of 1.15, clips would play at 1.0, 1.1, 1.15 and then stay there.
    if (_attackCount >= kSpeedUpTargets) {
        _timeScale = std::min(_timeScale + _curveConfig.AttackAnimTimeScaleInc, _curveConfig.AttackAnimTimeScaleMax);
        _attackDelay = std::max(_attackDelay - _curveConfig.AttackDelayDec, _curveConfig.AttackDelayMin);
    }
}

void PlayerUnit::ShowHit(engine::Vector3 targetPos) {
    const engine::Vector3 own = Trans ? Trans->LocalPosition() : engine::Vector3{};
    LevelPool::ShowHitEff(targetPos, {targetPos.x - own.x, targetPos.y - own.y});
}

void PlayerUnit::MoveTo(engine::Vector3 to, float duration, bool attackCurve) {
    engine::Transform* t = Trans.Get();
    if (!t) return;
    // Ends the move still under way, so two tweens do not pull the same position.
    _tweener.Kill(false);
    _tweener = engine::Tween::LocalMove(*t, to, duration);
    // A curve needs at least two keys to describe a motion; with fewer the move is linear.
    if (attackCurve && _curveConfig.PlayerAttackMove.Length() > 1) _tweener.SetEase(_curveConfig.PlayerAttackMove);
    else _tweener.SetEase(engine::Ease::Linear);
    _tweener.SetLink(Life());
}

void PlayerUnit::AttackEnemyNormal(const AttackSlotInfo& info, engine::Vector3 targetPos, bool isLastOne, ESlotType kind, int attack) {
    AnimComp_Player* anim = PlayerAnim();
    const engine::LifetimeRef life = Life();
    const int serial = _attackSerial;
    GameLogic::Slot* target = info.Slot;
    auto onHit = [this, life, serial, target, targetPos, isLastOne, kind, attack] {
        if (!life.Alive() || !TakeHit(serial)) return;
        if (BoardCamera* camera = Camera()) camera->ShortShake();
        ShowHit(targetPos);
        // The piece is looked up when the hit lands, not when the attack starts, since the cell's
        // content may have changed in between. An empty cell has nothing to damage but still gets
        // the effect and the diamond check.
        if (kind != ESlotType::Empty)
            if (StuffingBase* piece = target->Stuffing; piece && piece != this) piece->BeAttack(this, attack);
        // The blow may end the hero's life, so it is tested again before members are used.
        if (life.Alive()) DropDiamond(isLastOne, target);
    };
    auto onComplete = [this, life, serial, target, isLastOne] {
        if (!life.Alive() || serial != _attackSerial) return;
        StepInto(target);
        SetNextAttack(_attackDelay, isLastOne, false);
    };
    // The clip's length also becomes the length of the move, so the hero arrives as the clip ends.
    const float duration = anim ? anim->PlayAttackNormal(_timeScale, kind, onHit, onComplete) : 0.0f;
    _animTime = duration;
    if (duration <= 0.0f) {
        // No clip to play: the attack acts at once rather than leaving the round waiting.
        onHit();
        onComplete();
        return;
    }
    MoveTo(targetPos, duration, true);
}

void PlayerUnit::AttackBoss(const AttackSlotInfo& info, engine::Vector3 targetPos, bool isLastOne) {
    GameLogic::Slot* target = info.Slot;
    StuffingBase* boss = target->Stuffing;
    // Read before the first blow, because the boss may be gone when the combo completes. A missing
    // boss counts as replaceable, so the hero may try to step in.
    const bool canReplace = boss ? boss->IsCanReplace : true;
    const engine::LifetimeRef bossLife = boss ? boss->Life() : engine::LifetimeRef{};
    const engine::LifetimeRef life = Life();
    const int serial = _attackSerial;
    // Shared, so that every copy of the callback counts the same events.
    auto hitCount = std::make_shared<int>(0);
    const int attack = info.Attack;
    auto onHit = [this, life, serial, boss, bossLife, hitCount, target, targetPos, isLastOne, attack] {
        if (!life.Alive() || serial != _attackSerial) return;
        *hitCount += 1;
        ShowHit(targetPos);
        // A boss that died (or left) takes nothing more from the rest of the combo.
        if (!boss || !bossLife.Alive() || boss->IsDead) return;
        // In a combo of five events with attack 4, events 1 to 3 only play the hurt clip, then
        // events 4 and 5 deal 4 each while the boss lives. TakeHit is not used here, as it would
        // let just one event through.
        if (*hitCount <= kBossHurtOnlyEvents) {
            if (AnimComp* bossAnim = boss->Anim.get())
                bossAnim->PlayBeAttack([boss, bossLife] {
                    if (bossLife.Alive() && boss->Anim && !boss->IsDead) boss->Anim->PlayIdle();
                });
            return;
        }
        boss->BeAttack(this, attack);
        if (life.Alive()) DropDiamond(isLastOne, target);
    };
    auto onComplete = [this, life, serial, target, isLastOne, canReplace] {
        if (!life.Alive() || serial != _attackSerial) return;
        float delay = 0.0f;
        if (canReplace) {
            if (StepInto(target)) delay = _curveConfig.AttackDelayBoss;
            else delay = _attackDelay;
        } else {
            AttackIndexSet.erase(target->Index);
            // A boss that keeps its cell sends the hero back to the last cell reached. The
            // position is copied because _lastAttackSlot becomes the boss's cell right after,
            // while the move itself starts later.
            if (isLastOne && _lastAttackSlot) {
                const engine::Vector3 back = _lastAttackSlot->Position;
                After(_curveConfig.AttackCompleteDelay, [this, back] { MoveTo(back, kReturnSeconds, false); });
            }
            _lastAttackSlot = target;
        }
        SetNextAttack(delay, isLastOne, false);
    };
    AnimComp_Player* anim = PlayerAnim();
    _animTime = anim ? anim->PlayAttackBoss(_timeScale, ESlotType::Boss, onHit, onComplete) : 0.0f;
    if (_animTime <= 0.0f) {
        // No combo clip: the boss takes one blow at once.
        *hitCount = kBossHurtOnlyEvents;
        // The preset 3 becomes 4 inside onHit, which is past kBossHurtOnlyEvents, so the damage
        // branch runs.
        onHit();
        onComplete();
        return;
    }
    // The hero stays put for the first 1.23 s, then covers the distance in 0.1 s; the camera
    // shakes on arrival, about 1.33 s into the combo.
    After(kBossLungeDelay, [this, targetPos] {
        MoveTo(targetPos, kBossLungeSeconds, false);
        const engine::LifetimeRef life = Life();
        _tweener.OnComplete([life] {
            if (life.Alive())
                if (BoardCamera* camera = Camera()) camera->LongShake();
        });
    });
}

void PlayerUnit::AttackDoor(const AttackSlotInfo& info, engine::Vector3 targetPos, bool isLastOne) {
    _animTime = _curveConfig.AttackDoorMoveDuration;
    GameLogic::Slot* target = info.Slot;
    const engine::LifetimeRef life = Life();
    const int serial = _attackSerial;
    const int attack = info.Attack;
    // The strike waits for the camera to call back, or runs at once without a camera. The run may
    // be reset during that wait, so the serial is tested here as well as in the inner callbacks.
    auto then = [this, life, serial, target, targetPos, isLastOne, attack] {
        if (!life.Alive() || serial != _attackSerial) return;
        PlayUnitSound(Const::Sound::PlayerAttackDoorSoundName);
        auto onHit = [this, life, serial, target, targetPos, isLastOne, attack] {
            if (!life.Alive() || !TakeHit(serial)) return;
            ShowHit(targetPos);
            if (StuffingBase* door = target->Stuffing; door && door != this) door->BeAttack(this, attack);
            if (!life.Alive()) return;
            DropDiamond(isLastOne, target);
            if (BoardCamera* camera = Camera()) camera->LongShake();
        };
        auto onComplete = [this, life, serial, target, isLastOne] {
            if (!life.Alive() || serial != _attackSerial) return;
            if (BoardCamera* camera = Camera()) camera->StopLookDoor();
            StepInto(target);
            SetNextAttack(_curveConfig.AttackDelayBoss, isLastOne, true);
        };
        AnimComp_Player* anim = PlayerAnim();
        // The returned length only tells whether a clip plays; the move takes the configured door
        // duration.
        const float length = anim ? anim->PlayAttackDoor(_animTime, onHit, onComplete) : 0.0f;
        if (length <= 0.0f) {
            onHit();
            onComplete();
            return;
        }
        MoveTo(targetPos, _animTime, true);
    };
    Extend::Event::Callback<> callback = Extend::Event::Callback<>(std::move(then)).Under(life);
    if (BoardCamera* camera = Camera()) camera->StartLookDoor(std::move(callback));
    else callback();
}

bool PlayerUnit::StepInto(GameLogic::Slot* target) {
    // Comes first, so that no outcome leaves the cell reserved in KeepsCell.
    AttackIndexSet.erase(target->Index);
    if (target == Slot) return true;
    if (!target->HasStuffing() && target->SlotType == ESlotType::Empty) {
        // The old cell is left before the new one is taken, so the hero does not stand in two
        // cells.
        if (Slot) Slot->Pop();
        target->Push(this);
        _lastAttackSlot = target;
        return true;
    }
    // Something still stands there (a piece that survived, a drop that settled): back home.
    if (Slot) MoveTo(Slot->Position, kReturnSeconds, false);
    return false;
}

void PlayerUnit::DropDiamond(bool attackComplete, GameLogic::Slot* fromSlot) {
    // A boss combo can get here with several damaging events, so the flag lets only the first of
    // them drop the diamond.
    if (!attackComplete || _diamondDropped) return;
    _diamondDropped = true;
    if (_lvCtrl && _lvCtrl->SourceDrop) _lvCtrl->SourceDrop->CheckDropStepDiamond(fromSlot);
}

void PlayerUnit::SetNextAttack(float delay, bool complete, bool isDoor) {
    ToHigherOrder(false);
    if (complete) {
        // Reported once per run, after the last target, with the records made when the path was
        // queued.
        if (TaskManager* tasks = TaskManager::Instance()) tasks->TaskKillData(0, _taskKillDataList);
        if (BoardCamera* camera = Camera()) camera->StopFollow();
        if (!isDoor)
            After(_curveConfig.AttackCompleteDelay, [this] {
                if (engine::Transform* t = Trans.Get()) t->SetLocalScale({1.0f, 1.0f, 1.0f});
                _lastDir = {1.0f, 1.0f, 1.0f};
                if (AnimComp_Player* anim = PlayerAnim()) anim->PlayRetract(nullptr);
            });
        // After the last target the delay argument is not used. With a complete delay of 0.2 and a
        // retract delay of 0.3, the sword goes back at 0.2 s and the gate opens at 0.5 s; Update
        // then finds the queue empty and finishes the round. A door skips the retract but keeps
        // the same wait.
        After(_curveConfig.AttackCompleteDelay + _curveConfig.RetractDelayToNext, [this] { _startAttack = true; });
        return;
    }
    if (delay > 0.0f) After(delay, [this] { _startAttack = true; });
    else _startAttack = true;
}

bool PlayerUnit::BeAttack(StuffingBase* from, int attack) {
    if (IsDead) return true;
    const engine::LifetimeRef life = Life();
    const bool killed = StuffingBase::BeAttack(from, attack);
    // Uses no member of the hero, so it can run even if the blow has released it.
    if (PlayerData* data = PlayerData::Instance()) data->ChangeHP(-attack);
    // BeKill has already started the death clip, which the hurt clip would replace.
    if (killed) return true;
    if (!life.Alive()) return false;
    PlayUnitSound(Const::Sound::plyaer_hurt);
    if (Anim)
        Anim->PlayBeAttack([this, life] {
            if (life.Alive() && Anim && !IsDead) Anim->PlayIdle();
        });
    return false;
}

void PlayerUnit::BeKill(StuffingBase* from) {
    StuffingBase::BeKill(from);
    PlayUnitSound(Const::Sound::plyaer_die);
    if (Anim) Anim->PlayOnce(Const::AnimName::Dead, nullptr);
    // Told last, after the sound and the death clip have started, since the level's reaction may
    // change the hero's state.
    if (_lvCtrl) _lvCtrl->OnPlayerDie();
}

void PlayerUnit::Revive() {
    if (!IsDead) {
        MDebug::LogError("玩家未死亡，不能复活");
        return;
    }
    LevelPool::ShowEffect(Const::EffectName::PlayerRevive, Trans ? Trans->LocalPosition() : engine::Vector3{});
    PlayUnitSound(Const::Sound::PlayerRevive);
    IsDead = false;
    ResetRun();
    if (Slot) Slot->Push(this);
    // BeAttack has already lowered the stored hearts, so they must be refilled before Revive is
    // called; otherwise the hero comes back with whatever is left.
    CurHp = PlayerData::Instance() ? PlayerData::Instance()->HP() : 1;
    if (Anim) Anim->PlayIdle();
}

// Moves the stored hearts and CurHp by the same amount, as BeAttack does, to keep the two in step.
void PlayerUnit::RecoverHp(int hp) {
    if (PlayerData* data = PlayerData::Instance()) data->ChangeHP(hp);
    CurHp += hp;
    if (Anim) Anim->PlayIdle();
}

bool PlayerUnit::KeepsCell(NodeIndex index) const {
    if (AttackIndexSet.count(index) != 0) return true;
    // Holds the cell for Revive, which pushes the hero back into it.
    return IsDead && Slot && Slot->Index == index;
}

void PlayerUnit::OnRelease() {
    ResetRun();
    if (AnimComp_Player* anim = PlayerAnim()) anim->ClearAnim();
}

}  // namespace GameLogic
