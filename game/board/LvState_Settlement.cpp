/*
 * Ends a level: each outcome reports its analytics on entry, counts down, then passes one result
 * to the settlement opener. Enter of the base arms the countdown, so both derived Enter methods
 * call it first. Update calls ShowSettlementUI when the time is up, and leaving the state goes
 * through ClearOnExit.
 */
#include "board/LvState_Settlement.h"

#include "board/LevelControl.h"
#include "board/LevelManager.h"
#include "board/SettlementOpener.h"
#include "engine/core/Time.h"
#include "framework/helpers/CommonFunction.h"
#include "progress/ProgressLinks.h"
#include "progress/TaskManager.h"

namespace GameLogic {

// The state objects are reused, so the countdown and the shown mark are set anew on each entry.
void LvState_Settlement::Enter() {
    _delayToSettlement = _delayToSettlementTime;
    _hasShow = false;
}

void LvState_Settlement::Update() {
    if (_hasShow) return;
    _delayToSettlement -= engine::Time::DeltaTime();
    if (_delayToSettlement > 0.0f) return;
    // Set before the opener runs, so an Update from within it cannot open a second settlement.
    _hasShow = true;
    ShowSettlementUI();
}

void LvState_Settlement::ClearOnExit() {
    if (_lvCont) _lvCont->Clear();
}

namespace {
// The level manager's id wins when it is above 0; otherwise the controller's current level is
// used, or 0 without a controller.
int PlayedLevel(LevelControl* ctrl) {
    const int id = LevelManager::Instance().CurLevelID;
    return id > 0 ? id : (ctrl ? ctrl->CurLevelID() : 0);
}
}  // namespace

void LvState_Success::Enter() {
    LvState_Settlement::Enter();
    const int id = PlayedLevel(_lvCont);
    ProgressLinks::LevelAnalytics("LevelFinish", id);
    // Passed before this run: the stored flags at the start held Door.
    const bool passedBefore = _lvCont && CommonFunction::JudgeGoalComplete(
                                             static_cast<EGoalCompleteSign>(static_cast<uint8_t>(_lvCont->GoalCompleteState) ^
                                                                            static_cast<uint8_t>(_lvCont->GoalCompleteStateThisTime)),
                                             EGoalCompleteSign::Door);
    ProgressLinks::LevelAnalytics("level_Analytics", id, "success", passedBefore);
    if (_lvCont) _lvCont->UnlockNextLv();
    if (TaskManager* tasks = TaskManager::Instance()) tasks->OnLevelPass(id);
}

void LvState_Success::ShowSettlementUI() {
    if (!_lvCont) return;
    SettlementResult result;
    result.success = true;
    result.levelId = PlayedLevel(_lvCont);
    // On the last level gameEnd is set and the two sub-goal events below are not sent.
    result.gameEnd = result.levelId >= LevelControl::kLastLevel;
    if (!result.gameEnd) {
        if (CommonFunction::JudgeGoalComplete(_lvCont->GoalCompleteStateThisTime, EGoalCompleteSign::Chest))
            ProgressLinks::LevelAnalytics("LevelGoal2", result.levelId);
        if (CommonFunction::JudgeGoalComplete(_lvCont->GoalCompleteStateThisTime, EGoalCompleteSign::Elite))
            ProgressLinks::LevelAnalytics("LevelGoal3", result.levelId);
    }
    // Every win hands its haul on, the last level's too.
    result.haul = _lvCont->CurPickSourceList();
    result.chestId = _lvCont->CurPickChestID;
    result.flagsBefore = static_cast<EGoalCompleteSign>(static_cast<uint8_t>(_lvCont->GoalCompleteState) ^
                                                        static_cast<uint8_t>(_lvCont->GoalCompleteStateThisTime));
    result.flagsThisTime = _lvCont->GoalCompleteStateThisTime;
    SettlementOpener::Open(result);
}

void LvState_Failed::Enter() {
    LvState_Settlement::Enter();
    if (!_lvCont) return;
    const int id = PlayedLevel(_lvCont);
    ProgressLinks::LevelAnalytics("LevelFailed", _lvCont->CurLevelID());
    ProgressLinks::LevelAnalytics("level_Analytics", id, "failed", _lvCont->IsLevelPass(id));
    // Cleared so that leaving Failed wipes the level unless a revive sets it again in the
    // meantime.
    _lvCont->IsRevive = false;
}

// Carries only the outcome and the level; the haul, chest and flags keep their defaults.
void LvState_Failed::ShowSettlementUI() {
    SettlementResult result;
    result.success = false;
    result.levelId = PlayedLevel(_lvCont);
    SettlementOpener::Open(result);
}

// A revive goes on with the same board and layout, so the level must survive the move from Failed
// to Play.
void LvState_Failed::ClearOnExit() {
    if (_lvCont && !_lvCont->IsRevive) _lvCont->Clear();
}

}  // namespace GameLogic
