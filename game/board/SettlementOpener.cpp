#include "board/SettlementOpener.h"

#include <utility>

#include "framework/states/MDebug.h"
#include "progress/PlayerData.h"

namespace GameLogic {

namespace {
struct State {
    SettlementOpener::Opener opener;
    bool warned = false;
    int opened = 0;
};
State& S() {
    static State state;
    return state;
}

void StandIn(const SettlementResult& result) {
    if (!S().warned) {
        S().warned = true;
        MDebug::LogWarning("not in this build yet, skipped: the level result screen (the haul of a win is kept)");
    }
    if (!result.success) return;
    if (PlayerData* data = PlayerData::Instance()) data->AddSettlementHaul(result.haul, result.chestId);
}
}  // namespace

void SettlementOpener::Set(Opener opener) { S().opener = std::move(opener); }
void SettlementOpener::Reset() { S() = State{}; }

void SettlementOpener::Open(const SettlementResult& result) {
    ++S().opened;
    if (auto opener = S().opener) opener(result);
    else StandIn(result);
}

int SettlementOpener::OpenedCount() { return S().opened; }

}  // namespace GameLogic
