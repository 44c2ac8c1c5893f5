#pragma once
// The tutorial's simple steps: fixing the level's generator, pointing at a place, an analytics
// mark, a dialogue, a tutorial object in the scene, and a path drawn by the script.
#include <cstdint>
#include <string>

#include "board/NodeIndex.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "tutorial/GuideAction.h"
#include "tutorial/GuideFocusType.h"

namespace engine {
class GameObject;
namespace bt {
class Blackboard;
}
}  // namespace engine

namespace GameLogic {
class LevelControl;
class SelectionLine;
}  // namespace GameLogic

namespace Guide {

// The level control's generator becomes a new one seeded with the given seed (so the board is the
// same on every play); completes at once.
class FixedRandomSeed : public GuideAction {
public:
    FixedRandomSeed(engine::bt::Blackboard& blackboard, int32_t randomSeed);

protected:
    void DoExecute() override;

private:
    GameLogic::LevelControl* _lvCtrl = nullptr;
    int32_t _randomSeed = 0;
};

// Points the overlay at a place and completes at once: a given position of the given kind, or the
// hero's cell or a board cell (board space) with or without the pointer. A cell without a slot
// (or no hero), or a position that was not found (`found` false), is logged and the step
// completes without pointing.
class FocusPosition : public GuideAction {
public:
    FocusPosition(engine::Vector3 position, EFocusType focusType, bool showPointer = true, bool found = true);
    FocusPosition(engine::bt::Blackboard& blackboard, bool isPlayer, NodeIndex boardIndex, bool showPointer);

protected:
    void DoEnter() override;
    void DoExecute() override;

private:
    GameLogic::LevelControl* _lvCtrl = nullptr;
    engine::Vector3 _position{};
    EFocusType _focusType = EFocusType::InScene;
    bool _isPlayer = false;
    NodeIndex _boardIndex = NodeIndex::Invalid;
    bool _showPointer = true;
    bool _fromBoard = false;  // made with (is-hero, cell, show-pointer)
    bool _found = true;       // a given position was found when the step was made
    bool _placed = true;      // the position could be found this run
};

// The tutorial's analytics mark (guide name, step); completes at once.
class GuideAnalytics : public GuideAction {
public:
    GuideAnalytics(std::string guideName, int step);

protected:
    void DoEnter() override;
    void DoExecute() override;

private:
    std::string _guideName;
    int _step = 0;
};

// A dialogue through the overlay; completes when the player dismisses it.
class ShowDialogue : public GuideAction {
public:
    ShowDialogue(std::string content, bool clickMaskToClose = true, bool placeUp = true);

protected:
    void DoEnter() override;

private:
    std::string _content;
    bool _clickMaskToClose = true;
    bool _placeUp = true;
};

// A tutorial object (the tutorial object templates) in the scene, without a parent, while the step
// runs; never completes by itself. An object that cannot be made is logged and the step completes.
class ShowSceneObj : public GuideAction {
public:
    explicit ShowSceneObj(std::string objName);

protected:
    void DoEnter() override;
    void DoExit() override;

private:
    std::string _objName;
    engine::Ref<engine::GameObject> _guideObj;
};

// The path becomes the hero plus the slot at the cell (no joining rules); a cell without a slot
// changes nothing (logged). Completes at once.
class SelectIndex : public GuideAction {
public:
    SelectIndex(engine::bt::Blackboard& blackboard, NodeIndex index);

protected:
    void DoExecute() override;

private:
    GameLogic::LevelControl* _lvCtrl = nullptr;
    GameLogic::SelectionLine* _selectionLine = nullptr;
    NodeIndex _index = NodeIndex::Invalid;
};

}  // namespace Guide
