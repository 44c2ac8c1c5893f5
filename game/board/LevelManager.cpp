/*
 * Passes the game's level calls on to a single controller: `_lvCtrlNormal` owns it and `_current`
 * is a plain pointer to the same object. Initialize has to run before a level can start; until
 * then, and again after Shutdown, the calls do nothing or answer with a fallback. Two ids matter
 * throughout: the controller's own id, which says what starts next, and `CurLevelID`, copied from
 * it in LevelStart, which says what is being played. Restart and next level work by comparing or
 * resetting the two.
 */
#include "board/LevelManager.h"

#include "board/BoardCamera.h"
#include "board/LvCtrl_Normal.h"
#include "board/StepDiamondManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "framework/states/GameState.h"
#include "framework/states/MDebug.h"
#include "progress/ProgressLinks.h"

namespace GameLogic {

LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

void LevelManager::Initialize() {
    StepDiamondManager::Instance().Initialize();
    engine::Scene* scene = engine::Scene::Current();
    engine::GameObject* root = scene ? scene->Find("/BoardRoot") : nullptr;
    _current = nullptr;
    _lvCtrlNormal = std::make_unique<LvCtrl_Normal>(root);
    _current = _lvCtrlNormal.get();
    // Both lambdas capture nothing and look the manager up on each call, so they stay installed
    // until Shutdown replaces them with null.
    ProgressLinks::SetLevelPassQuery([](int id) { return LevelManager::Instance().IsLevelPass(ELevelMode::Normal, id); });
    ProgressLinks::SetCurrentLevelQuery([] { return LevelManager::Instance().CurLevelID; });
}

// The queries go first so that no progress lookup arrives while the controller is being torn down,
// and `_current` is cleared before its owner so it never dangles.
void LevelManager::Shutdown() {
    ProgressLinks::SetLevelPassQuery(nullptr);
    ProgressLinks::SetCurrentLevelQuery(nullptr);
    _current = nullptr;
    _lvCtrlNormal.reset();
    _boardCamera.Reset();
}

// The lookup is repeated on each call while the reference is empty, so a main camera that appears
// later is still found; null comes back if any of its steps fails.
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
    // The id must be stored before a level starts, because LevelStart takes it from the
    // controller.
    if (LevelControl* ctrl = SetCurLevelID(mode, id)) _current = ctrl;
    GameState::ChangeState("FightState");
    SendLevelStart(GetCurLevelID(mode), "lvpage_start", "start");
}

void LevelManager::SendLevelStart(int startId, std::string_view scene, std::string_view status) {
    ProgressLinks::LevelAnalytics("LevelStart", startId, scene);
    ProgressLinks::LevelAnalytics("level_Analytics", CurLevelID, status, IsLevelPass(ELevelMode::Normal, CurLevelID));
}

bool LevelManager::LevelStart() {
    if (!_current) return false;
    CurLevelID = _current->CurLevelID();
    // Iterating over the copy keeps the loop valid if the member vector reallocates; a listener
    // added here is first called at the next start.
    const std::vector<Extend::Event::Callback<int>> listeners = OnLevelStart;  // a listener may add listeners
    for (const auto& cb : listeners)
        if (cb.Alive()) cb(CurLevelID);
    // When this fails, `CurLevelID` already holds the new id and the listeners have already been
    // told.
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

bool LevelManager::RestartLevel(bool clear) {
    if (!_current) return false;
    if (clear) ExitLevel();
    // If level 5 is being played and passing it moved the controller to 6, this puts 5 back, so
    // LevelStart replays it.
    _current->SetCurLevelID(CurLevelID);
    return LevelStart();
}

bool LevelManager::ToNextLevel() {
    if (!_current) return false;
    // Equal ids mean the pass has not advanced the controller. Playing 5 with 5 stored moves on;
    // with 6 stored already, a second move would skip a level.
    if (_current->CurLevelID() == CurLevelID) _current->SetToNextLvID();
    const bool started = LevelStart();
    SendLevelStart(_current->CurLevelID(), "success_next", "start");
    return started;
}

void LevelManager::Revive() {
    if (_current) _current->Revive();
}

int LevelManager::GetCurReviveCount() const { return _current ? _current->ReviveCount : 0; }

namespace {
// Also reached when the mode is Normal but the controller does not exist.
bool Unhandled() {
    MDebug::LogWarning("逻辑分支未处理");
    return false;
}
}  // namespace

bool LevelManager::IsLevelPass(ELevelMode mode, int id) const {
    if (mode != ELevelMode::Normal || !_lvCtrlNormal) return Unhandled();
    return _lvCtrlNormal->IsLevelPass(id);
}

bool LevelManager::IsLevelUnlock(ELevelMode mode, int id) const {
    if (mode != ELevelMode::Normal || !_lvCtrlNormal) return Unhandled();
    return _lvCtrlNormal->IsLevelUnlock(id);
}

EGoalCompleteSign LevelManager::GetLevelCompleteState(ELevelMode mode, int id) const {
    EGoalCompleteSign flags = EGoalCompleteSign::None;
    // Only the flags filled in through the second argument matter here; the unlock answer itself
    // is dropped.
    if (mode == ELevelMode::Normal && _lvCtrlNormal) _lvCtrlNormal->IsLevelUnlock(id, flags);
    return flags;
}

int LevelManager::GetCurLevelID(ELevelMode mode) const {
    return mode == ELevelMode::Normal && _lvCtrlNormal ? _lvCtrlNormal->CurLevelID() : 0;
}

}  // namespace GameLogic
