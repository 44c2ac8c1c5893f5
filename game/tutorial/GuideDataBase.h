#pragma once
// One in-level tutorial script: when it may start, and its tree. The tree is built on every start
// over a fresh blackboard on the shared task clock ("LvCtrl" = the running level control), runs
// synchronously up to its first waiting step, and ends by the level's clear (cancel) or by its
// own completion (the sequence started again after its last step).
#include <memory>
#include <string>

#include "engine/bt/Root.h"
#include "tutorial/EGuideTrigger.h"
#include "tutorial/GuideComposites.h"

class GuideManager;

namespace GameLogic {
class LevelControl;
}

namespace Guide {

class GuideDataBase {
public:
    GuideDataBase(GuideManager* manager, EGuideTrigger startTrigger) : _manager(manager), _startTrigger(startTrigger) {}
    virtual ~GuideDataBase() = default;
    GuideDataBase(const GuideDataBase&) = delete;
    GuideDataBase& operator=(const GuideDataBase&) = delete;

    // The trigger is the start trigger and the running level is the script's level.
    virtual bool IsTriggerValid(EGuideTrigger trigger);
    // Builds and starts the tree.
    virtual void GuideStart();
    virtual void GuideComplete() {}
    // Stops the tree (every step's exit runs).
    virtual void GuideCancel();

    // The script's name ("GuideLv1") and its level.
    virtual std::string Name() const = 0;
    virtual int TriggerLevelID() const = 0;
    // The running step, numbered from 1 (0 when no tree runs).
    int CurrentStep() const;
    bool IsRunning() const { return _behaviorTree && _behaviorTree->IsActive(); }

protected:
    // The script's steps, built over the tree's blackboard.
    virtual NodeList BuildSteps(engine::bt::Blackboard& blackboard) = 0;
    // The tree's completion: stops it (from inside its own call; the stopped tree is dropped at the
    // next start); the manager's script ends.
    void OnGuideComplete();

    GuideManager* _manager = nullptr;
    EGuideTrigger _startTrigger = EGuideTrigger::LevelStart;
    std::unique_ptr<engine::bt::Root> _behaviorTree;
    engine::bt::Blackboard* _blackboard = nullptr;  // the tree's own

private:
    GuideSequence* _sequence = nullptr;
    int _step = 0;
};

}  // namespace Guide
