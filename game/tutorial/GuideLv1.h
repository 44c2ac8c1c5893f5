#pragma once
// The tutorial of level 1: 26 steps from the fixed board through the path-length and gem lessons
// to the goal and the door. Its last step waits for ever (the door's tutorial object stays until
// the level is cleared).
#include "tutorial/GuideDataBase.h"

namespace Guide {

class GuideLv1 : public GuideDataBase {
public:
    static constexpr int _TriggerLevelID = 1;
    static constexpr int kStepCount = 26;
    // The goal display's tip, pointed at in step 21.
    static constexpr const char* kGoalTipPath = "/UIRoot/BottomCanvas/GameUI/Content/GoalGroup/GoalTip";

    using GuideDataBase::GuideDataBase;

    std::string Name() const override { return "GuideLv1"; }
    int TriggerLevelID() const override { return _TriggerLevelID; }

protected:
    NodeList BuildSteps(engine::bt::Blackboard& blackboard) override;
};

}  // namespace Guide
