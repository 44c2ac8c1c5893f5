// CommonFunction: costs and weapons over the player's data.
#include <algorithm>
#include <limits>

#include "Config/EquipData.h"
#include "framework/helpers/CommonFunction.h"
#include "progress/PlayerData.h"
#include "progress/ProgressLinks.h"
#include "tutorial/GuideLineManager.h"

namespace {

// Without player data nothing is owned: a cost above 0 then fails the check and a cost of 0
// passes.
int Owned(uint32_t id) {
    PlayerData* player = PlayerData::Instance();
    return player ? player->GetSourceNum(id) : 0;
}

}  // namespace

bool CommonFunction::CheckSourceEnough(const ResDrop& cost) { return Owned(cost.SourceID) >= cost.SourceNum; }

bool CommonFunction::CheckSourceEnough(const std::vector<ResDrop>& costs) {
    return std::all_of(costs.begin(), costs.end(), [](const ResDrop& c) { return CheckSourceEnough(c); });
}

// Positive for a shortfall, zero or negative when there is enough: a cost of 10 gives 6 with 4
// owned and -5 with 15 owned. The difference is taken in 64 bits and clamped, because it may not
// fit an int.
int CommonFunction::CheckSourceNoEnough(const ResDrop& cost) {
    const int64_t missing = static_cast<int64_t>(cost.SourceNum) - Owned(cost.SourceID);
    return static_cast<int>(std::clamp<int64_t>(missing, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void CommonFunction::UseSource(const ResDrop& cost) {
    if (PlayerData* player = PlayerData::Instance()) player->ConsumeSource(cost.SourceID, cost.SourceNum, true);
}

// Consumes in list order and does not check the amounts first; CheckSourceEnough is the separate
// test for that.
void CommonFunction::UseSourceList(const std::vector<ResDrop>& costs) {
    for (const ResDrop& cost : costs) UseSource(cost);
}

bool CommonFunction::CheckWeaponHas(uint32_t id) {
    const PlayerData* player = PlayerData::Instance();
    return player && player->HasWeapon(id);
}

bool CommonFunction::CheckWeaponUsed(uint32_t id) {
    const PlayerData* player = PlayerData::Instance();
    return player && player->isUsedWeapon(id);
}

// An UnlockLevelFinish of 0 or less means no level is required, and progress is not asked.
bool CommonFunction::CheckWeaponUnlock(const Config::EquipData& row) {
    return row.UnlockLevelFinish <= 0 || ProgressLinks::IsLevelPass(row.UnlockLevelFinish);
}

// False when there is no guide weapon; otherwise the overload decides from the create list, with
// Owned as its lookup of amounts.
bool CommonFunction::CanGuideSmithyWeaponCreate() {
    const Config::EquipData* row = GuideLineManager::Instance().GuideWeaponData();
    return row && CanGuideSmithyWeaponCreate(row->CreateList, [](uint32_t id) { return Owned(id); });
}
