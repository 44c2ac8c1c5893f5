#include "board/LevelManager.h"

#include "board/BoardCamera.h"
#include "board/LvCtrl_Normal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "framework/states/GameState.h"
#include "framework/states/MDebug.h"

namespace GameLogic {

LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

void LevelManager::Initialize() {
    // The step-diamond manager joins with the selection path.
    engine::Scene* scene = engine::Scene::Current();
    engine::GameObject* root = scene ? scene->Find("/BoardRoot") : nullptr;
    _current = nullptr;
    _lvCtrlNormal = std::make_unique<LvCtrl_Normal>(root);
    _current = _lvCtrlNormal.get();
}

void LevelManager::Shutdown() {
    _current = nullptr;
    _lvCtrlNormal.reset();
    _boardCamera.Reset();
}

GameLogic::BoardCamera* LevelManager::BoardCamera() {
    if (!_boardCamera)
        if (engine::Camera* main = engine::Camera::Main())
            if (engine::GameObject* o = main->GetGameObject()) _boardCamera = o->GetComponent<GameLogic::BoardCamera>();
    return _boardCamera.Get();
}

LevelControl* LevelManager::SetCurLevelID(ELevelMode mode, int id) {
    if (mode != ELevelMode::Normal || !_lvCtrlNormal) return nullptr;
    _lvCtrlNormal->SetCurLevelID(id);
    return _lvCtrlNormal.get();
}

void LevelManager::SetLevelIDToStartLevel(ELevelMode mode, int id) {
    if (LevelControl* ctrl = SetCurLevelID(mode, id)) _current = ctrl;
    GameState::ChangeState("FightState");
    // The analytics of a level start join with the platform services.
}

bool LevelManager::LevelStart() {
    if (!_current) return false;
    CurLevelID = _current->CurLevelID();
    if (!_current->InitLevelData()) return false;
    _current->LevelStart();
    return true;
}

void LevelManager::Update() {
    if (_current) _current->Update();
}

void LevelManager::ExitLevel() {
    if (_current) _current->ExitLevel();
}

}  // namespace GameLogic
