#pragma once
// The entry point to the levels for the rest of the game: start a level, tick it, leave it. Holds
// the one controller of the run, made over "/BoardRoot" at start-up.
#include <memory>
#include <string_view>
#include <vector>

#include "board/LevelControl.h"
#include "engine/core/Ref.h"
#include "framework/messaging/Callback.h"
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
    // Every level start (first start, next, restart), with the level's id, before its layout is
    // read and before anything of the level draws a random number (the run's seeds per level).
    std::vector<Extend::Event::Callback<int>> OnLevelStart;

    // The board camera (the scene's main camera's, taken again when gone).
    GameLogic::BoardCamera* BoardCamera();
    // Stores the level as current and enters "FightState".
    void SetLevelIDToStartLevel(ELevelMode mode, int id);
    LevelControl* SetCurLevelID(ELevelMode mode, int id);
    // The stored level's layout and start; false when the layout cannot be read (nothing starts).
    bool LevelStart();
    void Update();
    void ExitLevel();
    // Again from the start (clear: the level is left first); a first pass's move of the stored
    // level is undone.
    bool RestartLevel(bool clear);
    // The settlement screen's next: the stored level moves on unless the pass moved it already.
    bool ToNextLevel();
    // The analytics of a level start: the start of `startId` from `scene`, then the level
    // event of the level being played with `status` and whether it was passed before.
    void SendLevelStart(int startId, std::string_view scene, std::string_view status);
    virtual void Revive();
    int GetCurReviveCount() const;
    // Other modes than Normal log "逻辑分支未处理" and answer false, None or 0.
    bool IsLevelPass(ELevelMode mode, int id) const;
    bool IsLevelUnlock(ELevelMode mode, int id) const;
    EGoalCompleteSign GetLevelCompleteState(ELevelMode mode, int id) const;
    int GetCurLevelID(ELevelMode mode) const;


private:
    friend class Singleton<LevelManager>;
    LevelManager();
    ~LevelManager() override;

    std::unique_ptr<LvCtrl_Normal> _lvCtrlNormal;
    LevelControl* _current = nullptr;
    engine::Ref<GameLogic::BoardCamera> _boardCamera;
};

}  // namespace GameLogic
