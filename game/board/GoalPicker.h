#pragma once
// A met goal (the door, a chest, an elite): its board object rises at the goal's world position
// and, on its turn, flies to the overlay.
#include "board/BoardEnums.h"
#include "board/PickerBase.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace GameLogic {

class GoalPicker final : public PickerBase {
public:
    void Pick(SourceDropHandler* handler, EGoalCompleteSign goal, engine::Vector3 worldPosition);
    void DelayCollect() override;
    void Cancel() override;
    EGoalCompleteSign Goal() const { return _goal; }

    // "goalobj_door", "goalobj_chest", else "goalobj_elite".
    static const char* SceneObjName(EGoalCompleteSign goal);

private:
    void ReleaseObject();

    EGoalCompleteSign _goal = EGoalCompleteSign::None;
    engine::Vector3 _position{};
    engine::Ref<engine::GameObject> _goalObj;
};

}  // namespace GameLogic
