#pragma once
// The bridge to the publisher's SDK, on the scene object "InlandSdkTools". Every operation calls
// one SDK method by name through the installed channel (SdkChannel): the arguments boxed in order
// (text, 32-bit int, bool), the result read as its kind. The SDK answers by platform messages to
// this object (method name, one text): the six callbacks below; any other name is a warning and
// is dropped. Each call and callback is recorded in the run's SDK log (SdkCallLog).
//
// The first bridge made is the instance everyone uses, held weakly: once it is destroyed there is
// no instance (events for it are dropped) until another bridge is made. A second bridge made
// while one lives leaves the first in place, and still calls "Initialize".
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/system/DateTime.h"
#include "platform/IPlatformMessageReceiver.h"
#include "platform/SdkValue.h"

class InlandSdkTools : public engine::Component, public IPlatformMessageReceiver {
public:
    static constexpr const char* kObjectName = "InlandSdkTools";
    // What the rewarded-video callbacks tell the ad manager: true for success. The listener
    // answers whether a video was waiting for the answer (the log's "handled").
    using VideoAnswerListener = std::function<bool(bool success)>;

    InlandSdkTools() = default;

    // The bridge in use; nullptr when none lives.
    static InlandSdkTools* Instance() { return m_Instance.Get(); }
    // Runs `op` on the bridge in use; nothing when none lives (the event is dropped).
    static void IfPresent(const std::function<void(InlandSdkTools&)>& op) {
        if (InlandSdkTools* sdk = Instance()) op(*sdk);
    }
    // The ad manager's hook for the video answers (empty: none listens, the answers are unhandled).
    static void SetVideoAnswerListener(VideoAnswerListener listener, engine::LifetimeRef owner = {});

    // What the game calls.
    void Initialize();
    std::string GetChannelName();
    void LevelStart(const std::string& levelId, const std::string& scene);
    void LevelFail(const std::string& levelId);
    void LevelFinish(const std::string& levelId);
    void CustomEvent(const std::string& eventId);
    void CustomEventMap(const std::string& eventId, const std::string& key, const std::string& value);
    void customEventValue(const std::string& eventId, const std::string& key, int32_t value);
    void RewardBtnShow(const std::string& eventType);
    void RewardBtnClick(const std::string& eventType);
    void LeisureGameSubject();
    void ExitSDK();
    void showUserCenter();
    bool ShowState(const std::string& key);
    bool IncludeAD();
    bool isReadyRewardVideo();
    void loadRewardVideo();
    void ShowRewardVideoAD(const std::string& scene);

