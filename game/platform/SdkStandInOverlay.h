#pragma once
// The desktop stand-in's own screens, on the canvas "/SdkStandIn" drawn above the game's three
// canvases: the SDK's exit dialogue ("ExitDialog" with the buttons "Confirm" and "Cancel") and
// its rewarded-video panel ("Video" with "Success", "Fail" and "Close"). Each covers the whole
// screen while up, so the game's screens beneath get no touches.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

class SdkStandInOverlay {
public:
    enum class ExitChoice { Confirm, Cancel };
    enum class VideoChoice { Success, Fail, Close };

    // Builds the canvas with both panels hidden; a tap on a button is reported to the callback
    // (the owner decides what closes).
    SdkStandInOverlay(engine::Scene& scene, std::function<void(ExitChoice)> onExit, std::function<void(VideoChoice)> onVideo);
    SdkStandInOverlay(const SdkStandInOverlay&) = delete;
    SdkStandInOverlay& operator=(const SdkStandInOverlay&) = delete;

    void ShowExitDialog(bool show);
    void ShowVideoPanel(bool show);
    bool ExitDialogUp() const;
    bool VideoPanelUp() const;

private:
    engine::Lifetime life_;
    engine::Ref<engine::GameObject> root_, exitDialog_, videoPanel_;
};
