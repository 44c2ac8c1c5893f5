#pragma once
// What the tutorial's trees keep on their blackboards: the running level control under "LvCtrl",
// read by every node that touches the board when the tree is built.
#include <string_view>

#include "engine/bt/Blackboard.h"

namespace GameLogic {
class LevelControl;
}

namespace Guide {

inline constexpr std::string_view kLvCtrlKey = "LvCtrl";

// The level control as a blackboard value (it is not a tracked object; the tree never outlives
// the level it was built for: the level's clear cancels the script).
struct LvCtrlEntry {
    GameLogic::LevelControl* ctrl = nullptr;
};

inline void SetLvCtrl(engine::bt::Blackboard& blackboard, GameLogic::LevelControl* ctrl) {
    blackboard.Set(kLvCtrlKey, LvCtrlEntry{ctrl});
}

inline GameLogic::LevelControl* LvCtrlOf(const engine::bt::Blackboard& blackboard) {
    auto entry = blackboard.Get<LvCtrlEntry>(kLvCtrlKey);
    return entry ? entry->ctrl : nullptr;
}

}  // namespace Guide
