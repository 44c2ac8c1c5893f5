#pragma once
// Where a finished level's result goes: the results screens install their opener when they are
// built; until then a stand-in keeps the haul of a win (PlayerData::AddSettlementHaul) and says
// once per run that the screen is not there. Tests install their own opener and reset it.
#include <cstdint>
#include <functional>
#include <vector>

#include "Config/ConfigRecords.h"
#include "board/BoardEnums.h"

namespace GameLogic {

struct SettlementResult {
    bool success = false;
    int levelId = 0;
    // A win of the last level shows "GameEndUI" instead of "SettlementUI".
    bool gameEnd = false;
    std::vector<ResDrop> haul;  // materials picked in the run (wins only)
    uint32_t chestId = 0;       // chest picked in the run, 0 if none
    EGoalCompleteSign flagsBefore = EGoalCompleteSign::None;    // stored before this run
    EGoalCompleteSign flagsThisTime = EGoalCompleteSign::None;  // gained in this run
};

class SettlementOpener {
public:
    using Opener = std::function<void(const SettlementResult&)>;

    SettlementOpener() = delete;

    static void Set(Opener opener);
    // Back to the stand-in.
    static void Reset();
    static void Open(const SettlementResult& result);
    // Results opened in this run (the report's wait-result checks it).
    static int OpenedCount();
};

}  // namespace GameLogic
