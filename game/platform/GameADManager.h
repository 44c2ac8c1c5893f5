#pragma once
// The rewarded-video ad manager: whether ad buttons may show (the SDK's ad switch and its
// "incentive_ad_2" switch), playing a video through the SDK bridge, and the answers.
//
// The manager remembers the scene of the video it started. The first answer to it, success or
// failure, takes that scene; a success raises eventAwardVideoCallBack with it, a failure
// eventAwardVideoFailed. An answer with no video waiting (a second success, or one after the
// first answer) is reported unhandled, warned about, and pays nothing.
//
// A component on "Main": the first one made is the manager; asked for when none lives, one is
// added to "Main" of the running scene.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/AwardAdType.h"

enum class BannerAdType { main = 0 };

class GameADManager : public engine::Component {
public:
    using SceneListener = std::function<void(const std::string& scene)>;

    // The manager; made on "Main" of the running scene when none lives (nullptr without a scene).
    static GameADManager* Instance();
    // The manager if one lives; never makes one.
    static GameADManager* Existing() { return m_Instance.Get(); }

    // Listeners of the answers, with the remembered scene; each lives while its owner does.
    // Returns an id for RemoveListener.
    static int AddAwardVideoListener(SceneListener listener, engine::LifetimeRef owner);
    static int AddAwardVideoFailedListener(SceneListener listener, engine::LifetimeRef owner);
    static void RemoveListener(int id);

    bool IncludeAD() const;
    bool IncentiveAd() const;
    // Both switches on: ad buttons may show.
    bool AwardVideoBtnState() const;
    bool AwardVideoBtnState(const std::string& eventType) const;
    bool HasAwardVideoAD(const std::string& eventType) const;

    // Starts a video when one is ready (remembering the scene), else asks the SDK to load one and
    // tells the player so (hint text 21).
    void PlayAwardVideo(AwardAdType scene);
    void PlayAwardVideo(const std::string& scene);
    void ShowAwardVideo(const std::string& scene);

    // The SDK's answers; true when a video was waiting for them.
    bool ShowAwardVideoCallBack();
    bool ShowAwardVideoFailedCallBack();

    // The scene of the video last started; the one still waiting for its answer, if any.
    const std::string& curShowRewardVideoScene() const { return _curShowRewardVideoScene; }
    const std::optional<std::string>& PendingScene() const { return _pending; }

    // Offered to the platform, not called by the game.
    void Initialize();
    void ShowInterstitial(const std::string& eventType);
    void ShowInterstitialVideoAd(const std::string& eventType);
    void ShowBanner();
    void HideBanner();
    void SelfHideBanner();
    void SelfShowBanner();
    void UpdateBannerState() {}

    std::string TypeName() const override { return "GameADManager"; }
    ENGINE_CLONEABLE(GameADManager)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Listener {
        int id;
        SceneListener fn;
        engine::LifetimeRef owner;
    };
    static std::vector<Listener>& SuccessListeners();
    static std::vector<Listener>& FailedListeners();
    static int Add(std::vector<Listener>& list, SceneListener fn, engine::LifetimeRef owner);
    static void Raise(std::vector<Listener>& list, const std::string& scene);

    static engine::Ref<GameADManager> m_Instance;
    std::string _curShowRewardVideoScene;
    std::optional<std::string> _pending;
    bool _selfHideBanner = false;
};
