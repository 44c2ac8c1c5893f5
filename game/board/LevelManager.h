#pragma once
// The entry point to the levels for the rest of the game: start a level, tick it, leave it. Holds
// the one controller of the run, made over "/BoardRoot" at start-up.
#include <memory>

#include "board/LevelControl.h"
#include "engine/core/Ref.h"
#include "framework/states/Singleton.h"

namespace GameLogic {

class BoardCamera;
class LvCtrl_Normal;

class LevelManager : public Singleton<LevelManager> {
public:
    // Makes the controller over the scene's "/BoardRoot".
    void Initialize() override;
    // The run's end: the controller and its board go.
    void Shutdown();

    LvCtrl_Normal* NormalControl() const { return _lvCtrlNormal.get(); }
    LevelControl* LvCtrl_Current() const { return _current; }
    int CurLevelID = 0;  // the level being played, copied from the stored current level at every start

    // The board camera (the scene's main camera's, taken again when gone).
    GameLogic::BoardCamera* BoardCamera();
    // Stores the level as current and enters "FightState".
    void SetLevelIDToStartLevel(ELevelMode mode, int id);
    LevelControl* SetCurLevelID(ELevelMode mode, int id);
    // The stored level's layout and start; false when the layout cannot be read (nothing starts).
    bool LevelStart();
    void Update();
    void ExitLevel();

    // The stored progress of a mode (LevelManagerProgress.cpp). Normal: the flags of level n are
    // the settings key "Normal_GoalCompleteSign_{n}"; a level is unlocked when it is level 1 or
    // its key exists, passed when unlocked with the Door flag. Other modes answer false / None / 0.
    static bool IsLevelUnlock(ELevelMode mode, int id);
    static bool IsLevelPass(ELevelMode mode, int id);
    static EGoalCompleteSign GetLevelCompleteState(ELevelMode mode, int id);
    // The stored current level ("Normal_CurLevelID", 1 when absent); 0 for other modes.
    static int GetCurLevelID(ELevelMode mode);

private:
    friend class Singleton<LevelManager>;
    LevelManager();
    ~LevelManager() override;

    std::unique_ptr<LvCtrl_Normal> _lvCtrlNormal;
    LevelControl* _current = nullptr;
    engine::Ref<GameLogic::BoardCamera> _boardCamera;
};

}  // namespace GameLogic
