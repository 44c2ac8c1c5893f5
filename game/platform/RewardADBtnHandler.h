#pragma once
// The ad buttons' registry, as screens call it. A shown button is registered under its own
// identity with its ad scene and the screen's reward callback; it listens to clicks (which play a
// video of its scene) and to watched videos (a video of its scene pays its reward one frame
// later). Registering a button again replaces its entry, so it never holds two listeners; closing
// it hides it and drops the entry. Entries of a button that is gone are dropped when next seen.
//
// Buttons are taken by pointer; a null button is ignored.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/AwardAdType.h"
#include "platform/RewardBtnInfo.h"

class UIButton;

class RewardADBtnHandler {
public:
    using RewardCallback = std::function<void()>;

    // Whether ad buttons may show at all: the SDK's ad switch and its rewarded-video switch.
    static bool AwardVideoBtnState();

    // Shows and registers the button for the scene when ads may show; otherwise closes it.
    static void RewardADBtnShow(UIButton* btn, RewardCallback rewardCallback, AwardAdType adscene);
    // Hides the button and drops its registration, if any.
    static void RewardADBtnClose(UIButton* btn);
    // Shows when `state`, else closes.
    static void RewardADBtnState(UIButton* btn, bool state, RewardCallback rewardCallback,
                                 AwardAdType adscene);

    // The run report's "ads": {"pending": scene or null, "buttons": [{"path", "scene"}],
    // "paid": [{"path", "scene", "frame"}] per reward run}.
    static nlohmann::json Report();
    // Drops every registration and the record of payments (end of a run, tests).
    static void Reset();

private:
    static uint64_t KeyOf(const UIButton* btn);
    static void GetBtnInfo(UIButton* btn, RewardCallback rewardCallback, const std::string& scene);
    static void UnregisterBtn(UIButton* btn);
    static void RemoveBtnInfo(uint64_t id);
    static RewardBtnInfo0* TryGetBtnInfo(const UIButton* btn);
    // Drops the entries whose button is gone.
    static void DropGone();

    static std::map<uint64_t, std::unique_ptr<RewardBtnInfo0>>& Buttons();
};
