/*
 * Carries out the single steps a tutorial script is built from. GuideAction runs DoEnter and then
 * DoExecute, so lookups and set-up sit in the former and completion mostly in the latter.
 * ShowDialogue stays open until its callback comes and ShowSceneObj until it is stopped, unless
 * its object could not be made; the others complete within their start. Steps that use the board
 * read the level control from the blackboard in their constructor, so it must be stored there
 * before the tree is built.
 */
#include "tutorial/GuideActions.h"

#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/SelectionLine.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/states/MDebug.h"
#include "platform/GameAnalyticsUtil.h"
#include "resources/ABSourcePath.h"
#include "tutorial/GuideBlackboard.h"
#include "tutorial/GuideManager.h"
#include "units/PlayerUnit.h"

namespace Guide {

namespace {
// Null covers a missing level control, a missing board and a cell without a slot alike, so callers
// need one check.
GameLogic::Slot* SlotAt(GameLogic::LevelControl* ctrl, NodeIndex index) {
    return ctrl && ctrl->LevelBoard ? ctrl->LevelBoard->GetSlot(index) : nullptr;
}
}  // namespace

FixedRandomSeed::FixedRandomSeed(engine::bt::Blackboard& blackboard, int32_t randomSeed)
    : GuideAction("FixedRandomSeed"), _lvCtrl(LvCtrlOf(blackboard)), _randomSeed(randomSeed) {}

void FixedRandomSeed::DoExecute() {
    // Only numbers drawn after this point follow the seed, so the step has to run before the draws
    // it is meant to fix.
    if (_lvCtrl) _lvCtrl->Random = std::make_unique<GameRandom>(_randomSeed);
    else MDebug::LogWarning("FixedRandomSeed: no level control; the level keeps its generator");
    Complete();
}

FocusPosition::FocusPosition(engine::Vector3 position, EFocusType focusType, bool showPointer, bool found)
    : GuideAction("FocusPosition"), _position(position), _focusType(focusType), _showPointer(showPointer), _found(found) {}

// The position stays unset here; DoEnter looks it up on each run, because the hero's cell can
// change after the tree is built.
FocusPosition::FocusPosition(engine::bt::Blackboard& blackboard, bool isPlayer, NodeIndex boardIndex, bool showPointer)
    : GuideAction("FocusPosition"),
      _lvCtrl(LvCtrlOf(blackboard)),
      _focusType(EFocusType::InScene),
      _isPlayer(isPlayer),
      _boardIndex(boardIndex),
      _showPointer(showPointer),
      _fromBoard(true) {}

void FocusPosition::DoEnter() {
    // Reset on every run, so a slot missing in one run does not keep a later run from pointing.
    _placed = _found;
    if (!_fromBoard || _focusType != EFocusType::InScene) return;
    GameLogic::Slot* slot = nullptr;
    if (_isPlayer) {
        GameLogic::PlayerUnit* hero = _lvCtrl ? _lvCtrl->Player : nullptr;
        slot = hero ? hero->Slot : nullptr;
    } else {
        slot = SlotAt(_lvCtrl, _boardIndex);
    }
    if (!slot) {
        MDebug::LogWarning("FocusPosition: no slot at " + (_isPlayer ? std::string("the hero's cell") : _boardIndex.ToString()) +
                           "; nothing is pointed at");
        _placed = false;
        return;
    }
    // The position is read once per run; the step does not update it if the slot's object moves
    // later.
    _position = slot->GetTransform()->Position();
}

void FocusPosition::DoExecute() {
    if (_placed) GuideManager::Instance().ShowFocusTarget(_position, _focusType, _showPointer);
    // Completes even when nothing was pointed at, so a missing cell does not hold up the script.
    Complete();
}

GuideAnalytics::GuideAnalytics(std::string guideName, int step) : GuideAction("GuideAnalytics"), _guideName(std::move(guideName)), _step(step) {}

void GuideAnalytics::DoEnter() { GameAnalyticsUtil::NewGuide(_guideName, _step); }

void GuideAnalytics::DoExecute() { Complete(); }

ShowDialogue::ShowDialogue(std::string content, bool clickMaskToClose, bool placeUp)
    : GuideAction("ShowDialogue"), _content(std::move(content)), _clickMaskToClose(clickMaskToClose), _placeUp(placeUp) {}

// DoExecute is not overridden and does nothing, so the step stays in progress until the callback
// calls Complete.
void ShowDialogue::DoEnter() {
    // The callback belongs to this run: once the step has ended (or the tree is gone) it never runs.
    GuideManager::Instance().ShowDialogue(_content, _clickMaskToClose, _placeUp,
                                          Extend::Event::Callback<>(this, "Complete", [this] { Complete(); }).Under(RunLife()));
}

ShowSceneObj::ShowSceneObj(std::string objName) : GuideAction("ShowSceneObj"), _objName(std::move(objName)) {}

void ShowSceneObj::DoEnter() {
    engine::GameObject* obj = GameLogic::LevelPool::Instance(ABSourcePath::GetGuideObjPath(_objName), nullptr, EAllocType::Temp);
    if (!obj) {
        MDebug::LogError("ShowSceneObj: the tutorial object \"" + _objName + "\" could not be made; the step ends");
        // Completing inside DoEnter ends the run at once; DoExit then finds an empty reference and
        // releases nothing.
        Complete();
        return;
    }
    _guideObj = obj;
}

// The object goes back through LevelPool, where it came from. The reference is cleared so that a
// later exit cannot release the same object again.
void ShowSceneObj::DoExit() {
    if (engine::GameObject* obj = _guideObj.Get()) GameLogic::LevelPool::ReleaseObject(obj, false);
    _guideObj = {};
}

SelectIndex::SelectIndex(engine::bt::Blackboard& blackboard, NodeIndex index)
    : GuideAction("SelectIndex"), _lvCtrl(LvCtrlOf(blackboard)), _selectionLine(&GameLogic::SelectionLine::Instance()), _index(index) {}

void SelectIndex::DoExecute() {
    GameLogic::Slot* slot = SlotAt(_lvCtrl, _index);
    if (!slot) {
        MDebug::LogWarning("SelectIndex: no slot at " + _index.ToString() + "; the path stays");
    } else {
        // The path starts at the hero; an empty path gets the hero's slot first.
        GameLogic::PlayerUnit* hero = _lvCtrl ? _lvCtrl->Player : nullptr;
        // This must come before SelectByGuide, or the chosen slot would be the first point in
        // place of the hero's.
        if (_selectionLine->SlotList().empty() && hero && hero->Slot) _selectionLine->AddPoint(hero->Slot);
        _selectionLine->SelectByGuide(slot);
    }
    Complete();
}

}  // namespace Guide
