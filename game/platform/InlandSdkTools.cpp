/*
 * Turns each game request into one SDK call and each SDK message into one handler call. The public
 * operations pass a method name and boxed arguments through small typed helpers to Call, which
 * looks up the result kind, asks the current channel, replaces a result of the wrong kind by that
 * kind's default and logs the exchange. Answers come back later through OnPlatformMessage, which
 * finds the handler by name; the two video handlers pass the outcome to one listener shared by the
 * whole process, not kept in a bridge. Awake must run before a bridge can become the shared
 * instance.
 */
#include "platform/InlandSdkTools.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/system/Log.h"
#include "framework/states/MDebug.h"
#include "platform/SdkCallLog.h"
#include "platform/SdkChannel.h"
#include "platform/SdkMethods.h"

namespace {

// The function that takes video answers, with a reference to the life of whoever registered it.
// Both are replaced together, so a function is never paired with another owner.
struct VideoListener {
    InlandSdkTools::VideoAnswerListener fn;
    engine::LifetimeRef owner;
};

// A function-local static is built on first use, so a listener can be registered before any bridge
// exists and stays registered when a bridge is destroyed.
VideoListener& Video() {
    static VideoListener listener;
    return listener;
}

// Reads the value only if it holds exactly T; nothing is converted. A value holding the int 1 read
// as bool gives the fallback, not true.
template <class T>
T As(const SdkValue& value, T fallback) {
    if (const T* v = std::get_if<T>(&value)) return *v;
    return fallback;
}

// The zero point shared by dtVal2Bcd and GetDateTime; both must count from the same one for their
// results to agree.
const engine::DateTime& Epoch() {
    static const engine::DateTime epoch(1970, 1, 1);
    return epoch;
}

// Returns what the listener returns, or false when none can be called. The result travels through
// the video handlers to OnPlatformMessage, where it becomes the log's handled flag.
bool TellVideoAnswer(bool success) {
    VideoListener& v = Video();
    // The owner is tested before the call because the function may refer to an object that is
    // already gone; such an answer is dropped with a warning.
    if (!v.fn || !v.owner.Alive()) {
        MDebug::LogWarning(std::string("sdk: a rewarded-video ") + (success ? "success" : "failure") + " came and no ad manager listens");
        return false;
    }
    auto fn = v.fn;  // a listener that replaces itself keeps running
    return fn(success);
}

}  // namespace

// Replaces the previous listener whole: there is one slot, not a list, so the last registration
// gets the answers.
void InlandSdkTools::SetVideoAnswerListener(VideoAnswerListener listener, engine::LifetimeRef owner) {
    Video() = VideoListener{std::move(listener), owner};
}

// The instance is claimed before Initialize is called, so code reached from that call already
// finds a bridge through Instance. A bridge that has not woken is not the instance.
void InlandSdkTools::Awake() {
    if (!m_Instance.Get()) m_Instance = this;
    Initialize();
}

// The single path to the SDK for every operation. The result always has the kind the method table
// gives, or none for an unlisted name, so the typed helpers can read it without asking whether the
// call succeeded.
SdkValue InlandSdkTools::Call(std::string_view method, std::initializer_list<SdkValue> args) {
    // An unlisted method is still called, with a warning each time, but its answer is lost:
    // CallInt on such a name gives 0 whatever the SDK returns.
    const std::optional<SdkKind> kind = SdkMethods::ResultOf(method);
    if (!kind) engine::Log::Warning("sdk: " + std::string(method) + " is not in the method table; its result is read as none");
    const SdkKind resultKind = kind.value_or(SdkKind::None);
    // The span points into the caller's temporary list, which lives only until this call ends; a
    // channel that needs the arguments later must copy them.
    const std::span<const SdkValue> argSpan(args.begin(), args.size());
    // Set first so that the path without a channel also ends with a value of the right kind.
    SdkValue result = SdkDefaultOf(resultKind);
    if (ISdkChannel* channel = SdkChannel::Current()) {
        result = channel->Call(method, argSpan, resultKind);
        // A channel may answer with another kind. If the table says bool and a text comes back,
        // the result becomes the bool default, and that is also what the log records.
        if (SdkKindOf(result) != resultKind) result = SdkDefaultOf(resultKind);
    } else {
        // Static, so the warning appears once per process, however many bridges or calls there
        // are.
        static bool warned = false;
        if (!warned) engine::Log::Warning("sdk: no SDK channel; calls answer false, 0 or an empty text");
        warned = true;
    }
    // Logged after the call, with or without a channel, so the log shows the value the game
    // actually received.
    SdkCallLog::Call(method, argSpan, result);
    return result;
}

