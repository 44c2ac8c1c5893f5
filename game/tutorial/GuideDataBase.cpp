/*
 * Builds a script's tree anew on each start, follows its running step and ends it by completion or
 * cancel. GuideStart puts the derived class's steps into a GuideSequence whose callbacks come back
 * here: one stores and logs the step number, the other stops the tree and tells the manager.
 */
#include "tutorial/GuideDataBase.h"

#include "board/LevelControl.h"
#include "board/LevelManager.h"
#include "tutorial/GuideBlackboard.h"
#include "tutorial/GuideHistory.h"
#include "tutorial/GuideManager.h"

namespace Guide {

bool GuideDataBase::IsTriggerValid(EGuideTrigger trigger) {
    const GameLogic::LevelControl* ctrl = GameLogic::LevelManager::Instance().LvCtrl_Current();
    return trigger == _startTrigger && ctrl && ctrl->CurLevelID() == TriggerLevelID();
}

void GuideDataBase::GuideStart() {
    // A tree that finished by itself is still here (it was stopped inside its own call).
    _behaviorTree.reset();
    _sequence = nullptr;
    _step = 0;
    auto blackboard = std::make_unique<engine::bt::Blackboard>(engine::bt::Clock::Shared());
    SetLvCtrl(*blackboard, GameLogic::LevelManager::Instance().LvCtrl_Current());
    NodeList steps = BuildSteps(*blackboard);
    const std::string name = Name();
    auto sequence = std::make_unique<GuideSequence>(
        std::move(steps), [this] { OnGuideComplete(); },
        [this, name](int step) {
            _step = step;
            GuideHistory::Run().Add({"step", name, "", step});
        });
    _sequence = sequence.get();
    _blackboard = blackboard.get();
    _behaviorTree = std::make_unique<engine::bt::Root>(std::move(sequence), std::move(blackboard));
    // Taken again from the root, which owns the blackboard after the move.
    _blackboard = &_behaviorTree->GetBlackboard();
    // Steps can start, and call back, inside this call, so the fields above are set first.
    _behaviorTree->Start();
}

void GuideDataBase::GuideCancel() {
    if (_behaviorTree) _behaviorTree->Stop();
}

int GuideDataBase::CurrentStep() const { return IsRunning() ? _step : 0; }

void GuideDataBase::OnGuideComplete() {
    if (_behaviorTree) _behaviorTree->Stop();
    // The restarted sequence starts no child, so _step still holds the last step: 5 for a script
    // of five.
    GuideHistory::Run().Add({"complete", Name(), "", _step});
    if (_manager) _manager->GuideComplete();
}

}  // namespace Guide
