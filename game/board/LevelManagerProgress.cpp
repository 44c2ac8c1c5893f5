// The level manager's read-only queries over the stored level progress.
#include <string>

#include "board/LevelManager.h"
#include "engine/system/Settings.h"
#include "framework/states/MDebug.h"

namespace GameLogic {

namespace {
// Level 12 gives "Normal_GoalCompleteSign_12". Unlock and completion share this key, so changing
// its text would cut players off from saved progress.
std::string SignKey(int id) { return "Normal_GoalCompleteSign_" + std::to_string(id); }
}  // namespace

bool LevelManager::IsLevelUnlock(ELevelMode mode, int id) {
    if (mode != ELevelMode::Normal) {
        MDebug::LogWarning("逻辑分支未处理");
        return false;
    }
    // The key's presence alone unlocks a level; a stored 0 means unlocked with no goal met. The
    // first level needs no key.
    return id == LevelControl::kFirstLevel || engine::Settings::HasKey(SignKey(id));
}

EGoalCompleteSign LevelManager::GetLevelCompleteState(ELevelMode mode, int id) {
    if (mode != ELevelMode::Normal || !IsLevelUnlock(mode, id)) return EGoalCompleteSign::None;
    // Only the low eight bits of the stored number survive the cast.
    return static_cast<EGoalCompleteSign>(static_cast<uint8_t>(engine::Settings::GetInt(SignKey(id), 0)));
}

bool LevelManager::IsLevelPass(ELevelMode mode, int id) {
    if (mode != ELevelMode::Normal) {
        MDebug::LogWarning("逻辑分支未处理");
        return false;
    }
    // Other goal bits may be set as well; only the door bit decides a pass.
    return (GetLevelCompleteState(mode, id) & EGoalCompleteSign::Door) == EGoalCompleteSign::Door;
}

int LevelManager::GetCurLevelID(ELevelMode mode) {
    if (mode != ELevelMode::Normal) return 0;
    return engine::Settings::GetInt("Normal_CurLevelID", LevelControl::kFirstLevel);
}

}  // namespace GameLogic
