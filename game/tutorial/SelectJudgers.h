#pragma once
// The judges of the drawn path. While one runs it is one of the level control's attack judges and
// listens to every change of the path; the attack is refused (with a tip) until the path is what
// the step asks for, and the judge completes inside the answer that lets the attack go.
#include <memory>
#include <string>

#include "tutorial/GuideAction.h"
#include "tutorial/JudgeAction.h"

namespace engine::bt {
class Blackboard;
}

namespace GameLogic {
class LevelControl;
class SelectionLine;
}  // namespace GameLogic

namespace Guide {

// Path length: the attack goes once the path was grown to at least `count` targets. Growing it to
// exactly `count` shows the enough tip (closed by any touch); a refused attack shows the
// not-enough tip (closed by the mask). An empty tip is not shown.
class SelectCountJudger : public GuideAction {
public:
    SelectCountJudger(engine::bt::Blackboard& blackboard, int count, std::string notEnoughTip, std::string enoughTip);

    // The attack judge: false (with the not-enough tip) below the count, else the step completes.
    bool JudgeCount();

protected:
    void DoEnter() override;
    void DoExit() override;
    // After each path change, with whether the path just grew to exactly the count.
    virtual void OnEnough(bool enough);

    int _count = 0;
    std::string _notEnoughTip;
    std::string _enoughTip;
    GameLogic::LevelControl* _lvCtrl = nullptr;
    GameLogic::SelectionLine* _selectionLine = nullptr;
    int _lastSelectCount = 0;

private:
    void OnSelectChange();
};

// The same judge; its success action is on exactly while the path was last grown to the count.
class SelectCountJudgerWithAction : public SelectCountJudger {
public:
    SelectCountJudgerWithAction(engine::bt::Blackboard& blackboard, int count, std::string notEnoughTip, std::string enoughTip,
                                std::unique_ptr<JudgeAction> successAction);

    JudgeAction* SuccessAction() const { return _successAction.get(); }

protected:
    void DoExit() override;
    void OnEnough(bool enough) override;

private:
    std::unique_ptr<JudgeAction> _successAction;
};

// The gem: the attack goes once the path passes through a material strictly between the hero and
// its last point, ends on something else and has at least 3 points. Reaching a material shows the
// on-select tip and points at it; a refused attack shows the not-selected tip.
class SelectDiamondJudger : public GuideAction {
public:
    SelectDiamondJudger(engine::bt::Blackboard& blackboard, std::string onSelectDiamond, std::string notSelectDiamond);

    bool JudgeFight();

protected:
    void DoEnter() override;
    void DoExit() override;

private:
    void OnSelectChange();

    int _lastSelectCount = 0;
    GameLogic::LevelControl* _lvCtrl = nullptr;
    GameLogic::SelectionLine* _selectionLine = nullptr;
    std::string _onSelectDiamond;
    std::string _notSelectDiamond;
};

}  // namespace Guide
