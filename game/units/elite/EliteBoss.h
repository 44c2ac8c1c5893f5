#pragma once
// What the three board elites (the walker, the spitter and the charger) share on top of `Boss`:
// anger, the hurt and kill rules, the drop roll, the custom fields of their monster row, and the
// small helpers of their turns. An elite stands in an ordinary cell and takes a turn in every
// enemy phase; its kill is reported to the level.
//
// Everything an elite starts (timers of the global scheduler, moves, clip callbacks, spits) is
// owned by its life (`Life()`), which ends at Release, so nothing of a released elite runs
// afterwards.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/NodeIndex.h"
#include "units/Boss.h"
#include "units/UnitInterfaces.h"

namespace GameLogic {

class EliteBoss : public Boss, public IAngryAttacker, public IDroppable {
public:
    static constexpr float kAngryWaitSeconds = 0.5f;

    EliteBoss();

    // The boss set-up, the row's custom fields (ParseCustomParam), calm.
    void Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) override;
    using Boss::Init;
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject* gobj) override;
    // The points rule; a survivor plays its hurt clip and then its idle, except while its own turn
    // runs: a hit then (a falling material landing on it mid-charge) would cut short the clip whose
    // end ends the turn, and the enemy phase would wait for ever.
    bool BeAttack(StuffingBase* from, int attack) override;
    // The drop roll, then the piece's kill (kill event, slot emptied).
    void BeKill(StuffingBase* from) override;
    void BeScare(StuffingBase* from, bool scare) override;
    // Counts the turn in the run report, then the base (round not complete).
    void StartRound() override;

    // IAngryAttacker
    bool GetIsAngry() const override { return _isAngry; }
    void SetIsAngry(bool angry) override { _isAngry = angry; }
    // Stores the flag (a calm -> angry change is counted) and plays the matching idle.
    void SetAngry(bool isAngry) override;
    void PlayIdleAnim() override;
    // The range shape named by the row's AttackRangeName (empty for an unknown name).
    std::vector<NodeIndex> GetAttackRange() override;
    // IDroppable: one unit of a material rolled from the row's drop list.
    void DropSource() override;

    // Reads the row's custom fields; the base reads none.
    virtual void ParseCustomParam(const std::string& customParams) { (void)customParams; }

    // Counts a hit dealt by this elite or what it launched (the hero's among them).
    void CountHit(const StuffingBase* target);

protected:
    // The custom fields of a row, by position from 1. A field that is not a whole number reads 0;
    // a missing one reads 0 and logs one error naming the monster.
    class CustomFields {
    public:
        CustomFields(const std::string& text, uint32_t monsterId);
        int Int(size_t field);

    private:
        std::vector<std::string> fields_;
        uint32_t monsterId_ = 0;
        bool missingLogged_ = false;
    };

    // The row's sound names ("" without a row).
    std::string SoundAngry() const;
    std::string SoundAttack() const;
    // The elites' own hurt and death around the base rule: the row's hurt sound, then the hit; the
    // act logged, the base kill, `dieSound`, the level told, the piece released.
    bool HurtWithSound(StuffingBase* from, int attack);
    void DieWithSound(StuffingBase* from, const std::string& dieSound);
    std::string SoundHurt() const;
    std::string SoundDie() const;
    // Plays the attack clip: onHit at its "attack" event, onComplete at its end, both under this
    // life. Without the clip (or any animation) both run at once, so a turn never waits for ever.
    void PlayAttackThen(std::function<void()> onHit, std::function<void()> onComplete);
    // A one-shot timer of the global scheduler (game time) owned by this life.
    void After(float seconds, std::function<void()> then);
    // FinishRound after the anger wait (0.5 s).
    void FinishRoundAfterAnger();
    // An elite whose row starts it inactive sits out its first turn: logged and finished, and the
    // turns after it act. True when this turn was the one sat out.
    bool SitOutInactiveFirstTurn();
    // Moves the piece object to `to` (local position) at `speed` units per second, linear, under
    // this life; `then` at the end (at once for a zero distance).
    void MoveAt(engine::Vector3 to, float speed, std::function<void()> then);
    // The hero's cell; false without a hero on the board.
    bool HeroCell(NodeIndex& cell) const;

    bool _isAngry = false;
    bool _isFirstRoundActive = true;  // false: the next turn is sat out (the row's custom field)
    bool _turnStarted = false;  // a turn has started since Init (IsRoundComplete says whether it runs)
};

}  // namespace GameLogic
