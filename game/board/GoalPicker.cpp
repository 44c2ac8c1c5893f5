/*
 * Shows a met goal as a rising board object, then swaps it for a flight to the overlay. Pick takes
 * the object from the pool and starts the rise, and DelayCollect starts the flight and gives the
 * object back. Cancel gives it back too; the reference is cleared on release, so the object is
 * returned once.
 */
#include "board/GoalPicker.h"

#include <string>

#include "Config/Const.h"
#include "board/LevelPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/states/MDebug.h"
#include "resources/ABSourcePath.h"

namespace GameLogic {

const char* GoalPicker::SceneObjName(EGoalCompleteSign goal) {
    switch (goal) {
        case EGoalCompleteSign::Door: return Const::GoalSceneObj_Door;
        case EGoalCompleteSign::Chest: return Const::GoalSceneObj_Chest;
        default: return Const::GoalSceneObj_Elite;
    }
}

void GoalPicker::Pick(SourceDropHandler* handler, EGoalCompleteSign goal, engine::Vector3 worldPosition) {
    _goal = goal;
    _position = worldPosition;
    const std::string name = SceneObjName(goal);
    engine::GameObject* obj = nullptr;
    if (name.empty()) MDebug::LogError("关卡目标拾取时候的场景物体名字配置错误 ：" + std::to_string(static_cast<int>(goal)));
    else obj = LevelPool::Instance(ABSourcePath::GetLevelPrefabPath(name), nullptr, EAllocType::Persistent);
    _goalObj = obj;
    // Without an object the pick still goes on, and DelayCollect starts the flight from _position.
    BaseInit(handler, obj ? obj->GetTransform() : nullptr);
    if (obj) obj->GetTransform()->SetPosition(worldPosition);
    MoveUp();
}

void GoalPicker::ReleaseObject() {
    if (engine::GameObject* obj = _goalObj.Get()) LevelPool::ReleaseObject(obj, false);
    _goalObj.Reset();
}

void GoalPicker::DelayCollect() {
    if (_isCancel) return;
    engine::Transform* trans = _itemTrans.Get();
    // Read before ReleaseObject, while the risen object is still held.
    const engine::Vector3 position = trans ? trans->Position() : _position;
    // Bound to this picker's life, so a flight that outlives it does not call back.
    CommonFunction::ShowCollectGoal(_goal, position, Extend::Event::Callback<>([this] { Arrived(); }).Under(Life()));
    ReleaseObject();
}

void GoalPicker::Cancel() {
    PickerBase::Cancel();
    ReleaseObject();
}

}  // namespace GameLogic
