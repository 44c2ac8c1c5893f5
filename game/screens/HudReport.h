#pragma once
// The run report's "hud": what the in-level display, the hearts bar, the skill tip and the hint
// row show; null unless "GameUI" is showing.
//   goal, goalFont ("normal"/"shu_b"), subGoals (3 x "hidden"/"idle"/"change"/"change_idle"),
//   count (text, null when hidden), fightTip, fightOn, diamond (tier name, null for none), banner,
//   settingOn, equipment (3 x {id, count, on, aimed}), hearts (lit, null without the hearts bar),
//   skillTip (text, null when not shown), hint (newest row's text, null for none),
//   rows (the pickup overlay's counter rows in use, by line: [{id, num}]; [] when it is not shown).
#include <nlohmann/json.hpp>

nlohmann::json HudReport();
