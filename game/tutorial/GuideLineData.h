#pragma once
// One step of a main-line guide: a component on each step child of a guide's template (children
// "0", "1", ... in order). The step lights the control at TargetName (a path, or a bare name
// found anywhere), says its dialogue lines and decides what a touch on the backdrop does.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class TemplateFields;
}

// The backdrop's hole around the lit control (NULL: a round hole that the step's art hides).
enum class GuideHoleType { ROUND = 0, RECTANGLE = 1, NULL_ = 2 };
// Which touches reach what: LightValid, a touch inside the lit control reaches it and the
// backdrop ignores the rest; OnlyBG, every touch hits the backdrop, which closes the step;
// AllValid, inside reaches the control and outside closes the step.
enum class GuideRaycastType { LightValid = 0, OnlyBG = 1, AllValid = 2 };

const char* GuideRaycastTypeName(GuideRaycastType type);

class GuideLineData : public engine::Component {
public:
    std::string TargetName;                 // empty: nothing is lit
    std::vector<std::string> DialogueStart;  // the step's dialogue, one text a line
    engine::Vector3 DialogueOffset{};        // y not 0: the bubble stands beside the target
    GuideHoleType HoleType = GuideHoleType::ROUND;
    GuideRaycastType RaycastType = GuideRaycastType::LightValid;
    bool EndShowNext = false;  // closing this step shows the next
    float DelayLight = 0.0f;   // seconds (game time) before the target is lit
    engine::Color BGColor;     // the backdrop's colour during the step

    GuideLineData();

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "GuideLineData"; }
    ENGINE_CLONEABLE(GuideLineData)

protected:
    GuideLineData(const GuideLineData&) = default;
};
