#include "platform/RewardBtnInfo.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "framework/messaging/Scheduler.h"
#include "framework/widgets/UIButton.h"
#include "platform/GameADManager.h"
#include "platform/GameAnalyticsStr.h"
#include "platform/GameAnalyticsUtil.h"

namespace {
RewardBtnInfo::PaidListener& Paid() {
    static RewardBtnInfo::PaidListener listener;
    return listener;
}
}  // namespace

void RewardBtnInfo::SetPaidListener(PaidListener listener) { Paid() = std::move(listener); }

void RewardBtnInfo::SetInfo(UIButton* btn, RewardCallback rewardCallback, std::string scene) {
    Clear();
    _adBtn = btn;
    _btnObj = btn ? btn->GetGameObject() : nullptr;
    _scene = std::move(scene);
    _rewardCallback = std::move(rewardCallback);
    _videoListener = GameADManager::AddAwardVideoListener([this](const std::string& s) { RewardAdSucceed(s); }, _life.Life());
    if (btn) _clickListener = btn->OnClick().AddListener([this] { BtnClick(); }, _life.Life());
}

void RewardBtnInfo::Clear() {
    if (UIButton* btn = _adBtn.Get(); btn && _clickListener != 0) btn->OnClick().RemoveListener(_clickListener);
    if (_videoListener != 0) GameADManager::RemoveListener(_videoListener);
    _clickListener = 0;
    _videoListener = 0;
    _life.Release();
    _adBtn = nullptr;
    _btnObj = nullptr;
    _scene.clear();
    _rewardCallback = nullptr;
}

void RewardBtnInfo::Show() {
    GameAnalyticsUtil::RewardVideo(_scene, GameAnalyticsStr::RewardState::BtnShow);
    if (engine::GameObject* o = _btnObj.Get()) o->SetActive(true);
}

void RewardBtnInfo::Close() {
    if (engine::GameObject* o = _btnObj.Get()) o->SetActive(false);
}

void RewardBtnInfo::BtnClick() {
    GameAnalyticsUtil::RewardVideo(_scene, GameAnalyticsStr::RewardState::BtnClick);
    if (GameADManager* ads = GameADManager::Instance()) ads->PlayAwardVideo(_scene);
}

void RewardBtnInfo::RewardAdSucceed(const std::string& scene) {
    if (scene != _scene) return;
    GameAnalyticsUtil::RewardVideo(_scene, GameAnalyticsStr::RewardState::VideoComplete);
    engine::GameObject* o = _btnObj.Get();
    if (!_rewardCallback || !o) return;
    // A copy: the screen may refresh (and so clear) this registration before the frame comes. The
    // answers are delivered at the start of a frame, before that frame's scheduler tick (which a
    // timer due in 1 tick would still catch), so a timer 2 ticks away runs in the next frame.
    RewardCallback reward = _rewardCallback;
    engine::Ref<engine::GameObject> object = o;
    std::string paidScene = _scene;
    Scheduler::Instance().AddFrame(2, false, Extend::Event::Callback<>(o, "RewardAdPay", [reward, object, paidScene] {
        if (Paid()) Paid()(object.Get(), paidScene);
        reward();
    }).Under(o->Life()));
}
