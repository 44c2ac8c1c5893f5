/*
 * Walks a guide through its steps. ShowGuide picks the index and resets the backdrop, ShowIdx
 * either shows that step through ShowGuideData or finishes the guide past the end, and CloseGuide
 * ends the step and may chain to the next. _curidx is the position, while curGuideData is the step
 * whose dialogue may be open, so the old dialogue has to be closed before curGuideData is
 * replaced.
 */
#include "tutorial/GuideLineBase.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/messaging/Scheduler.h"
#include "framework/screens/UIManager.h"
#include "framework/states/MDebug.h"
#include "platform/GameAnalyticsUtil.h"
#include "tutorial/GuideHistory.h"
#include "tutorial/GuideLineData.h"
#include "tutorial/GuideLineManager.h"
#include "tutorial/GuideLineShaderController.h"
#include "tutorial/GuideLockDelay.h"
#include "tutorial/MainLineGuideUI.h"

using Extend::Event::Callback;

namespace {
constexpr const char* kDialogueUI = "DialogueUI";

void HideFinger() {
    if (engine::GameObject* finger = MainLineGuideUI::ObjFinger.Get()) finger->SetActive(false);
}

engine::GameObject* FindTarget(const std::string& name) {
    engine::Scene* scene = engine::Scene::Current();
    return scene && !name.empty() ? scene->Find(name) : nullptr;
}
}  // namespace

// A value out of range is reported and leaves GuideID as it was; End is refused too, being no
// guide.
void GuideLineBase::ReadFields(const engine::TemplateFields& fields) {
    const int id = fields.Int("GuideID", 0);
    if (id < 0 || id >= static_cast<int>(GuideLineID::End)) fields.Error("GuideID", "is not a guide (0 to 8)");
    else GuideID = static_cast<GuideLineID>(id);
}

// An empty cache means not filled yet, so a guide without steps is scanned on each call. Children
// without a GuideLineData are skipped: an index counts steps, not children.
const std::vector<engine::Ref<GuideLineData>>& GuideLineBase::AllGuide() {
    if (_allGuide.empty()) {
        engine::Transform* t = GetTransform();
        for (int i = 0; t && i < t->ChildCount(); ++i)
            if (GuideLineData* data = t->GetChild(i)->GetGameObject()->GetComponent<GuideLineData>()) _allGuide.push_back(data);
    }
    return _allGuide;
}

void GuideLineBase::ResetIdxName() {
    // AllGuide fills only an empty list, so the old one has to go first.
    _allGuide.clear();
    engine::Transform* t = GetTransform();
    int idx = 0;
    for (int i = 0; t && i < t->ChildCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->GetGameObject();
        if (!child->GetComponent<GuideLineData>()) continue;
        child->SetName(std::to_string(idx++));
    }
    AllGuide();
}

// Gives nullptr outside the list, which covers both -1 (no step shown) and the index just past the
// last step.
GuideLineData* GuideLineBase::Step(int idx) {
    const auto& all = AllGuide();
    return idx >= 0 && idx < static_cast<int>(all.size()) ? all[static_cast<size_t>(idx)].Get() : nullptr;
}

bool GuideLineBase::IsCurrentGuide() const { return GuideLineManager::Instance().curGuideLineID == GuideID; }

// From -1 this shows step 0, from 2 step 3. After the last step the index equals the step count,
// and ShowIdx then finishes the guide.
void GuideLineBase::ShowGuide(int guideid) { ShowGuide(guideid, _curidx < 0 ? 0 : _curidx + 1); }

void GuideLineBase::ShowGuide(int guideid, int idx) {
    if (idx < 0) {
        MDebug::LogError("引导步骤错误 " + std::string(GuideLineName(guideid)) + " " + std::to_string(idx));
        return;
    }
    CancelDelayed();
    _curidx = idx;
    if (GuideLockDelay* lock = MainLineGuideUI::lockDelay.Get()) lock->SetCloseTime();
    MainLineGuideUI::SetBtnBGState(true);
    if (GuideLineShaderController* shader = MainLineGuideUI::BGShaderControl.Get()) shader->FullCircle();
    // Must run before ShowIdx: curGuideData still names the former step here, and its dialogue is
    // the one to close.
    ShowGuideObj(idx);
    ShowIdx();
}

void GuideLineBase::ShowGuideObj(int /*idx*/) {
    AllGuide();
    GuideLineData* shown = curGuideData.Get();
    if (shown && !shown->DialogueStart.empty()) {
        UIManager::Instance().CloseGameUI(kDialogueUI);
        curGuideData = nullptr;
    }
}