// These helpers fix the C++ type each operation returns. It must match the kind listed in the
// method table: were a method listed as bool but read through CallInt, the answer would be 0 even
// for true.
bool InlandSdkTools::CallBool(std::string_view method, std::initializer_list<SdkValue> args) { return As<bool>(Call(method, args), false); }
int32_t InlandSdkTools::CallInt(std::string_view method, std::initializer_list<SdkValue> args) { return As<int32_t>(Call(method, args), 0); }
int64_t InlandSdkTools::CallLong(std::string_view method, std::initializer_list<SdkValue> args) { return As<int64_t>(Call(method, args), 0); }
std::string InlandSdkTools::CallText(std::string_view method, std::initializer_list<SdkValue> args) {
    return As<std::string>(Call(method, args), std::string());
}

// Boxing: a text stays a text, an int a 32-bit integer, a bool a boolean.
#define TXT(x) SdkValue(std::string(x))
// Braces refuse narrowing, so passing a 64-bit variable here fails to compile instead of losing
// its upper bits.
#define I32(x) SdkValue(int32_t{x})
#define BOOL(x) SdkValue(bool{x})

// In the operations below the quoted name is what the SDK and the method table know, and it often
// differs from the C++ name (LevelFail calls failLevel). Renaming a C++ method is harmless to the
// SDK; changing the string is not.
void InlandSdkTools::Initialize() { CallNone("Initialize"); }
std::string InlandSdkTools::GetChannelName() { return CallText("getChannelName"); }
void InlandSdkTools::LevelStart(const std::string& levelId, const std::string& scene) { CallNone("startLevel", {TXT(levelId), TXT(scene)}); }
void InlandSdkTools::LevelFail(const std::string& levelId) { CallNone("failLevel", {TXT(levelId)}); }
void InlandSdkTools::LevelFinish(const std::string& levelId) { CallNone("finishLevel", {TXT(levelId)}); }
void InlandSdkTools::CustomEvent(const std::string& eventId) { CallNone("CustomEvent", {TXT(eventId)}); }
void InlandSdkTools::CustomEventMap(const std::string& eventId, const std::string& key, const std::string& value) {
    CallNone("CustomEventMap", {TXT(eventId), TXT(key), TXT(value)});
}
void InlandSdkTools::customEventValue(const std::string& eventId, const std::string& key, int32_t value) {
    CallNone("customEventValue", {TXT(eventId), TXT(key), I32(value)});
}
void InlandSdkTools::RewardBtnShow(const std::string& eventType) { CallNone("RewardBtnShow", {TXT(eventType)}); }
void InlandSdkTools::RewardBtnClick(const std::string& eventType) { CallNone("RewardBtnClick", {TXT(eventType)}); }
void InlandSdkTools::LeisureGameSubject() { CallNone("LeisureGameSubject"); }
void InlandSdkTools::ExitSDK() { CallNone("exit"); }
void InlandSdkTools::showUserCenter() { CallNone("showUserCenter"); }
bool InlandSdkTools::ShowState(const std::string& key) { return CallBool("showState", {TXT(key)}); }
bool InlandSdkTools::IncludeAD() { return CallBool("includeAD"); }
bool InlandSdkTools::isReadyRewardVideo() { return CallBool("isReadyRewardVideo"); }
void InlandSdkTools::loadRewardVideo() { CallNone("loadRewardVideo"); }
// Returns before the outcome is known. Success or failure arrives later as a platform message, and
// the scene is not kept here.
void InlandSdkTools::ShowRewardVideoAD(const std::string& scene) { CallNone("showRewardVideoAD", {TXT(scene)}); }

