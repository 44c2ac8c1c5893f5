#pragma once
// The pickup overlay's goal message: a met goal, the world position it flies from, and the action
// to run when it has arrived.
#include "board/BoardEnums.h"
#include "engine/math/Vector.h"
#include "framework/messaging/Callback.h"
#include "framework/messaging/MessageKey.h"

namespace PickupMessages {

inline constexpr Extend::Event::MessageKey<EGoalCompleteSign, engine::Vector3, Extend::Event::Callback<>> UI_INGAMESOURCE_GOAL{"UI_INGAMESOURCE_GOAL"};
// A met goal's icon has landed on its sub-goal icon of the in-level display.
inline constexpr Extend::Event::MessageKey<EGoalCompleteSign> UI_GAME_SUBGOAL_1_COMPLETE{"UI_GAME_SUBGOAL_1_COMPLETE"};
// The overlay screen the pickups fly to.
inline constexpr const char* InGameSourceUI = "InGameSourceUI";

}  // namespace PickupMessages
