#pragma once
// Where a finished level's result goes. By default it opens the result screens: a win of a level
// below the last opens "SettlementUI" with its haul, chest and goal flags; a win of the last level
// opens "GameEndUI" (which adds the haul); a loss opens "SettlementUI" with the loss alone. Tests
// install their own opener and reset it.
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
    // Back to the result screens.
    static void Reset();
    static void Open(const SettlementResult& result);
    // Results opened in this run (the report's wait-result checks it).
    static int OpenedCount();
};

}  // namespace GameLogic
