#pragma once
// The in-level tutorial: owns the scripts of levels 1 and 2, starts the first one that fits at a
// level's start, cancels the running one when the level is cleared, and opens the tutorial overlay
// ("GuideUI") for the scripts' dialogues and focuses. Nothing of it is stored: it plays every
// time level 1 or 2 starts. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "framework/messaging/Callback.h"
#include "framework/states/Singleton.h"
#include "tutorial/EGuideTrigger.h"
#include "tutorial/GuideFocusType.h"

namespace Guide {
class GuideDataBase;
}

class GuideManager : public Singleton<GuideManager> {
public:
    bool IsGuiding = false;

    // Start-up: the scripts (GuideLv1, GuideLv2); the shared task clock is hooked into the scene.
    void Initialize() override;
    // The level's start: with no script running, the first script that accepts the trigger starts.
    void TrggerEnter(EGuideTrigger trigger);
    // The level's clear: the running script is stopped and the overlay closed (its pending
    // dialogue callbacks are dropped).
    void GuideCancel();
    // A script finished by itself.
    void GuideComplete();
    // Opens the overlay (no arguments) when it is not showing, then sends "UI_GUIDE_DIALOGUE".
    void ShowDialogue(const std::string& content, bool clickMaskToClose, bool placeUp, Extend::Event::Callback<> clickCallbackOnce);
    // Opens the overlay the same way, then sends "UI_GUIDE_FOCUS_TARGET".
    void ShowFocusTarget(engine::Vector3 worldPosition, Guide::EFocusType focusType, bool showPointer);

    // Tests: opens the overlay in place of the screen manager (none: "GuideUI" through UIManager).
    std::function<void()> OpenOverlayHook;

    // The running script, or none.
    Guide::GuideDataBase* CurGuide() const { return _curGuide; }
    const std::vector<std::unique_ptr<Guide::GuideDataBase>>& GuideList() const { return _guideList; }

private:
    friend class Singleton<GuideManager>;
    GuideManager();
    ~GuideManager() override;

    void OpenOverlay();

    std::vector<std::unique_ptr<Guide::GuideDataBase>> _guideList;
    Guide::GuideDataBase* _curGuide = nullptr;
};
