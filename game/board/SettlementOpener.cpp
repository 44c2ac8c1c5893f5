/*
 * Counts every finished level's result and hands it to the installed opener or, with none set, to
 * the result screens; counter and opener share one state built on first use.
 */
#include "board/SettlementOpener.h"

#include <utility>

#include "framework/screens/UIManager.h"

namespace GameLogic {

namespace {
struct State {
    SettlementOpener::Opener opener;
    int opened = 0;
};
State& S() {
    static State state;
    return state;
}

void OpenScreens(const SettlementResult& result) {
    UIManager& ui = UIManager::Instance();
    if (!result.success) {
        ui.ShowGameUI("SettlementUI", {false});
        return;
    }
    if (result.gameEnd) {
        ui.ShowGameUI("GameEndUI");
        return;
    }
    ui.ShowGameUI("SettlementUI", {true, result.haul, result.chestId, result.flagsBefore, result.flagsThisTime});
}
}  // namespace

void SettlementOpener::Set(Opener opener) { S().opener = std::move(opener); }
// Zeroes the count as well as dropping the opener.
void SettlementOpener::Reset() { S() = State{}; }

void SettlementOpener::Open(const SettlementResult& result) {
    ++S().opened;
    // Calls a copy, so an opener that itself calls Set or Reset does not destroy the function
    // still running.
    if (auto opener = S().opener) opener(result);
    else OpenScreens(result);
}

int SettlementOpener::OpenedCount() { return S().opened; }

}  // namespace GameLogic
