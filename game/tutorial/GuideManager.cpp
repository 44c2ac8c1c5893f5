/*
 * Runs at most one tutorial script at a time and passes its dialogues and focuses to the overlay
 * as messages. Initialize fills the list, TrggerEnter picks from it in list order, and GuideCancel
 * or GuideComplete frees the slot for the next trigger. _curGuide is only a borrowed pointer into
 * the list, which owns the scripts.
 */
#include "tutorial/GuideManager.h"

#include "engine/bt/Clock.h"
#include "engine/core/Scene.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/screens/UIManager.h"
#include "tutorial/GuideHistory.h"
#include "tutorial/GuideLv1.h"
#include "tutorial/GuideLv2.h"
#include "tutorial/GuideUI.h"

GuideManager::GuideManager() = default;
GuideManager::~GuideManager() = default;

void GuideManager::Initialize() {
    // Must precede the clear, which destroys the scripts and would leave _curGuide dangling.
    if (_curGuide) GuideCancel();
    _guideList.clear();
    _guideList.push_back(std::make_unique<Guide::GuideLv1>(this, EGuideTrigger::LevelStart));
    _guideList.push_back(std::make_unique<Guide::GuideLv2>(this, EGuideTrigger::LevelStart));
    IsGuiding = false;
    GuideHistory::Run().Clear();
    if (engine::Scene* scene = engine::Scene::Current()) engine::bt::Clock::Shared().Attach(*scene);
}

void GuideManager::TrggerEnter(EGuideTrigger trigger) {
    if (_curGuide) return;
    for (auto& guide : _guideList) {
        if (!guide->IsTriggerValid(trigger)) continue;
        _curGuide = guide.get();
        // Both fields are set before GuideStart, so a script that completes during its own start
        // leaves the manager idle instead of being marked as running afterwards.
        IsGuiding = true;
        _curGuide->GuideStart();
        return;
    }
}

void GuideManager::GuideCancel() {
    if (!_curGuide) return;
    // The local copy is needed because the fields are cleared first: while the script stops, the
    // manager already reports that none is running.
    Guide::GuideDataBase* guide = _curGuide;
    IsGuiding = false;
    _curGuide = nullptr;
    GuideHistory::Run().Add({"cancel", guide->Name(), "", guide->CurrentStep()});
    guide->GuideCancel();
    if (UIManager::Instance().IsTheUIShowing(GuideUI::NAME)) UIManager::Instance().CloseGameUI(GuideUI::NAME);
}

void GuideManager::GuideComplete() {
    IsGuiding = false;
    _curGuide = nullptr;
}

void GuideManager::OpenOverlay() {
    if (OpenOverlayHook) {
        OpenOverlayHook();
        return;
    }
    if (!UIManager::Instance().IsTheUIShowing(GuideUI::NAME)) UIManager::Instance().ShowGameUI(GuideUI::NAME, {});
}

void GuideManager::ShowDialogue(const std::string& content, bool clickMaskToClose, bool placeUp, Extend::Event::Callback<> clickCallbackOnce) {
    // The overlay is opened without arguments and gets its content from the message, so it has to
    // be open before the message goes out.
    OpenOverlay();
    MessageCenter::SendMessage(MessageID::UI_GUIDE_DIALOGUE, content, clickMaskToClose, placeUp, clickCallbackOnce);
}

void GuideManager::ShowFocusTarget(engine::Vector3 worldPosition, Guide::EFocusType focusType, bool showPointer) {
    OpenOverlay();
    MessageCenter::SendMessage(GuideUI::UI_GUIDE_FOCUS_TARGET, worldPosition, focusType, showPointer);
}
