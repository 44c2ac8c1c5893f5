#pragma once
// The running level's controller: the board (made once for the run), the level's random
// generator, the layout, the hero, the colours of random goblins and the level machine. One
// start: InitLevelData (the layout), then LevelStart (resets, the seeded generator, Start); the
// level's end: ExitLevel (the machine stops) and Clear.
#include <cstdint>
#include <memory>
#include <vector>

#include "board/BoardEnums.h"
#include "board/LevelData.h"
#include "board/SequenceFSM.h"
#include "framework/helpers/GameRandom.h"
#include "framework/storage/PrefsInt.h"

namespace engine {
class GameObject;
}

namespace GameLogic {

class ISourceDrop;
class LevelBoard;
class PlayerUnit;
class StuffingBase;

enum class ELevelMode : int32_t { Normal = 0 };

class LevelControl {
public:
    static constexpr int kFirstLevel = 1;

    // Makes the board over the board root object and binds its slots.
    explicit LevelControl(engine::GameObject* boardRoot);
    virtual ~LevelControl();
    LevelControl(const LevelControl&) = delete;
    LevelControl& operator=(const LevelControl&) = delete;

    std::unique_ptr<GameRandom> Random;                 // made at every level start
    std::unique_ptr<GameLogic::LevelBoard> LevelBoard;  // made once with the controller
    std::unique_ptr<::LevelData> LevelData;             // the running level's layout, or none
    PlayerUnit* Player = nullptr;                       // set by the board set-up; kept by the board
    std::unique_ptr<ISourceDrop> SourceDrop;            // the level's material drops, or none yet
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
    // A piece reports its kill (goblins only when the hero killed them). The goal accounting
    // comes with the level's turn flow; here nothing happens.
    virtual void OnEnemyKill(StuffingBase* unit);
    // The hero died (told before the stored hearts fall). The level's failure comes with the
    // level's turn flow; here nothing happens.
    virtual void OnPlayerDie();
    virtual void Clear();
    virtual void Update();

    // seed = _newRandomSeed * 1000000 + local hour * 10000 + level id, in 32-bit arithmetic.
    static int32_t Seed(int32_t newRandomSeed, int hour, int32_t levelId);
    SequenceFSM& FSM() { return _fSMSystem; }

protected:
    virtual void InitFSM() = 0;

    SequenceFSM _fSMSystem;
    int _newRandomSeed = 0;
    int _goalCount = 0;

private:
    mutable std::unique_ptr<Extend::PlayerPrefsValues::PrefsInt> _curLevelID;
};

}  // namespace GameLogic