bool InlandSdkTools::isSupportBindAccount() { return CallBool("isSupportBindAccount"); }
void InlandSdkTools::BindAccount() { CallNone("BindAccount"); }
void InlandSdkTools::login() { CallNone("login"); }
void InlandSdkTools::ShowPrivacyPolicy() { CallNone("showPrivacyPolicy"); }
bool InlandSdkTools::isAgreePolicy() { return CallBool("isAgreePolicy"); }
void InlandSdkTools::setIsCustomPolicy(bool custom) { CallNone("setIsCustomPolicy", {BOOL(custom)}); }
void InlandSdkTools::setAgreePolicy(bool agree) { CallNone("setAgreePolicy", {BOOL(agree)}); }
void InlandSdkTools::showUserProtocolDetail() { CallNone("showUserProtocolDetail"); }
void InlandSdkTools::showPrivacyPolicyDetail() { CallNone("showPrivacyPolicyDetail"); }
std::string InlandSdkTools::getUserProtocolUrl() { return CallText("getUserProtocolUrl"); }
std::string InlandSdkTools::getPrivacyPolicyUrl() { return CallText("getPrivacyPolicyUrl"); }
bool InlandSdkTools::isRealNameCertification() { return CallBool("isRealNameCertification"); }
void InlandSdkTools::realNameCertification() { CallNone("realNameCertification"); }
int32_t InlandSdkTools::getAge() { return CallInt("getAge"); }
bool InlandSdkTools::isSupportGameLaunchPrivilege() { return CallBool("isSupportGameLaunchPrivilege"); }
void InlandSdkTools::addGameCenterLaunchListener() { CallNone("addGameCenterLaunchListener"); }
void InlandSdkTools::launchGameCenter() { CallNone("launchGameCenter"); }
void InlandSdkTools::LevelGiveUp(const std::string& levelId) { CallNone("giveUpLevel", {TXT(levelId)}); }
void InlandSdkTools::OnUnlockLevel(const std::string& levelId) { CallNone("OnUnlockLevel", {TXT(levelId)}); }
void InlandSdkTools::SetPlayingGame(bool playing) { CallNone("SetPlayingGame", {BOOL(playing)}); }
void InlandSdkTools::OnUnlockStage(const std::string& stage) { CallNone("OnUnlockStage", {TXT(stage)}); }
void InlandSdkTools::OnRoundNum(int32_t round) { CallNone("OnRoundNum", {I32(round)}); }
void InlandSdkTools::OnPlayerLevel(int32_t level) { CallNone("OnPlayerLevel", {I32(level)}); }
void InlandSdkTools::CustomEventMapString(const std::string& eventId, const std::string& value) {
    CallNone("CustomEventMapString", {TXT(eventId), TXT(value)});
}
// The values go on as the texts given, without parsing, so a malformed number is not noticed here.
// Their order is part of the SDK call.
void InlandSdkTools::CustomEventObject(const std::string& eventId, const std::string& text, const std::string& intValue,
                                       const std::string& longValue, const std::string& floatValue,
                                       const std::string& doubleValue, const std::string& shortValue) {
    CallNone("CustomEventObject",
             {TXT(eventId), TXT(text), TXT(intValue), TXT(longValue), TXT(floatValue), TXT(doubleValue), TXT(shortValue)});
}
// Each call overwrites the kept date. With no channel the SDK time reads as 0, so the kept date
// becomes 1970-01-01. For milliseconds out of range the raw number is still returned while the
// kept date falls back to the minimum.
int64_t InlandSdkTools::GetStandardTime() {
    const int64_t ms = CallLong("getStandardTime");
    curdateTime_ = dtVal2Bcd(ms);
    return ms;
}
bool InlandSdkTools::isTestEnv() { return CallBool("isTestEnv"); }
void InlandSdkTools::GotoMarket() { CallNone("gotoMarket"); }
// The SDK's name is spelled GameForum, unlike the C++ method.
void InlandSdkTools::GameFourum() { CallNone("GameForum"); }
void InlandSdkTools::GameRecommend() { CallNone("GameRecommend"); }
void InlandSdkTools::Share(const std::string& content) { CallNone("share", {TXT(content)}); }
void InlandSdkTools::CallPhone(const std::string& number) { CallNone("callPhone", {TXT(number)}); }
bool InlandSdkTools::CopyContent(const std::string& content) { return CallBool("copyContent", {TXT(content)}); }
bool InlandSdkTools::skipQQChat(const std::string& number) { return CallBool("skipQQChat", {TXT(number)}); }
bool InlandSdkTools::joinQQGroup(const std::string& group) {
    CallNone("joinQQGroup", {TXT(group)});
    return false;
}
void InlandSdkTools::skipWeiChat(const std::string& content) { CallNone("skipWeiChat", {TXT(content)}); }
std::string InlandSdkTools::getHalvoSdkVersionName() { return CallText("getHalvoSdkVersionName"); }
int32_t InlandSdkTools::getHalvoSdkVersionCode() { return CallInt("getHalvoSdkVersionCode"); }
bool InlandSdkTools::ShowMarket() { return CallBool("showMarket"); }
void InlandSdkTools::GiveGold(const std::string& id, int32_t amount) { CallNone("GiveGold", {TXT(id), I32(amount)}); }
bool InlandSdkTools::ShowAdTip() { return CallBool("showADTip"); }
bool InlandSdkTools::isReadyNative() { return CallBool("isReadyNative"); }
void InlandSdkTools::loadNative() { CallNone("loadNative"); }
void InlandSdkTools::HideNativeAd() { CallNone("hideNativeAd"); }
void InlandSdkTools::ShowNativeAd(const std::string& eventType, int32_t x, int32_t y, int32_t w, int32_t h) {
    CallNone("showNativeAd", {TXT(eventType), I32(x), I32(y), I32(w), I32(h)});
}
void InlandSdkTools::LoadAndShowNative(const std::string& eventType, int32_t x, int32_t y, int32_t w, int32_t h) {
    CallNone("loadAndShowNative", {TXT(eventType), I32(x), I32(y), I32(w), I32(h)});
}
void InlandSdkTools::ShowBannerAd(const std::string& eventType, bool bottom) {
    // The position selects one of two SDK methods; HideBannerAd uses a single method for both.
    CallNone(bottom ? "openBannerADBottom" : "openBannerADTop", {TXT(eventType)});
}
void InlandSdkTools::HideBannerAd() { CallNone("closeBannerAD"); }
bool InlandSdkTools::isReadyInterstitial() { return CallBool("isReadyInterstitial"); }
void InlandSdkTools::loadInterstitial() { CallNone("loadInterstitial"); }
void InlandSdkTools::ShowInterstitial(const std::string& eventType) { CallNone("showInterstitialAD", {TXT(eventType)}); }
void InlandSdkTools::LoadAndShowInterstitial(const std::string& eventType) { CallNone("loadAndShowInterstitialAD", {TXT(eventType)}); }
bool InlandSdkTools::isReadyInterstitialVideoAd() { return CallBool("isReadyInterstitialVideoAd"); }
void InlandSdkTools::loadInterstitialVideoAd() { CallNone("loadInterstitialVideoAd"); }
void InlandSdkTools::ShowInterstitialVideoAd(const std::string& eventType) { CallNone("showInterstitialVideoAd", {TXT(eventType)}); }
void InlandSdkTools::LoadAndShowInterstitialVideoAd(const std::string& eventType) {
    CallNone("loadAndShowInterstitialVideoAd", {TXT(eventType)});
}
void InlandSdkTools::LoadAndShowRewardVideoAD(const std::string& scene) { CallNone("loadAndShowRewardVideoAD", {TXT(scene)}); }
void InlandSdkTools::showSplash(const std::string& eventType) { CallNone("showSplash", {TXT(eventType)}); }
std::string InlandSdkTools::GetConfigString(const std::string& key) { return CallText("GetConfigString", {TXT(key)}); }
// A result of 0 is also what comes back without a channel, so the caller cannot tell it from a
// configured 0. The same holds for the other config readers and their defaults.
int32_t InlandSdkTools::GetConfigInt(const std::string& key) { return CallInt("GetConfigInt", {TXT(key)}); }
int64_t InlandSdkTools::GetConfigLong(const std::string& key) { return CallLong("GetConfigLong", {TXT(key)}); }
float InlandSdkTools::GetConfigFloat(const std::string& key) { return As<float>(Call("GetConfigFloat", {TXT(key)}), 0.0f); }
double InlandSdkTools::GetConfigDouble(const std::string& key) { return As<double>(Call("GetConfigDouble", {TXT(key)}), 0.0); }
bool InlandSdkTools::GetConfigBoolean(const std::string& key) { return CallBool("GetConfigBoolean", {TXT(key)}); }
void InlandSdkTools::SensitiveWordsCheckNickName(const std::string& content,
                                                 std::function<void(const std::string&, bool)> callback) {
    // The first callback for a text wins, but the SDK is asked every time: checking the same name
    // twice leaves one entry and makes two calls.
    if (!CheckNickNameDic.contains(content)) CheckNickNameDic.emplace(content, std::move(callback));
    CallNone("sensitiveWordsCheckNickName", {TXT(content)});
}

