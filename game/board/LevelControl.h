#pragma once
// The running level's controller: the board (made once for the run), the level's random
// generator, the layout, the hero, the colours of random goblins and the level machine. One
// start: InitLevelData (the layout), then LevelStart (resets, the seeded generator, Start); the
// level's end: ExitLevel (the machine stops) and Clear.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Config/ConfigRecords.h"
#include "board/BoardEnums.h"
#include "board/LevelData.h"
#include "board/SequenceFSM.h"
#include "framework/helpers/GameRandom.h"
#include "engine/core/Ref.h"
#include "framework/messaging/Callback.h"
#include "framework/storage/PrefsInt.h"

namespace engine {
class GameObject;
}

namespace GameLogic {

class ISourceDrop;
class LevelBoard;
class SourceDropHandler;
class PlayerUnit;
class StuffingBase;

enum class ELevelMode : int32_t { Normal = 0 };
const char* LevelModeName(ELevelMode mode);

class LevelControl {
public:
    static constexpr int kFirstLevel = 1;

    // Makes the board over the board root object and binds its slots.
    explicit LevelControl(engine::GameObject* boardRoot);
    virtual ~LevelControl();
    LevelControl(const LevelControl&) = delete;
    LevelControl& operator=(const LevelControl&) = delete;

    static constexpr int kLastLevel = 90;
    static constexpr int kRestartLevelAfterLast = 3;  // where "next" goes after the last level

    // Raised at the start of every player round.
    std::vector<Extend::Event::Callback<>> OnNewRound;
    // A veto on the player's attack (the tutorial adds one); a judge whose owner is gone is
    // skipped. Every judge must agree.
    struct FightJudge {
        engine::LifetimeRef owner;  // none: always asked
        std::function<bool()> judge;
    };
    std::vector<FightJudge> ExtraFightJudger;

    std::unique_ptr<GameRandom> Random;                 // made at every level start
    std::unique_ptr<GameLogic::LevelBoard> LevelBoard;  // made once with the controller
    std::unique_ptr<::LevelData> LevelData;             // the running level's layout, or none
    PlayerUnit* Player = nullptr;                       // set by the board set-up; kept by the board
    std::unique_ptr<ISourceDrop> SourceDrop;            // the level's material drops (the run's handler)
    int RoundNum = 0;
    int SuccessRoundNum = 0;
    bool IsGoalComplete = false;
    bool IsLevelComplete = false;
    int ReviveCount = 0;
    bool IsRevive = false;
    std::vector<DynamicBossData> CurDynamicBossList;
    ELevelMode LevelMode = ELevelMode::Normal;
    std::vector<EUnitColor> AvailableColors;
    int32_t LastSeed = 0;  // the seed of the running level's generator
    // Set by bosses while they play a special performance; the attack state waits on it.
    bool IsShowingSpecialPerformance = false;
    EGoalCompleteSign GoalCompleteState = EGoalCompleteSign::None;          // stored at start plus gained
    EGoalCompleteSign GoalCompleteStateThisTime = EGoalCompleteSign::None;  // gained, not stored before
    uint32_t CurPickChestID = 0;
    // The run's haul went to the player's data already (the end-of-game screen adds it once per
    // win); cleared at every start.
    bool HaulAdded = false;

    // The stored current level (key "Normal_CurLevelID", 1 when absent).
    int CurLevelID() const;
    void SetCurLevelID(int id);

    // The stored current level's layout; false (logged with the level and the field) when it
    // cannot be loaded or read, and then no level starts.
    virtual bool InitLevelData() = 0;
    // Keeps the layout and takes its colours; the seed counter starts again.
    void InitLevelData(std::unique_ptr<::LevelData> layout);
    virtual void LevelStart();
    virtual void ExitLevel();
    // A piece reports its kill (goblins only when the hero killed them); the base does nothing.
    virtual void OnEnemyKill(StuffingBase* unit);
    // After the hero's run: the door step, then the goal count; true once the goal is met.
    virtual bool CheckGoalComplete();
    // The hero died: only in Play (else a warning), then Failed.
    virtual void OnPlayerDie();
    // The level ends after the current attack: CollectSource.
    virtual void OnLevelComplete();
    // Counts the revive and marks the next Play as resumed; only in Failed (else a warning and
    // false).
    virtual bool Revive();
    // On entering Success: the level's flags stored, the next level unlocked on a first pass.
    virtual void UnlockNextLv();
    virtual void Clear();
    virtual void Update();
    // The stored current level moves on ("next" on the settlement screen).
    virtual void SetToNextLvID();
    // The settings key of a level's goal flags.
    virtual std::string GetCompleteSignKey(int lvid) const;

    // Level 1, or a level whose flag key exists; flags = its stored flags (None when locked).
    bool IsLevelUnlock(int lvid, EGoalCompleteSign& flags) const;
    bool IsLevelUnlock(int lvid) const;
    // Unlocked and its flags hold Door.
    bool IsLevelPass(int lvid) const;
    // Adds the flags to this run's flags when any of them is new.
    void SetGoalComplete(int lvid, EGoalCompleteSign sign);
    // RoundNum + 1, then OnNewRound.
    void OnPlayerRoundStart();
    // After the hero's attack: the level's end when it is complete.
    void OnPlayerAttackFinish();
    // True when every attached judge agrees (each asked over a snapshot of the list).
    bool JudgePlayerAttack();
    std::vector<ResDrop> CurPickSourceList() const;
    int GoalCount() const { return _goalCount; }
    // The level machine's current state key (Empty when none is current; see HasLevelState).
    ETrans_LvState CurLevelState() const;
    bool HasLevelState() const { return _fSMSystem.CurState != nullptr; }

    // The local hour of the engine's wall clock (the seed's hour).
    static int LocalHour();
    // seed = _newRandomSeed * 1000000 + local hour * 10000 + level id, in 32-bit arithmetic.
    static int32_t Seed(int32_t newRandomSeed, int hour, int32_t levelId);
    SequenceFSM& FSM() { return _fSMSystem; }
    // The run's drop handler; none when SourceDrop was replaced by another kind.
    SourceDropHandler* DropHandler() const;

protected:
    virtual void InitFSM() = 0;

    SequenceFSM _fSMSystem;
    int _newRandomSeed = 0;
    int _goalCount = 0;

private:
    mutable std::unique_ptr<Extend::PlayerPrefsValues::PrefsInt> _curLevelID;
};

}  // namespace GameLogic