void GuideLineBase::ShowIdx() {
    if (Step(_curidx)) {
        ShowGuideData();
        return;
    }
    // Past the last step: the guide is done.
    curGuideData = nullptr;
    MainLineGuideUI::SetBtnBGState(false);
    if (GuideLineShaderController* shader = MainLineGuideUI::BGShaderControl.Get()) shader->ClearCircle();
    if (IsCurrentGuide()) GuideLineManager::Instance().FinishGuide(true);
}

// Needs _curidx to name an existing step, which ShowIdx checks before calling; the step is used
// below without a null test.
void GuideLineBase::ShowGuideData() {
    GuideLineData* step = Step(_curidx);
    curGuideData = step;
    GameAnalyticsUtil::GuideShow(static_cast<int>(GuideID), _curidx);
    GuideHistory::Run().Add({"show", "", GuideLineName(GuideID), _curidx});
    if (engine::Image* image = MainLineGuideUI::imgbg.Get()) image->SetColor(step->BGColor);
    if (step->DelayLight <= 0.0f || step->TargetName.empty()) {
        // A missing target ends the step here, with its screen closed and no dialogue opened. With
        // a delay, the target is looked up only when the timer fires.
        if (!ShowTarget(step)) return;
    } else {
        engine::Ref<GuideLineData> later = step;
        // The timer is tied to delayed_, so CancelDelayed drops it, and it holds the step through
        // a Ref that is tested again when it fires.
        Scheduler::Instance().AddTimer(step->DelayLight, false, Callback<>([this, later] {
                                                                     if (GuideLineData* s = later.Get()) ShowTarget(s);
                                                                 }).Under(delayed_.Life()));
    }
    ShowDialogue();
}

// No target name counts as success with nothing lit. An object without a RectTransform is treated
// like a missing one.
bool GuideLineBase::ShowTarget(GuideLineData* step) {
    if (step->TargetName.empty()) return true;
    engine::GameObject* found = FindTarget(step->TargetName);
    auto* rect = found ? dynamic_cast<engine::RectTransform*>(found->GetTransform()) : nullptr;
    if (!rect) {
        MDebug::LogError("没有找到引导高亮位置" + step->TargetName);
        UIManager::Instance().CloseGameUI(MainLineGuideUI::NAME);
        return false;
    }
    if (GuideLineShaderController* shader = MainLineGuideUI::BGShaderControl.Get())
        shader->SetShowGuide(rect, step->HoleType, MainLineGuideUI::ObjFinger.Get(), step->RaycastType);
    return true;
}

void GuideLineBase::ShowDialogue() {
    GuideLineData* step = curGuideData.Get();
    if (!step || step->DialogueStart.empty()) return;
    // Without a vertical offset the dialogue opens at once, even when the lighting is still
    // waiting for DelayLight.
    if (step->DialogueOffset.y == 0.0f) {
        UIManager::Instance().ShowGameUI(kDialogueUI, {step->DialogueStart, false});
        return;
    }
    // Beside the target, once it is lit.
    engine::Ref<GuideLineData> later = step;
    const auto open = [later] {
        GuideLineData* s = later.Get();
        engine::GameObject* target = s ? FindTarget(s->TargetName) : nullptr;
        // The target is looked up again at opening time, since the bubble needs its position at
        // that moment; if it is gone, no dialogue opens.
        if (target) UIManager::Instance().ShowGameUI(kDialogueUI, {s->DialogueStart, false, target->GetTransform()->Position(), s->DialogueOffset});
    };
    if (step->DelayLight <= 0.0f) open();
    else Scheduler::Instance().AddTimer(step->DelayLight, false, Callback<>(open).Under(delayed_.Life()));
}

// Back at -1, the next ShowGuide without an index begins at step 0. An open dialogue is not closed
// here.
void GuideLineBase::ClearGuide() {
    CancelDelayed();
    _curidx = -1;
    HideFinger();
}

void GuideLineBase::CloseGuide() {
    CancelDelayed();
    // Closes the dialogue while curGuideData still names its step.
    ShowGuideObj(_curidx);
    curGuideData = nullptr;
    HideFinger();
    MainLineGuideUI::SetBtnBGState(false);
    if (_curidx >= 0) GuideHistory::Run().Add({"close", "", GuideLineName(GuideID), _curidx});
    const int last = static_cast<int>(AllGuide().size()) - 1;
    // With four steps, last is 3: index 3 ends the screen, and so does 4, the index left after
    // running past the end. A guide without steps has last = -1 and also comes here.
    if (_curidx >= last) {
        GuideLineData* lastStep = Step(last);
        // Passes false because the screen is closed just below, so FinishGuide only moves the
        // progress on.
        if (lastStep && lastStep->EndShowNext && IsCurrentGuide()) GuideLineManager::Instance().FinishGuide(false);
        UIManager::Instance().CloseGameUI(MainLineGuideUI::NAME);
        return;
    }
    if (GuideLineData* step = Step(_curidx); step && step->EndShowNext) ShowGuide(static_cast<int>(GuideID));
}
