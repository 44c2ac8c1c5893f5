#include "board/LevelReport.h"

#include "board/LevelControl.h"
#include "board/LevelManager.h"
#include "board/TurnScript.h"
#include "progress/PlayerData.h"

namespace GameLogic {

namespace {
// HasLevelState is asked before CurLevelState, so a machine without a state reads as "None"; a
// value outside the cases does too.
const char* LevelStateName(const LevelControl& ctrl) {
    if (!ctrl.HasLevelState()) return "None";
    switch (ctrl.CurLevelState()) {
        case ETrans_LvState::Empty: return "Empty";
        case ETrans_LvState::Start: return "Start";
        case ETrans_LvState::Play: return "Play";
        case ETrans_LvState::CollectSource: return "CollectSource";
        case ETrans_LvState::Success: return "Success";
        case ETrans_LvState::Failed: return "Failed";
    }
    return "None";
}
}  // namespace

void LevelTurnReport(nlohmann::json& level, const LevelControl& ctrl) {
    const std::string state = LevelStateName(ctrl);
    level["state"] = state;
    level["round"] = ctrl.RoundNum;
    level["roundState"] = TurnScript::RoundStateName(&ctrl);
    const PlayerData* data = PlayerData::Instance();
    level["hearts"] = data ? data->HP() : 0;
    const ::LevelData* layout = ctrl.LevelData.get();
    level["goal"] = {{"type", layout ? EnumName(layout->GoalType) : "?"},
                     {"count", ctrl.GoalCount()},
                     {"needed", layout ? layout->GoalCount : 0},
                     {"complete", ctrl.IsGoalComplete}};
    level["flags"] = static_cast<int>(ctrl.GoalCompleteState);
    level["flagsThisRun"] = static_cast<int>(ctrl.GoalCompleteStateThisTime);
    level["result"] = state == "Success" ? "success" : state == "Failed" ? "failed" : "running";
    level["revives"] = ctrl.ReviveCount;
    // Starting from an array makes an empty haul come out as [] and not null.
    nlohmann::json haul = nlohmann::json::array();
    for (const ResDrop& d : ctrl.CurPickSourceList()) haul.push_back({{"id", d.SourceID}, {"num", d.SourceNum}});
    level["haul"] = haul;
    level["chest"] = ctrl.CurPickChestID;
    const int played = LevelManager::Instance().CurLevelID;
    EGoalCompleteSign stored = EGoalCompleteSign::None;
    // Called for its second parameter, which receives the level's flags; the return value is not
    // used here.
    ctrl.IsLevelUnlock(played, stored);
    // The && stops the question about the next level once the last one is being played.
    level["stored"] = {{"currentLevel", ctrl.CurLevelID()},
                       {"levelFlags", static_cast<int>(stored)},
                       {"nextUnlocked", played < LevelControl::kLastLevel && ctrl.IsLevelUnlock(played + 1)}};
}

}  // namespace GameLogic
