/*
 * Holds back the attack during a tutorial step until the drawn path fits. Entering a step
 * registers a veto with the level control and a listener with the selection line; leaving it
 * removes both. The listener compares the new path length with the remembered one, so hints react
 * to growth and not to shortening. The veto answers at the moment of attack and completes the step
 * when it agrees. Lengths are counted in targets, which is the number of slots minus one, because
 * the first slot is the hero's.
 */
#include "tutorial/SelectJudgers.h"

#include <algorithm>

#include "board/LevelControl.h"
#include "board/SelectionLine.h"
#include "board/Slot.h"
#include "engine/core/Transform.h"
#include "tutorial/GuideBlackboard.h"
#include "tutorial/GuideManager.h"

namespace Guide {

namespace {
using Extend::Event::Callback;

// The judge's attack veto and its path listener, both under the judge's run.
void Attach(GameLogic::LevelControl* ctrl, GameLogic::SelectionLine* line, engine::LifetimeRef run, std::function<bool()> judge,
            Callback<> onChange) {
    if (ctrl) ctrl->ExtraFightJudger.push_back({run, std::move(judge)});
    if (line) line->OnSelectChange.push_back(std::move(onChange).Under(run));
}

// Finds the veto by its owner, so the run passed here must be the one Attach was given. The
// callback is only a pattern for SameAs: callers rebuild it from the same object and name, and it
// is not called here.
void Detach(GameLogic::LevelControl* ctrl, GameLogic::SelectionLine* line, engine::LifetimeRef run, const Callback<>& onChange) {
    if (ctrl) std::erase_if(ctrl->ExtraFightJudger, [&](const GameLogic::LevelControl::FightJudge& j) { return j.owner == run; });
    if (line) std::erase_if(line->OnSelectChange, [&](const Callback<>& cb) { return cb.SameAs(onChange); });
}

void Tip(const std::string& text, bool clickMaskToClose) {
    if (text.empty()) return;
    GuideManager::Instance().ShowDialogue(text, clickMaskToClose, true, Callback<>());
}
}  // namespace

SelectCountJudger::SelectCountJudger(engine::bt::Blackboard& blackboard, int count, std::string notEnoughTip, std::string enoughTip)
    : GuideAction("SelectCountJudger"),
      _count(count),
      _notEnoughTip(std::move(notEnoughTip)),
      _enoughTip(std::move(enoughTip)),
      _lvCtrl(LvCtrlOf(blackboard)),
      _selectionLine(&GameLogic::SelectionLine::Instance()) {}

void SelectCountJudger::DoEnter() {
    // A path drawn before the step starts counts as 0 until its next change, because JudgeCount
    // reads this field and not the line itself.
    _lastSelectCount = 0;
    Attach(_lvCtrl, _selectionLine, RunLife(), [this] { return JudgeCount(); },
           Callback<>(this, "OnSelectChange", [this] { OnSelectChange(); }));
}

void SelectCountJudger::DoExit() {
    Detach(_lvCtrl, _selectionLine, RunLife(), Callback<>(this, "OnSelectChange", [this] { OnSelectChange(); }));
}

// With a count of 3, growing from 2 to 3 targets reports true, while shrinking from 4 to 3 or
// jumping from 2 to 4 reports false. The remembered count is overwritten last because the
// comparison still needs the old one. An empty path gives -1.
void SelectCountJudger::OnSelectChange() {
    const int targets = static_cast<int>(_selectionLine->SlotList().size()) - 1;
    OnEnough(_lastSelectCount < targets && targets == _count);
    _lastSelectCount = targets;
}

void SelectCountJudger::OnEnough(bool enough) {
    if (enough) Tip(_enoughTip, false);
}

bool SelectCountJudger::JudgeCount() {
    if (_lastSelectCount < _count) {
        Tip(_notEnoughTip, true);
        return false;
    }
    // The judge leaves the list inside its own answer; the list is a copy, so the answer stands.
    Complete();
    return true;
}

SelectCountJudgerWithAction::SelectCountJudgerWithAction(engine::bt::Blackboard& blackboard, int count, std::string notEnoughTip,
                                                         std::string enoughTip, std::unique_ptr<JudgeAction> successAction)
    : SelectCountJudger(blackboard, count, std::move(notEnoughTip), std::move(enoughTip)),
      _successAction(successAction ? std::move(successAction) : std::make_unique<JudgeAction>()) {}

// Runs after each path change, so the action's OnExit can be called repeatedly and without an
// OnEnter before it; an action used here has to tolerate that.
void SelectCountJudgerWithAction::OnEnough(bool enough) {
    SelectCountJudger::OnEnough(enough);
    if (enough) _successAction->OnEnter();
    else _successAction->OnExit();
}

// A granted attack ends the step without another path change, so the action has to be switched off
// here as well.
void SelectCountJudgerWithAction::DoExit() {
    _successAction->OnExit();
    SelectCountJudger::DoExit();
}

SelectDiamondJudger::SelectDiamondJudger(engine::bt::Blackboard& blackboard, std::string onSelectDiamond, std::string notSelectDiamond)
    : GuideAction("SelectDiamondJudger"),
      _lvCtrl(LvCtrlOf(blackboard)),
      _selectionLine(&GameLogic::SelectionLine::Instance()),
      _onSelectDiamond(std::move(onSelectDiamond)),
      _notSelectDiamond(std::move(notSelectDiamond)) {}

void SelectDiamondJudger::DoEnter() {
    _lastSelectCount = 0;
    Attach(_lvCtrl, _selectionLine, RunLife(), [this] { return JudgeFight(); },
           Callback<>(this, "OnSelectChange", [this] { OnSelectChange(); }));
}

void SelectDiamondJudger::DoExit() {
    Detach(_lvCtrl, _selectionLine, RunLife(), Callback<>(this, "OnSelectChange", [this] { OnSelectChange(); }));
}

void SelectDiamondJudger::OnSelectChange() {
    const auto& slots = _selectionLine->SlotList();
    const int targets = static_cast<int>(slots.size()) - 1;
    GameLogic::Slot* last = slots.empty() ? nullptr : slots.back();
    // Drawing back onto a material shows nothing, since the path has to have grown.
    if (last && last->SlotType == ESlotType::Source && _lastSelectCount < targets) {
        Tip(_onSelectDiamond, true);
        GuideManager::Instance().ShowFocusTarget(last->GetTransform()->Position(), EFocusType::InScene, false);
    }
    _lastSelectCount = targets;
}

bool SelectDiamondJudger::JudgeFight() {
    const auto& slots = _selectionLine->SlotList();
    bool through = false;
    // Starts after the hero and stops before the last slot; adding 1 to i, not subtracting from
    // the unsigned size, keeps an empty list from wrapping round. Hero, material, goblin passes;
    // hero, goblin, material does not, and neither does hero, material.
    for (size_t i = 1; i + 1 < slots.size(); ++i) through = through || slots[i]->SlotType == ESlotType::Source;
    if (slots.size() >= 3 && slots.back()->SlotType != ESlotType::Source && through) {
        Complete();
        return true;
    }
    Tip(_notSelectDiamond, true);
    return false;
}

}  // namespace Guide
