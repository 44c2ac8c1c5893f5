#pragma once
// One registered ad button: its scene, the screen's reward callback, its click listener and its
// place among the listeners of watched videos. Pooled (RewardBtnInfo0): SetInfo binds it, Clear
// undoes every subscription and empties it.
#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
#include "framework/widgets/UIButton.h"

class RewardBtnInfo {
public:
    using RewardCallback = std::function<void()>;
    // Told each time a registered button's reward runs (the run report's "paid").
    using PaidListener = std::function<void(engine::GameObject* button, const std::string& scene)>;

    RewardBtnInfo() = default;
    virtual ~RewardBtnInfo() { Clear(); }
    RewardBtnInfo(const RewardBtnInfo&) = delete;
    RewardBtnInfo& operator=(const RewardBtnInfo&) = delete;

    void SetInfo(UIButton* btn, RewardCallback rewardCallback, std::string scene);
    void Clear();
    // Analytics "ads_RVbutton_show", then the button's object on.
    void Show();
    void Close();
    // Analytics "ads_RVbutton_click", then the video of this scene.
    void BtnClick();
    // A watched video of `scene`: a button of that scene pays its reward one frame later, under
    // its button's object (gone with it).
    void RewardAdSucceed(const std::string& scene);

    UIButton* Button() const { return _adBtn.Get(); }
    engine::GameObject* ButtonObject() const { return _btnObj.Get(); }
    const std::string& Scene() const { return _scene; }
    bool IsSet() const { return _adBtn.Get() != nullptr || !_scene.empty(); }

    static void SetPaidListener(PaidListener listener);

private:
    engine::Ref<engine::GameObject> _btnObj;
    engine::Ref<UIButton> _adBtn;
    std::string _scene;
    RewardCallback _rewardCallback;
    int _clickListener = 0;
    int _videoListener = 0;
    engine::Lifetime _life;  // owner of this binding's listeners
};

// The pooled form: Init is SetInfo, UnInit is Clear.
class RewardBtnInfo0 : public RewardBtnInfo {
public:
    void Init(UIButton* btn, RewardCallback rewardCallback, std::string scene) {
        SetInfo(btn, std::move(rewardCallback), std::move(scene));
    }
    void UnInit() { Clear(); }
};
