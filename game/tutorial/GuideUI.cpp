/*
 * Drives the tutorial overlay while it is shown. OnShow() subscribes ShowDialogue() and
 * FocusTarget() to their messages and starts the per-frame Update(). A dialogue queues its
 * callback, and BtnEvnt_Mask(), reached from the mask button or from Update(), closes the screen
 * and then runs the queue. ShowMask() ties the mask to the board's path drawing, so one is on
 * while the other is off; OnClose() hands drawing back a few frames later. Widgets are hidden
 * through their alpha, except the mask, whose object is switched off.
 */
#include "tutorial/GuideUI.h"

#include "board/BoardCamera.h"
#include "board/LevelManager.h"
#include "board/SelectionLine.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/messaging/Scheduler.h"
#include "framework/screens/UIManager.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/MouseEvent.h"
#include "framework/widgets/UIButton.h"
#include "tutorial/GuideMaskController.h"

using Extend::Event::Callback;

namespace {
void SetAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
    if (engine::CanvasGroup* g = group.Get()) g->SetAlpha(alpha);
}
bool Opaque(const engine::Ref<engine::CanvasGroup>& group) {
    engine::CanvasGroup* g = group.Get();
    return g && g->Alpha() > 0.0f;
}
engine::RectTransform* RectOf(engine::CanvasGroup* group) {
    return group ? group->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
}
engine::Camera* BoardCameraNow() {
    GameLogic::BoardCamera* board = GameLogic::LevelManager::Instance().BoardCamera();
    return board ? board->GetGameObject()->GetComponent<engine::Camera>() : nullptr;
}
}  // namespace

void GuideUI::OnInitialize(engine::Transform* root) {
    GuideUIBase::OnInitialize(root);
    if (UIButton* mask = Btn_Mask.Get()) {
        mask->OnClick().AddListener([this] { BtnEvnt_Mask(); }, Life());
        // Every touch on the mask counts: no click cool-down.
        mask->SetCDTimer(0.0f);
        _maskController = mask->GetGameObject()->GetComponent<GuideMaskController>();
    }
    // A missing binding leaves the reference empty, and every later use checks for that, so the
    // overlay still runs without the missing part.
    _select01Trans = RectOf(CvsGrp_Select01.Get());
    _select02Trans = RectOf(CvsGrp_Select02.Get());
    _dialogueTrans = RectOf(CvsGrp_DialogueRoot.Get());
    _boardCam = BoardCameraNow();
    _uiCam = UIManager::Instance().UICamera();
    // The board camera may still be null here, as it is taken from the level's board;
    // FocusTarget() looks it up again when it needs it.
    if (GuideMaskController* controller = _maskController.Get()) controller->Init(_boardCam.Get(), _uiCam.Get());
    else MDebug::LogError(std::string(NAME) + ": no GuideMaskController on \"Mask\"");
}

Callback<> GuideUI::ActivateCallback() { return Callback<>(this, "ActiveSelectionLine", [this] { ActiveSelectionLine(); }); }

// Rebuilt on each call, so the object passed to RemoveUpdator() is a new one that matches the
// added one by owner and name. Keep the name unchanged between the two uses.
Callback<> GuideUI::UpdateCallback() { return Callback<>(this, "Update", [this] { Update(); }).Under(ShownLife()); }

void GuideUI::OnShow(const UIArgs& args) {
    GuideUIBase::OnShow(args);
    // Keeps Update() idle after opening. Only a dialogue sent with clickMaskToClose false turns
    // the touch check on.
    _clickMaskToClose = true;
    _press = false;
    CleanUI();
    MessageCenter::AddListener(MessageID::UI_GUIDE_DIALOGUE,
                               Callback<std::string, bool, bool, Callback<>>(this, &GuideUI::ShowDialogue, "ShowDialogue").Under(ShownLife()));
    MessageCenter::AddListener(UI_GUIDE_FOCUS_TARGET,
                               Callback<engine::Vector3, EFocusType, bool>(this, &GuideUI::FocusTarget, "FocusTarget").Under(ShownLife()));
    Scheduler::Instance().AddUpdator(UpdateCallback());
}

void GuideUI::OnClose() {
    GuideUIBase::OnClose();
    // Removing first leaves a single pending reactivation, counted from this close and not from an
    // earlier one.
    Scheduler::Instance().RemoveFrame(ActivateCallback());
    Scheduler::Instance().AddFrame(kReactivateFrames, false, ActivateCallback());
    Scheduler::Instance().RemoveUpdator(UpdateCallback());
    // A close that is not a dismissal (the level's clear) drops what was pending: those steps are
    // stopped, and the next dismissal must not reach them.
    _clickCallback.clear();
    _press = false;
}

void GuideUI::CleanUI() {
    // This also turns drawing on at once, so a caller that wants the mask has to raise it after
    // CleanUI(), as ShowDialogue() does.
    ShowMask(false);
    SetAlpha(CvsGrp_DialogueRoot, 0.0f);
    SetAlpha(CvsGrp_Select01, 0.0f);
    SetAlpha(CvsGrp_Select02, 0.0f);
}

