#pragma once
// The run report's "settlement": what the level result screen shows; null unless "SettlementUI"
// is showing.
//   success, stars (3 x "hidden"/"dark"/"lit"), awards ([{icon, num, add}] of the shown rows; add
//   is the "+n" label, "" while hidden), tip, buttons (names of the active buttons), hpTip.
#include <nlohmann/json.hpp>

nlohmann::json SettlementReport();
