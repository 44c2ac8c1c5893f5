#pragma once
// A boss that stands in the exit-door cell above the middle of the top row. The door cannot be
// used while it lives; its death show ends with the door broken open.
//
// Turn cycle (the kinds with a turn counter: the statue and the snowman): calm, counting turns ->
// angry (warning markers on the cells it will strike, 0.5 s, the round completes) -> attacking
// in its next turn (markers closed; the round completes when the kind's attack is done) -> calm.
// A hit by the hero makes a calm boss angry at the end of its next turn without counting.
//
// Everything a door boss starts (timers, moves, clip callbacks, projectiles) is owned by its life
// (`Life()`), which ends at Release, so nothing of a released boss runs afterwards.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "units/Boss.h"
#include "units/UnitInterfaces.h"

namespace engine {
class GameObject;
}

namespace GameLogic {

class DoorBoss : public Boss, public IAngryAttacker, public IDroppable {
public:
    static constexpr const char* kWarningEffect = "Eff_Warring";
    static constexpr float kAngryWaitSeconds = 0.5f;

    DoorBoss();

    // The boss initialisation (row, hp, custom fields, calm), then: no scale on selection, a line
    // breaker, never replaced, colour Last.
    void Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) override;
    using Boss::Init;
    bool IsDoorBoss() const override { return true; }
    // The hero may always strike a door boss.
    bool CanBeAttack(StuffingBase* from) override;
    // The points rule; a survivor plays its hurt show (PlayBeAttack).
    bool BeAttack(StuffingBase* from, int attack) override;
    // Drops, then the piece's kill.
    void BeKill(StuffingBase* from) override;
    void BeScare(StuffingBase* from, bool scare) override;

    // IAngryAttacker
    bool GetIsAngry() const override { return _isAngry; }
    void SetIsAngry(bool angry) override { _isAngry = angry; }
    void SetAngry(bool isAngry) override;
    void PlayIdleAnim() override;
    // The range shape named by the row's AttackRangeName (empty for an unknown name).
    std::vector<NodeIndex> GetAttackRange() override;
    // IDroppable: one unit of a material rolled from the row's drop list.
    void DropSource() override;

    // Reads the row's comma-separated custom fields; the base reads none.
    virtual void ParseCustomParam(const std::string& customParams);
    // The hurt sound, then the hurt clip followed by the idle.
    virtual void PlayBeAttack();

    // Calm: counts the turn and turns angry once the interval is reached (the 0.5-s timer ends
    // the round); angry: attacks. A hero's hit since the last turn skips the count.
    void StartRound() override;
    // After a hero's hit the boss turns angry at once; then the round is complete.
    void FinishRound() override;
    // The angry sound, angry, the warning markers; FinishRound 0.5 s later (the argument is not used).
    virtual void SetBossToAngry(float angryAnimDuration);
    // The kind's attack, started in the turn after its anger.
    virtual void StartAttack() {}

    void ShowAttackRange();
    void CloseAttackRange();
    // The cells of the next attack; the base only clears them.
    virtual void SetAttackRange();
    void PreinstantiateAttackRange(int maxCount);
    void ReleaseAttackRange();
    const std::vector<NodeIndex>& AttackRange() const { return _attackRange; }
    size_t ShownWarnings() const { return _attackRangeObj.size(); }

    // The first pose of "enter" (the board's appearance calls it).
    virtual void PlayInstantiate();
    // "enter" once, then idle; its length in seconds.
    virtual float PlayEnterBoard();
    void PlayAppear() override { PlayInstantiate(); }
    float PlayBoardEntrance() override { return PlayEnterBoard(); }

    // Markers back to their pool, the pool dropped, the object released.
    void OnRelease() override;

    int AttackInterval() const { return _attackInterval; }
    int AttackRoundCount() const { return _attackRoundCount; }
    bool IsAttackByPlayer() const { return _isAttackByPlayer; }
    const std::string& EnterSound() const { return _enterSound; }
    // Counts (and logs) one hit on `target` at `cell` dealt by this boss or what it launched.
    void CountHitOn(const StuffingBase* target, NodeIndex cell);
    // While the death show runs (set by the kinds; the release clears the level's flag then).
    bool IsShowingDeath() const { return _showingDeath; }

protected:
    // The custom fields of a row, read by position (1-based as the tables document them). A
    // field that is not a whole number reads 0; a missing one reads 0 (or empty) and logs one
    // error naming the monster.
    class CustomFields {
    public:
        CustomFields(const std::string& text, uint32_t monsterId);
        int Int(size_t field);
        std::string Text(size_t field);

    private:
        bool Present(size_t field);
        std::vector<std::string> fields_;
        uint32_t monsterId_ = 0;
        bool missingLogged_ = false;
    };

    // Plays `name` once and calls `then` at its end under this life; a clip the object lacks
    // calls `then` at once (a missing clip must not stall the turn).
    void PlayThen(const std::string& name, std::function<void()> then);
    // A one-shot timer of the global scheduler owned by this life.
    void After(float seconds, std::function<void()> then);
    // The hero's cell; false without a hero on the board.
    bool HeroCell(NodeIndex& cell) const;
    // Sets or clears the level's special-performance flag and remembers it for the release.
    void SetShowingDeath(bool showing);
    // The kind's death: die sound, the kill, hp 0 shown, the level told.
    void KillAsDoorBoss(StuffingBase* from);

    std::vector<NodeIndex> _attackRange;
    std::vector<engine::Ref<engine::GameObject>> _attackRangeObj;
    bool _isAngry = false;
    int _attackInterval = 0;
    int _attackRoundCount = 0;
    bool _isAttackByPlayer = false;
    std::string _enterSound;

private:
    bool _showingDeath = false;
    bool _warningPool = false;
};

// True when integer hp is below ceil(maxHp * tenths / 10), computed without rounding error.
bool BelowShare(int hp, int maxHp, int tenths);

}  // namespace GameLogic
