#pragma once
// The tutorial overlay (Top canvas, no arguments): a dialogue bubble above or below the board, a
// pointer on a board cell or a screen element, and a full-screen mask with a hole over what is
// pointed at. Opened by GuideManager for a dialogue or a focus.
//
// - While the mask is up the board takes no drawing (the path's IsActive is off); touching the
//   mask dismisses the screen: it closes and runs, once, every dialogue callback still pending.
// - A dialogue without mask closes at the next touch down and up anywhere (the per-frame check,
//   a global Scheduler updater while shown), the same way.
// - Any other close (the level's clear) drops the pending callbacks without running them.
// - Drawing comes back 5 frames after a close (so the closing touch does not draw), or at once
//   when a new dialogue without mask cleans the screen.
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "framework/messaging/Callback.h"
#include "framework/messaging/MessageKey.h"
#include "tutorial/GuideFocusType.h"
#include "tutorial/GuideUIBase.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine
#include "tutorial/GuideMaskController.h"

class GuideUI : public GuideUIBase {
public:
    static constexpr const char* NAME = "GuideUI";
    using EFocusType = Guide::EFocusType;
    // World position, focus kind, show the pointer.
    static constexpr Extend::Event::MessageKey<engine::Vector3, EFocusType, bool> UI_GUIDE_FOCUS_TARGET{"UI_GUIDE_FOCUS_TARGET"};
    static constexpr uint32_t kReactivateFrames = 5;  // frames between a close and drawing again
    static constexpr float kBubbleUpY = 390.0f;       // the bubble's anchored y above the board
    static constexpr float kBubbleDownY = -440.0f;    // and below it

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

    // "UI_GUIDE_DIALOGUE"
    void ShowDialogue(const std::string& content, bool clickMaskToClose, bool placeUp, Extend::Event::Callback<> callback);
    // "UI_GUIDE_FOCUS_TARGET"
    void FocusTarget(engine::Vector3 position, EFocusType focusType, bool showPointer);
    // The mask button: closes the screen, then runs the pending callbacks once.
    void BtnEvnt_Mask();
    void ShowMask(bool state);
    void CleanUI();
    void ActiveSelectionLine();

    // For the report and tests: the bubble's text while it is shown ("" otherwise), whether the
    // mask is up, which pointer is shown ("scene", "ui" or none).
    std::string DialogueText() const;
    bool IsMaskShown() const;
    const char* PointerShown() const;
    std::size_t PendingCallbacks() const { return _clickCallback.size(); }
    GuideMaskController* MaskController() const { return _maskController.Get(); }

private:
    void Update();
    Extend::Event::Callback<> ActivateCallback();
    Extend::Event::Callback<> UpdateCallback();

    std::vector<Extend::Event::Callback<>> _clickCallback;
    engine::Ref<GuideMaskController> _maskController;
    engine::Ref<engine::RectTransform> _select01Trans;
    engine::Ref<engine::RectTransform> _select02Trans;
    engine::Ref<engine::RectTransform> _dialogueTrans;
    bool _clickMaskToClose = true;
    engine::Ref<engine::Camera> _boardCam;
    engine::Ref<engine::Camera> _uiCam;
    bool _press = false;
};
