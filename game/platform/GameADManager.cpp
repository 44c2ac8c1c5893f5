/*
 * Carries a rewarded video from the button to the payout. PlayAwardVideo checks that a video is
 * ready, ShowAwardVideo stores the scene in _pending and asks the bridge to play, and the answer
 * comes back through the listener set in Awake. The answer empties _pending and raises the scene
 * to the success or failure listeners, so one stored scene pays at most once. The listener lists
 * are static and apart from any manager, so screens can subscribe before one exists.
 */
#include "platform/GameADManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/states/MDebug.h"
#include "platform/InlandSdkTools.h"
#include "screens/HintManager.h"

namespace {
constexpr const char* kIncentiveSwitch = "incentive_ad_2";
constexpr uint32_t kNoVideoHintText = 21;
// One counter serves both lists, so an id names a single listener and RemoveListener can search
// both without being told which.
int g_nextListenerId = 1;
}  // namespace

engine::Ref<GameADManager> GameADManager::m_Instance;

GameADManager* GameADManager::Instance() {
    // Once the manager is destroyed the Ref gives null, and the next call goes on to make a new
    // one.
    if (GameADManager* m = m_Instance.Get()) return m;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    engine::GameObject* main = scene->Find("/Main");
    if (!main) main = scene->CreateObject("Main");
    return main->AddComponent<GameADManager>();  // Awake makes it the manager
}

void GameADManager::Awake() {
    // A spare component stays on its object but takes neither the Ref nor the video answers.
    if (m_Instance.Get()) return;  // the first one stays the manager
    m_Instance = this;
    // The lambda holds a bare this, so Life() goes with it to tie it to this component. The bool
    // it returns says whether a video was waiting.
    InlandSdkTools::SetVideoAnswerListener(
        [this](bool success) { return success ? ShowAwardVideoCallBack() : ShowAwardVideoFailedCallBack(); }, Life());
}

void GameADManager::OnDestroy() {
    // Only the manager itself clears these; a spare being destroyed must not cut the live one off
    // from its answers.
    if (m_Instance.Get() == this) {
        m_Instance = nullptr;
        InlandSdkTools::SetVideoAnswerListener(nullptr);
    }
}

std::vector<GameADManager::Listener>& GameADManager::SuccessListeners() {
    // Built on first use, so a listener can be added at any point of start-up.
    static std::vector<Listener> list;
    return list;
}

std::vector<GameADManager::Listener>& GameADManager::FailedListeners() {
    static std::vector<Listener> list;
    return list;
}

int GameADManager::Add(std::vector<Listener>& list, SceneListener fn, engine::LifetimeRef owner) {
    const int id = g_nextListenerId++;
    list.push_back(Listener{id, std::move(fn), owner});
    return id;
}

int GameADManager::AddAwardVideoListener(SceneListener listener, engine::LifetimeRef owner) {
    return Add(SuccessListeners(), std::move(listener), owner);
}

int GameADManager::AddAwardVideoFailedListener(SceneListener listener, engine::LifetimeRef owner) {
    return Add(FailedListeners(), std::move(listener), owner);
}

void GameADManager::RemoveListener(int id) {
    for (auto* list : {&SuccessListeners(), &FailedListeners()})
        std::erase_if(*list, [id](const Listener& l) { return l.id == id; });
}

void GameADManager::Raise(std::vector<Listener>& list, const std::string& scene) {
    // Listeners may add or remove listeners: walk a copy, skipping those removed or gone meanwhile.
    const std::vector<Listener> snapshot = list;
    for (const Listener& l : snapshot) {
        // The id is looked up in the live list just before each call: a listener removed by an
        // earlier one in this round is skipped, and one added during the round waits for the next.
        const bool still = std::any_of(list.begin(), list.end(), [&](const Listener& x) { return x.id == l.id; });
        if (still && l.owner.Alive() && l.fn) l.fn(scene);
    }
    // Entries of dead owners are dropped only here, after the walk; until then the Alive test
    // keeps them from being called.
    std::erase_if(list, [](const Listener& l) { return !l.owner.Alive(); });
}

