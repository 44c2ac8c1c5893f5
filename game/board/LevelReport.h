#pragma once
// The running level's turn in the run report's "level" member: "state" (the level machine's
// state, "None" when none), "round", "roundState", "hearts" (stored), "goal" {"type", "count",
// "needed", "complete"}, "flags", "flagsThisRun", "result" ("running", "success" from Success on,
// "failed" in Failed), "revives", "haul" [{"id", "num"}], "chest", "stored" {"currentLevel",
// "levelFlags", "nextUnlocked"}.
#include <nlohmann/json.hpp>

namespace GameLogic {

class LevelControl;

void LevelTurnReport(nlohmann::json& level, const LevelControl& ctrl);

}  // namespace GameLogic
