#pragma once
// The hero's piece: its set-up on the hero object, the walk onto the board, and the attack run of
// the drawn path with its pacing, the hits it takes, its death and revive.
//
// The run: SetAttackQueue (the player taps fight) -> StartRound (the attack state begins) ->
// Update every frame until IsRoundComplete. Run states: armed (the next Update starts the next
// attack) -> attacking (animation and move; not armed) -> armed again by SetNextAttack -> ... ->
// after the last target the sword is drawn back, then armed with an empty queue -> FinishRound.
//
// Timing lives in a private Scheduler that only advances in Update. Every timer, tween and clip
// callback of the run belongs to the hero's life (`Life()`), so none runs after its release.
//
// Each normal or door attack acts on its target once, whatever number of attack events its clip
// carries; a boss's combo stops dealing damage once the boss is dead. The step diamond of the path
// drops once per run. A target's cell stays reserved (AttackIndexSet) until its attack completes,
// and the hero steps into it only when it is empty; otherwise it goes back to its own cell.
#include <deque>
#include <unordered_set>
#include <vector>

#include "Config/CurveData.h"
#include "engine/math/Vector.h"
#include "framework/messaging/Scheduler.h"
#include "progress/TaskKillData.h"
#include "units/StuffingBase.h"

namespace GameLogic {

class AnimComp_Player;

class PlayerUnit : public StuffingBase {
public:
    static constexpr float kEnterSeconds = 0.3f;
    static constexpr int kSpeedUpTargets = 6;      // paths this long speed up after each attack
    static constexpr int kBossHurtOnlyEvents = 3;  // the combo's first events only hurt the boss
    static constexpr float kBossLungeDelay = 1.23f;
    static constexpr float kBossLungeSeconds = 0.1f;
    static constexpr float kReturnSeconds = 0.3f;  // back to the own cell (door boss, taken cell)

    // One target of the run: its cell and the damage the path showed for it.
    struct AttackSlotInfo {
        GameLogic::Slot* Slot = nullptr;
        int Attack = 0;
    };

    std::deque<AttackSlotInfo> AttackQueue;
    std::unordered_set<NodeIndex> AttackIndexSet;  // cells of targets whose attack is not complete
    int AttackIncrease = 0;
    int MultiDropStone = 1;
    int MultiDropIce = 1;
    int MultiDropWood = 1;
    bool IsSkillEffecting = false;

    // Path attack plus the buffs' bonus.
    int Attack() const { return _attack + AttackIncrease; }
    void SetAttack(int attack) { _attack = attack; }

    // Kind Player, colour Player, not enlarged on the path, points = the stored hearts.
    void Init(engine::GameObject* gobj, LevelControl* lvCtrl) override;
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject* gobj) override;
    // Walks in from fromPos to the slot it was pushed into: the entry effect, "enter_1", a 0.3-s
    // move, then "enter_2" and the idle. Everything it starts belongs to this life.
    void EnterBoard(engine::Vector3 fromPos);

    // The drawn path, the hero's own slot first: each later slot is queued with the attack the
    // path showed for it (the gains of the pieces before it plus the bonus), its cell reserved,
    // and the run's daily-task records made.
    void SetAttackQueue(const std::vector<GameLogic::Slot*>& path);
    // The ready pose while the path holds a target (not during a skill).
    void SetSelectEnemy(bool selectEnemy);
    void StartRound() override;
    // Arms the run as StartRound does.
    void StartAttack();
    void Update() override;

    // A hit: the points and the stored hearts fall by `attack`; at 0 the hero dies (the level
    // learns of it before the stored hearts change). A dead hero ignores hits (reported killed).
    bool BeAttack(StuffingBase* from, int attack) override;
    void BeKill(StuffingBase* from) override;
    // Back from the dead into its own cell with the stored hearts (logged and ignored alive).
    // What was left of a run is dropped: the round goes on at the refill.
    void Revive();
    void RecoverHp(int hp);
    // A cell nothing may land in: a queued target's cell, or the dead hero's own cell.
    bool KeepsCell(NodeIndex index) const;

    // The hero's scene object is the player manager's; the timers and the clip state are cleared.
    void OnRelease() override;

    float TimeScale() const { return _timeScale; }
    float AttackDelay() const { return _attackDelay; }
    int AttackCount() const { return _attackCount; }
    const std::vector<TaskKillData>& TaskKills() const { return _taskKillDataList; }

private:
    AnimComp_Player* PlayerAnim() const;
    void ResetRun();
    void AttackEnemy();
    void AttackEnemy(const AttackSlotInfo& info);
    void AttackEnemyNormal(const AttackSlotInfo& info, engine::Vector3 targetPos, bool isLastOne, ESlotType kind, int attack);
    void AttackBoss(const AttackSlotInfo& info, engine::Vector3 targetPos, bool isLastOne);
    void AttackDoor(const AttackSlotInfo& info, engine::Vector3 targetPos, bool isLastOne);
    void SetNextAttack(float delay, bool complete, bool isDoor);
    void DropDiamond(bool attackComplete, GameLogic::Slot* fromSlot);
    // The attack on `target` is complete: its cell is free again; the hero steps in when the cell
    // is empty (true), else goes back to its own cell.
    bool StepInto(GameLogic::Slot* target);
    void ShowHit(engine::Vector3 targetPos);
    // The lunge to `to` over `duration` on the attack curve (linear without one).
    void MoveTo(engine::Vector3 to, float duration, bool attackCurve);
    void After(float seconds, std::function<void()> then);
    // Marks the running attack's hit as done; false when it was already done or the attack is gone.
    bool TakeHit(int serial);

    int _attack = 0;
    bool _startAttack = false;
    GameLogic::Slot* _lastAttackSlot = nullptr;
    float _animTime = 0.0f;
    CurveData _curveConfig;
    int _attackCount = 0;
    Scheduler _scheduler;
    std::vector<TaskKillData> _taskKillDataList;
    float _timeScale = 1.0f;
    float _attackDelay = 0.1f;
    engine::Vector3 _lastDir{1.0f, 1.0f, 1.0f};
    int _attackSerial = 0;  // the running attack
    int _hitSerial = 0;     // the last attack whose hit acted
    bool _diamondDropped = false;
};

}  // namespace GameLogic