bool GameADManager::IncludeAD() const {
    InlandSdkTools* sdk = InlandSdkTools::Instance();
    return sdk && sdk->IncludeAD();
}

bool GameADManager::IncentiveAd() const {
    InlandSdkTools* sdk = InlandSdkTools::Instance();
    return sdk && sdk->ShowState(kIncentiveSwitch);
}

bool GameADManager::AwardVideoBtnState() const { return IncludeAD() && IncentiveAd(); }

bool GameADManager::AwardVideoBtnState(const std::string&) const { return AwardVideoBtnState(); }

// The scene is not looked at: readiness is one answer for all scenes.
bool GameADManager::HasAwardVideoAD(const std::string&) const {
    InlandSdkTools* sdk = InlandSdkTools::Instance();
    return sdk && sdk->isReadyRewardVideo();
}

void GameADManager::PlayAwardVideo(AwardAdType scene) { PlayAwardVideo(std::string(AwardAdTypeName(scene))); }

void GameADManager::PlayAwardVideo(const std::string& scene) {
    if (HasAwardVideoAD(scene)) {
        _curShowRewardVideoScene = scene;
        ShowAwardVideo(scene);
        return;
    }
    // No scene is stored on this path, so a load that finishes later does not start a video; the
    // player has to ask again.
    InlandSdkTools::IfPresent([](InlandSdkTools& sdk) { sdk.loadRewardVideo(); });
    HintManager::Instance().ShowHint(CommonFunction::GetStringData(kNoVideoHintText));
}

void GameADManager::ShowAwardVideo(const std::string& scene) {
    if (!IncludeAD()) return;
    // Stored before the SDK is asked, so that even an immediate answer finds it. Only one scene is
    // held: a new start replaces the one before.
    _pending = scene;
    InlandSdkTools::IfPresent([&](InlandSdkTools& sdk) { sdk.ShowRewardVideoAD(scene); });
}

bool GameADManager::ShowAwardVideoCallBack() {
    if (!_pending) {
        MDebug::LogWarning("ads: a video success came with no video waiting; nothing is paid");
        return false;
    }
    const std::string scene = *_pending;
    // Cleared before the listeners run, because one of them may start another video whose scene
    // must survive. With "SettlementRevival" waiting, the first success raises it and returns
    // true; a second finds nothing and returns false.
    _pending.reset();
    Raise(SuccessListeners(), scene);
    return true;
}

bool GameADManager::ShowAwardVideoFailedCallBack() {
    if (!_pending) {
        MDebug::LogWarning("ads: a video failure came with no video waiting");
        return false;
    }
    const std::string scene = *_pending;
    // Cleared first for the same reason as on success; a success that follows this failure is then
    // refused.
    _pending.reset();
    Raise(FailedListeners(), scene);
    return true;
}

void GameADManager::Initialize() {
    InlandSdkTools::IfPresent([](InlandSdkTools& sdk) { sdk.loadRewardVideo(); });
}

void GameADManager::ShowInterstitial(const std::string& eventType) {
    // Interstitials and banners leave _pending alone, so they cannot lead to a reward.
    if (IncludeAD()) InlandSdkTools::IfPresent([&](InlandSdkTools& sdk) { sdk.ShowInterstitial(eventType); });
}

void GameADManager::ShowInterstitialVideoAd(const std::string& eventType) {
    if (IncludeAD()) InlandSdkTools::IfPresent([&](InlandSdkTools& sdk) { sdk.ShowInterstitialVideoAd(eventType); });
}

void GameADManager::ShowBanner() {
    if (IncludeAD()) InlandSdkTools::IfPresent([](InlandSdkTools& sdk) { sdk.ShowBannerAd("main", true); });
}

void GameADManager::HideBanner() {
    // Not tied to the ad switch, so a banner already up can still be taken down after the switch
    // goes off.
    InlandSdkTools::IfPresent([](InlandSdkTools& sdk) { sdk.HideBannerAd(); });
}

void GameADManager::SelfHideBanner() {
    _selfHideBanner = true;
    HideBanner();
}

void GameADManager::SelfShowBanner() {
    _selfHideBanner = false;
    ShowBanner();
}