void GuideUI::ShowMask(bool state) {
    // Cancels the reactivation left by the last close. Without this, a screen reopened 2 frames
    // after closing would have drawing switched on about 3 frames later, under a mask that is
    // already up.
    Scheduler::Instance().RemoveFrame(ActivateCallback());
    if (UIButton* mask = Btn_Mask.Get()) mask->GetGameObject()->SetActive(state);
    GameLogic::SelectionLine::Instance().SetIsActive(!state);
}

void GuideUI::ActiveSelectionLine() { GameLogic::SelectionLine::Instance().SetIsActive(true); }

void GuideUI::ShowDialogue(const std::string& content, bool clickMaskToClose, bool placeUp, Callback<> callback) {
    CleanUI();
    _clickMaskToClose = clickMaskToClose;
    _press = false;
    if (clickMaskToClose) ShowMask(true);
    // Callbacks of earlier dialogues that were never dismissed stay and run with this one.
    if (!callback.Empty()) _clickCallback.push_back(std::move(callback));
    if (GuideMaskController* controller = _maskController.Get()) controller->ShowGuideMask(GuideMaskController::EMaskType::Empty, engine::Vector3{});
    SetAlpha(CvsGrp_DialogueRoot, 1.0f);
    if (engine::Text* text = Txt_Content.Get()) text->SetText(content);
    if (engine::RectTransform* bubble = _dialogueTrans.Get()) bubble->SetAnchoredPosition({0.0f, placeUp ? kBubbleUpY : kBubbleDownY});
}

// Leaves the dialogue bubble and the queued callbacks alone, so a dialogue sent just before the
// focus stays on screen beside the pointer. Both pointers are cleared first, because a focus may
// switch from a screen element to a board cell.
void GuideUI::FocusTarget(engine::Vector3 position, EFocusType focusType, bool showPointer) {
    ShowMask(true);
    SetAlpha(CvsGrp_Select01, 0.0f);
    SetAlpha(CvsGrp_Select02, 0.0f);
    engine::Transform* root = Tran_UIRoot.Get();
    if (!root) return;
    engine::Vector2 centre{};
    if (focusType == EFocusType::InUI) {
        if (showPointer) SetAlpha(CvsGrp_Select02, 1.0f);
        // A screen element already lies in the UI's world space, so one inverse transform gives
        // the point in the root's space. Pointer and hole both use it.
        const engine::Vector3 local = root->InverseTransformPoint(position);
        centre = {local.x, local.y};
        if (engine::RectTransform* pointer = _select02Trans.Get()) pointer->SetLocalPosition({centre.x, centre.y, 0.0f});
    } else {
        if (showPointer) SetAlpha(CvsGrp_Select01, 1.0f);
        if (!_boardCam.Get()) _boardCam = BoardCameraNow();
        engine::Camera* boardCam = _boardCam.Get();
        auto* rect = dynamic_cast<engine::RectTransform*>(root);
        bool placed = false;
        if (boardCam && rect) {
            // A board cell is seen by another camera than the UI, so its position takes two steps:
            // the board camera projects it to screen pixels, then the UI camera maps those into
            // the root's rectangle.
            const engine::Vector3 screen = boardCam->WorldToScreenPoint(position);
            placed = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y}, _uiCam.Get(), &centre);
        }
        if (!placed) {
            MDebug::LogError("物品拾取位置转换失败");
            return;
        }
        if (engine::RectTransform* pointer = _select01Trans.Get()) pointer->SetLocalPosition({centre.x, centre.y, 0.0f});
    }
    if (GuideMaskController* controller = _maskController.Get())
        controller->ShowGuideMask(GuideMaskController::EMaskType::UI, engine::Vector3{centre.x, centre.y, 0.0f});
}

void GuideUI::BtnEvnt_Mask() {
    // Taken before the close, which drops whatever is still pending.
    std::vector<Callback<>> pending;
    // The swap empties the queue before anything runs, so a callback that opens the next dialogue
    // adds to a fresh list and does not disturb the loop below.
    pending.swap(_clickCallback);
    UIManager::Instance().CloseGameUI(NAME);
    // The close comes before this loop, so a callback may open the screen again without having it
    // closed behind it. Callbacks that are no longer alive are skipped.
    for (const Callback<>& cb : pending)
        if (cb.Alive()) cb();
}

void GuideUI::Update() {
    // With clickMaskToClose true the mask button does the closing, so touches are not tracked
    // here.
    if (_clickMaskToClose) return;
    if (MouseEvent::IsPointDown()) {
        // A release counts only after a press seen here. If the finger was already down when the
        // dialogue appeared, lifting it does not close the dialogue.
        _press = true;
    } else if (_press && MouseEvent::IsPointUp()) {
        _press = false;
        BtnEvnt_Mask();
    }
}

std::string GuideUI::DialogueText() const {
    engine::Text* text = Txt_Content.Get();
    // CleanUI() hides the bubble by alpha and leaves its old text in place, so the text counts
    // only while the alpha is above zero.
    return text && Opaque(CvsGrp_DialogueRoot) ? text->GetText() : std::string();
}

bool GuideUI::IsMaskShown() const {
    UIButton* mask = Btn_Mask.Get();
    return mask && mask->GetGameObject()->ActiveSelf();
}

const char* GuideUI::PointerShown() const {
    if (Opaque(CvsGrp_Select01)) return "scene";
    if (Opaque(CvsGrp_Select02)) return "ui";
    return nullptr;
}