#undef TXT
#undef I32
#undef BOOL

// Never lets a std::exception out: a bad time is logged and becomes the default date-time. For
// example, 1500 gives 1970-01-01 00:00:01.5.
engine::DateTime InlandSdkTools::dtVal2Bcd(int64_t milliseconds) {
    try {
        // In whole ticks: milliseconds far out of range would overflow the multiplication.
        constexpr int64_t kMaxMs = engine::DateTime::MaxTicks / engine::TimeSpan::TicksPerMillisecond;
        // The limit only keeps the multiplication below within 64 bits. A value that passes it can
        // still lie beyond the last date once added to 1970; an exception from Add ends in the
        // same catch.
        if (milliseconds > kMaxMs || milliseconds < -kMaxMs) throw std::out_of_range("milliseconds out of range");
        return Epoch().Add(engine::TimeSpan(milliseconds * engine::TimeSpan::TicksPerMillisecond));
    } catch (const std::exception& e) {
        MDebug::LogError(std::string("sdk: the SDK's time ") + std::to_string(milliseconds) + " ms is no date: " + e.what());
        return engine::DateTime();
    }
}

// Counts seconds, while GetStandardTime gives milliseconds. Integer division drops the fraction
// toward zero: 1.5 s after the epoch gives 1, and 1.5 s before it gives -1.
int64_t InlandSdkTools::GetDateTime(const engine::DateTime& date) {
    return (date - Epoch()).Ticks() / engine::TimeSpan::TicksPerSecond;
}