    // Offered besides.
    bool isSupportBindAccount();
    void BindAccount();
    void login();
    void ShowPrivacyPolicy();
    bool isAgreePolicy();
    void setIsCustomPolicy(bool custom);
    void setAgreePolicy(bool agree);
    void showUserProtocolDetail();
    void showPrivacyPolicyDetail();
    std::string getUserProtocolUrl();
    std::string getPrivacyPolicyUrl();
    bool isRealNameCertification();
    void realNameCertification();
    int32_t getAge();
    bool isSupportGameLaunchPrivilege();
    void addGameCenterLaunchListener();
    void launchGameCenter();
    void LevelGiveUp(const std::string& levelId);
    void OnUnlockLevel(const std::string& levelId);
    void SetPlayingGame(bool playing);
    void OnUnlockStage(const std::string& stage);
    void OnRoundNum(int32_t round);
    void OnPlayerLevel(int32_t level);
    void CustomEventMapString(const std::string& eventId, const std::string& value);
    // The six values are texts of a text, an int, a long, a float, a double and a short, in that order.
    void CustomEventObject(const std::string& eventId, const std::string& text, const std::string& intValue,
                           const std::string& longValue, const std::string& floatValue, const std::string& doubleValue,
                           const std::string& shortValue);
    // The SDK's milliseconds since 1970-01-01 00:00; also kept in curdateTime.
    int64_t GetStandardTime();
    bool isTestEnv();
    void GotoMarket();
    void GameFourum();
    void GameRecommend();
    void Share(const std::string& content);
    void CallPhone(const std::string& number);
    bool CopyContent(const std::string& content);
    bool skipQQChat(const std::string& number);
    // Calls the SDK and returns false (the SDK method returns nothing).
    bool joinQQGroup(const std::string& group);
    void skipWeiChat(const std::string& content);
    std::string getHalvoSdkVersionName();
    int32_t getHalvoSdkVersionCode();
    bool ShowMarket();
    void GiveGold(const std::string& id, int32_t amount);
    bool ShowAdTip();
    bool isReadyNative();
    void loadNative();
    void HideNativeAd();
    void ShowNativeAd(const std::string& eventType, int32_t x, int32_t y, int32_t w, int32_t h);
    void LoadAndShowNative(const std::string& eventType, int32_t x, int32_t y, int32_t w, int32_t h);
    void ShowBannerAd(const std::string& eventType, bool bottom);
    void HideBannerAd();
    bool isReadyInterstitial();
    void loadInterstitial();
    void ShowInterstitial(const std::string& eventType);
    void LoadAndShowInterstitial(const std::string& eventType);
    bool isReadyInterstitialVideoAd();
    void loadInterstitialVideoAd();
    void ShowInterstitialVideoAd(const std::string& eventType);
    void LoadAndShowInterstitialVideoAd(const std::string& eventType);
    void LoadAndShowRewardVideoAD(const std::string& scene);
    void showSplash(const std::string& eventType);
    std::string GetConfigString(const std::string& key);
    int32_t GetConfigInt(const std::string& key);
    int64_t GetConfigLong(const std::string& key);
    float GetConfigFloat(const std::string& key);
    double GetConfigDouble(const std::string& key);
    bool GetConfigBoolean(const std::string& key);
    // Keeps `callback` under `content` unless one is kept already, then asks the SDK. The answers
    // only log; the kept callbacks are not called.
    void SensitiveWordsCheckNickName(const std::string& content, std::function<void(const std::string&, bool)> callback);

    // Cash-out: not part of this game; they do nothing.
    void cashOut() {}
    void queryCashOutHistoryList() {}
    void queryCashOutOrderResult() {}
    void addOnCashOutStateListener() {}
    void showCashOutUI() {}

    // Time helpers.
    // 1970-01-01 00:00 plus `milliseconds`; the minimum date-time (logged) when out of range.
    static engine::DateTime dtVal2Bcd(int64_t milliseconds);
    static engine::DateTime NowTime() { return engine::DateTime::Now(); }
    // Whole seconds from 1970-01-01 00:00 to `date` (fraction dropped).
    static int64_t GetDateTime(const engine::DateTime& date);
    const engine::DateTime& curdateTime() const { return curdateTime_; }
    size_t CheckNickNameCount() const { return CheckNickNameDic.size(); }

    // The SDK's answers.
    bool OnPlatformMessage(std::string_view method, std::string_view text) override;
    bool ShowAwardVideoCallBack(std::string_view text);
    bool ShowAwardVideoFailedCallBack(std::string_view text);
    bool ShareCallBack(std::string_view text);
    bool GotoMarketCallBack(std::string_view text);
    bool sensitiveWordsCheckNickNameCallBackSuccess(std::string_view text);
    bool sensitiveWordsCheckNickNameCallBackFailed(std::string_view text);

    std::string TypeName() const override { return "InlandSdkTools"; }
    ENGINE_CLONEABLE(InlandSdkTools)

protected:
    // A copy is a new bridge (it calls "Initialize" when it wakes), without the nickname callbacks.
    InlandSdkTools(const InlandSdkTools& other) : engine::Component(other) {}
    void Awake() override;

private:
    // Calls `method` with `args` and returns its result, read as the method's kind.
    SdkValue Call(std::string_view method, std::initializer_list<SdkValue> args);
    void CallNone(std::string_view method, std::initializer_list<SdkValue> args = {}) { Call(method, args); }
    bool CallBool(std::string_view method, std::initializer_list<SdkValue> args = {});
    int32_t CallInt(std::string_view method, std::initializer_list<SdkValue> args = {});
    int64_t CallLong(std::string_view method, std::initializer_list<SdkValue> args = {});
    std::string CallText(std::string_view method, std::initializer_list<SdkValue> args = {});

    static inline engine::Ref<InlandSdkTools> m_Instance{};
    engine::DateTime curdateTime_{};
    std::map<std::string, std::function<void(const std::string&, bool)>> CheckNickNameDic;
};
