#pragma once
// Every message key of the game with the argument types its senders pass. Listeners take the
// arguments by value or by const reference; text travels as std::string, unsigned ids as uint32_t,
// world positions as engine::Vector3, and "done" actions as a Callback<> that the listener calls
// when it has finished.
//
// Three constants hold a key other than their own name: UI_INGAMESOURCE_ADD ("UI_GAME_ADD_SOURCE"),
// UI_GAME_SUBGOAL_COMPLETE ("UI_GAME_SUBGOAL_1_COMPLETE") and UI_CHEST_NUM_CHANGE
// ("UI_TREASURE_NUM_CHANGE"). The key text is what travels on the bus.
#include <cstdint>
#include <string>

#include "engine/math/Vector.h"
#include "framework/messaging/Callback.h"
#include "framework/messaging/MessageKey.h"

// The pooled material record of the drops (declared by the board's drop handling).
class SourceInfo;

class MessageID {
    template <class... Args>
    using Key = Extend::Event::MessageKey<Args...>;
    using Done = Extend::Event::Callback<>;

public:
    MessageID() = delete;

    static constexpr Key<> UI_TEST_1{"UI_TEST_1"};
    static constexpr Key<std::string> UI_TEST_2{"UI_TEST_2"};
    // Path step count and its text.
    static constexpr Key<int, std::string> UI_GAME_CHANGE_STEP{"UI_GAME_CHANGE_STEP"};
    // The hero's new hearts.
    static constexpr Key<int> UI_GAME_PLAYER_CHANGE_HP{"UI_GAME_PLAYER_CHANGE_HP"};
    // One unit of a material arrived at its counter row.
    static constexpr Key<SourceInfo*> UI_INGAMESOURCE_ADD{"UI_GAME_ADD_SOURCE"};
    static constexpr Key<int> UI_GAME_SHOW_START_LEVEL{"UI_GAME_SHOW_START_LEVEL"};
    static constexpr Key<> UI_GAME_SHOW_LEVEL_NAME{"UI_GAME_SHOW_LEVEL_NAME"};
    static constexpr Key<int, int> UI_GAME_GOAL_PROGRESS{"UI_GAME_GOAL_PROGRESS"};
    static constexpr Key<bool> UI_GAME_PLAYER_ACTSTATE_FIGHT{"UI_GAME_PLAYER_ACTSTATE_FIGHT"};
    static constexpr Key<bool> UI_GAME_PLAYER_ACTSTATE_EQUIPMENT{"UI_GAME_PLAYER_ACTSTATE_EQUIPMENT"};
    // UI_GAME_SUBGOAL_COMPLETE, key "UI_GAME_SUBGOAL_1_COMPLETE", argument EGoalCompleteSign: declared
    // here by the level control together with its EGoalCompleteSign flags.
    static constexpr Key<> BOARD_START_FIGHT{"BOARD_START_FIGHT"};
    static constexpr Key<uint32_t> BOARD_USE_EQUIPMENT{"BOARD_USE_EQUIPMENT"};
    static constexpr Key<> BOARD_USE_EQUIPMENT_DISABLECANCEL{"BOARD_USE_EQUIPMENT_DISABLECANCEL"};
    static constexpr Key<uint32_t> BOARD_CANCEL_USE_EQUIPMENT{"BOARD_CANCEL_USE_EQUIPMENT"};
    static constexpr Key<uint32_t> BOARD_COMPLETE_USE_EQUIPMENT{"BOARD_COMPLETE_USE_EQUIPMENT"};
    // A picked material, the world position of the pick, and the action to run when it has flown.
    static constexpr Key<SourceInfo*, engine::Vector3, Done> UI_INGAMESOURCE_COLLECT{"UI_INGAMESOURCE_COLLECT"};
    // UI_INGAMESOURCE_GOAL, key "UI_INGAMESOURCE_GOAL", arguments EGoalCompleteSign, world position
    // and done action: declared here by the level control together with EGoalCompleteSign.
    // Dialogue text, click-mask-to-close, place-up, and the action run on the first click.
    static constexpr Key<std::string, bool, bool, Done> UI_GUIDE_DIALOGUE{"UI_GUIDE_DIALOGUE"};
    // UI_GUIDE_FOCUS_TARGET, key "UI_GUIDE_FOCUS_TARGET", arguments world position, GuideUI's
    // EFocusType and bool: declared here by the tutorial overlay together with GuideUI.
    static constexpr Key<> UI_CLEAN_IN_GAME{"UI_CLEAN_IN_GAME"};
    static constexpr Key<> PLAYER_CLICK_LEVEL_NAME{"PLAYER_CLICK_LEVEL_NAME"};
    static constexpr Key<std::string> UI_GAME_SHOW_HINT{"UI_GAME_SHOW_HINT"};
    // Task id whose reward was taken.
    static constexpr Key<uint32_t> UI_TASK_REWARDFINISH{"UI_TASK_REWARDFINISH"};
    static constexpr Key<> UI_SOURCE_CHANGE{"UI_SOURCE_CHANGE"};
    // Weapon ids.
    static constexpr Key<uint32_t> UI_WEAPON_DURABILITY_CHANGE{"UI_WEAPON_DURABILITY_CHANGE"};
    static constexpr Key<uint32_t> UI_WEAPON_HAS_CHANGE{"UI_WEAPON_HAS_CHANGE"};
    static constexpr Key<uint32_t> UI_WEAPON_USE_CHANGE{"UI_WEAPON_USE_CHANGE"};
    static constexpr Key<> UI_CHEST_NUM_CHANGE{"UI_TREASURE_NUM_CHANGE"};
    static constexpr Key<> UI_CHEST_TIME_CHANGE{"UI_CHEST_TIME_CHANGE"};
    static constexpr Key<> UI_CHEST_DETAIL_CHANGE{"UI_CHEST_DETAIL_CHANGE"};
    // Chapter id.
    static constexpr Key<uint32_t> UI_LEVEL_CHANGE_CHAPTER{"UI_LEVEL_CHANGE_CHAPTER"};
    static constexpr Key<> REDPOINT_SMITHY{"REDPOINT_SMITHY"};
    static constexpr Key<> REDPOINT_CHEST{"REDPOINT_CHEST"};
    static constexpr Key<> REDPOINT_INN{"REDPOINT_INN"};
};