// True means the name is known, not that the answer was of use: a video answer nobody waited for
// still returns true, and only the log shows it as unhandled.
bool InlandSdkTools::OnPlatformMessage(std::string_view method, std::string_view text) {
    using Handler = bool (InlandSdkTools::*)(std::string_view);
    // Names must match the SDK's messages exactly, including case. A new callback needs a row here
    // as well as its method, or its messages are dropped as unknown.
    static const std::pair<std::string_view, Handler> kCallbacks[] = {
        {"ShowAwardVideoCallBack", &InlandSdkTools::ShowAwardVideoCallBack},
        {"ShowAwardVideoFailedCallBack", &InlandSdkTools::ShowAwardVideoFailedCallBack},
        {"ShareCallBack", &InlandSdkTools::ShareCallBack},
        {"GotoMarketCallBack", &InlandSdkTools::GotoMarketCallBack},
        {"sensitiveWordsCheckNickNameCallBackSuccess", &InlandSdkTools::sensitiveWordsCheckNickNameCallBackSuccess},
        {"sensitiveWordsCheckNickNameCallBackFailed", &InlandSdkTools::sensitiveWordsCheckNickNameCallBackFailed},
    };
    for (const auto& [name, handler] : kCallbacks) {
        if (name != method) continue;
        // The handler runs before its callback is logged, so SDK calls it makes on the way appear
        // in the log ahead of the callback.
        const bool handled = (this->*handler)(text);
        SdkCallLog::Callback(method, text, handled);
        return true;
    }
    MDebug::LogWarning("sdk: unknown callback " + std::string(method) + ", dropped");
    SdkCallLog::Callback(method, text, false);
    return false;
}

// The video answers use the scene the ad manager remembered, not the SDK's text.
bool InlandSdkTools::ShowAwardVideoCallBack(std::string_view) { return TellVideoAnswer(true); }
bool InlandSdkTools::ShowAwardVideoFailedCallBack(std::string_view) { return TellVideoAnswer(false); }
// Needs no action from the game; returning true records the answer as handled. The market answer
// below works the same way.
bool InlandSdkTools::ShareCallBack(std::string_view) { return true; }
bool InlandSdkTools::GotoMarketCallBack(std::string_view) { return true; }
// The text is copied into a string because a string_view cannot be appended with + here; the view
// itself is not kept after the call.
bool InlandSdkTools::sensitiveWordsCheckNickNameCallBackSuccess(std::string_view text) {
    MDebug::Log("文字判断成功" + std::string(text));
    return true;
}
bool InlandSdkTools::sensitiveWordsCheckNickNameCallBackFailed(std::string_view text) {
    MDebug::Log("文字判断失败" + std::string(text));
    return true;
}
