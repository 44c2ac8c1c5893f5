#pragma once
// The running level and its board in the run report: "level" {"id", "seed", "steps" (targets on
// the drawn path), "path" ([x,y] cells, hero first), "tier" (step tier 0-5)} and "board" {"rows":
// seven rows from the bottom, each seven slots from the left, "door": the door slot}; both null
// unless a level runs. A slot is {"kind", "color" (of the unit held, "None" when empty), "id"
// (block, monster, chest or material id, else 0), "effect" (only when set)}.
#include <nlohmann/json.hpp>

namespace GameLogic {

class LevelControl;
class Slot;

nlohmann::json SlotReport(const Slot& slot);
// Adds "level" and "board" for the controller (none: both null).
void BoardReport(nlohmann::json& report, const LevelControl* ctrl);
// The same for the level manager's current controller.
void BoardReport(nlohmann::json& report);

}  // namespace GameLogic
