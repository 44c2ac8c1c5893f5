/*
 * Holds the literal words that analytics events carry, grouped by use so that senders and back
 * ends share one spelling. What is sent is the text on the right, not the member's name, and the
 * two can differ.
 */
#pragma once
// The texts the game's analytics events carry.
class GameAnalyticsStr {
public:
    // The class is only a scope for constants, so no object of it can be made.
    GameAnalyticsStr() = delete;

    struct GuideName {
        static constexpr const char* GuideLv1 = "GuideLv1";
        static constexpr const char* GuideLv2 = "GuideLv2";
    };
    // How a level was started.
    struct LevelStartScene {
        static constexpr const char* lvpage_start = "lvpage_start";
        static constexpr const char* pause_retry = "pause_retry";
        static constexpr const char* success_next = "success_next";
        static constexpr const char* success_restart = "success_restart";
        static constexpr const char* failed_restart = "failed_restart";
    };
    // Joined into the level_Analytics value: retry on level 3, not passed before, gives
    // "level_3_retry_1".
    struct LevelStatus {
        static constexpr const char* start = "start";
        static constexpr const char* retry = "retry";
        static constexpr const char* lose_retry = "lose_retry";
        static constexpr const char* win_retry = "win_retry";
        static constexpr const char* success = "success";
        static constexpr const char* failed = "failed";
        static constexpr const char* revival = "revival";
    };
    // What happened to a rewarded-ad button.
    struct RewardState {
        // Analytics_Inland compares against BtnShow and BtnClick by text, so callers should pass
        // these constants; another spelling is dropped there silently.
        static constexpr const char* BtnShow = "ads_RVbutton_show";
        static constexpr const char* BtnClick = "ads_RVbutton_click";
        static constexpr const char* VideoShow = "ads_RV_show";  // not sent by the game
        static constexpr const char* VideoComplete = "ads_RV_complete";
    };
};
