#pragma once
// The ad buttons' registry, as screens call it. This build has no rewarded-video service, so the
// button state is always false: every call hides the button's object and registers nothing. No
// click listener is added and no reward callback is kept, so nothing can be paid without an answer
// from an ad service. Screens still pass their real reward callbacks; the ad manager that replaces
// these insides later pays them one frame after a watched video of the button's scene.
//
// Buttons are taken by pointer; a null button is ignored.
#include <functional>

#include "platform/AwardAdType.h"

class UIButton;

class RewardADBtnHandler {
public:
    using RewardCallback = std::function<void()>;

    // Whether ad buttons may show at all (the ad service and its switch): false in this build.
    static bool AwardVideoBtnState();

    // Shows the button for the scene when ads may show; otherwise closes it.
    static void RewardADBtnShow(UIButton* btn, RewardCallback rewardCallback, AwardAdType adscene);
    // Hides the button and drops its registration, if any.
    static void RewardADBtnClose(UIButton* btn);
    // Shows when `state`, else closes.
    static void RewardADBtnState(UIButton* btn, bool state, RewardCallback rewardCallback,
                                 AwardAdType adscene);
};
