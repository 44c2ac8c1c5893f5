#include "platform/RewardADBtnHandler.h"

#include "engine/core/GameObject.h"
#include "framework/widgets/UIButton.h"

bool RewardADBtnHandler::AwardVideoBtnState() { return false; }

void RewardADBtnHandler::RewardADBtnShow(UIButton* btn, RewardCallback rewardCallback,
                                         AwardAdType adscene) {
    // Without an ad service (AwardVideoBtnState false) the button stays hidden and the callback
    // is dropped unpaid.
    (void)rewardCallback;
    (void)adscene;
    RewardADBtnClose(btn);
}

void RewardADBtnHandler::RewardADBtnClose(UIButton* btn) {
    if (btn == nullptr) return;
    btn->GetGameObject()->SetActive(false);
}

void RewardADBtnHandler::RewardADBtnState(UIButton* btn, bool state, RewardCallback rewardCallback,
                                          AwardAdType adscene) {
    if (state) {
        RewardADBtnShow(btn, std::move(rewardCallback), adscene);
    } else {
        RewardADBtnClose(btn);
    }
}
