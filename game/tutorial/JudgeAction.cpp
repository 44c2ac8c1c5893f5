/*
 * Shows one pooled tutorial object between OnEnter() and OnExit(), with _guideObj telling whether
 * it is up.
 */
#include "tutorial/JudgeAction.h"

#include "board/LevelPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/states/MDebug.h"
#include "resources/ABSourcePath.h"

namespace Guide {

void ShowUITip::OnEnter() {
    // Entering again while the object is up keeps it and does not take a second one.
    if (_guideObj.Get()) return;
    engine::Scene* scene = engine::Scene::Current();
    engine::GameObject* parent = scene ? scene->Find(kParentPath) : nullptr;
    if (!parent) {
        MDebug::LogWarning(std::string("ShowUITip: no ") + kParentPath + " for \"" + _objName + "\"");
        return;
    }
    engine::GameObject* obj = GameLogic::LevelPool::Instance(ABSourcePath::GetGuideObjPath(_objName), parent, EAllocType::Temp);
    if (!obj) {
        MDebug::LogError("ShowUITip: the tutorial object \"" + _objName + "\" could not be made");
        return;
    }
    _guideObj = obj;
}

void ShowUITip::OnExit() {
    if (engine::GameObject* obj = _guideObj.Get()) GameLogic::LevelPool::ReleaseObject(obj, false);
    // A released object may live on in the pool, so without this reset the next OnEnter() could
    // return early and show nothing.
    _guideObj = {};
}

}  // namespace Guide
