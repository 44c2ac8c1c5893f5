#pragma once
// The tutorial of level 2: four steps on breaking the ore block, then the script completes.
#include "tutorial/GuideDataBase.h"

namespace Guide {

class GuideLv2 : public GuideDataBase {
public:
    static constexpr int _TriggerLevelID = 2;
    static constexpr int kStepCount = 4;

    using GuideDataBase::GuideDataBase;

    std::string Name() const override { return "GuideLv2"; }
    int TriggerLevelID() const override { return _TriggerLevelID; }

protected:
    NodeList BuildSteps(engine::bt::Blackboard& blackboard) override;
};

}  // namespace Guide
