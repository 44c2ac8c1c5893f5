/*
 * Runs the top-level states of the app: start-up, menu and fight. InitState prepares the process,
 * runs the managers' start-up steps in list order, then either opens a level directly or changes
 * to the menu. MenuState and FightState show their screens and choose the music on entry, and on
 * exit they close screens and free Temp resources. FightState also drives the level manager on
 * each update and can send itself back to the menu. The states reach the managers as singletons,
 * so start-up has to be finished before the menu or a level is entered.
 */
#include "framework/states/AppStates.h"

#include <string>

#include "Config/ConfigManger.h"
#include "Config/Const.h"
#include "Config/ScriptableConfigManager.h"
#include "resources/ResourceManager.h"
#include "board/BossFactory.h"
#include "board/LevelManager.h"
#include "board/SelectionLine.h"
#include "board/SelectionOne.h"
#include "board/NodeIndex.h"
#include "engine/core/Time.h"
#include "engine/system/CrashReporter.h"
#include "framework/states/GameState.h"
#include "framework/states/MDebug.h"
#include "framework/pools/ObjectPoolWithAction.h"
#include "framework/sound/SoundManager.h"
#include "framework/screens/UIManager.h"
#include "platform/GameAnalyticsUtil.h"
#include "progress/PlayerData.h"
#include "progress/PlayerManager.h"
#include "progress/RedPointManager.h"
#include "tutorial/GuideLineManager.h"
#include "tutorial/GuideManager.h"
#include "progress/TaskManager.h"

#ifndef PB_CRASH_APP_ID
#error "PB_CRASH_APP_ID comes from the build (game/CMakeLists.txt)"
#endif

namespace {

#ifdef NDEBUG
constexpr bool kCrashDebugMode = false;
#else
constexpr bool kCrashDebugMode = true;
#endif

// Logs a step of the run that this build does not have yet.
void Missing(const std::string& what) { MDebug::LogWarning("not in this build yet, skipped: " + what); }

// Pooled records come back clean: a list of board cells is emptied when recycled. (The dropped-
// material record joins here with the board.)
void InstallPoolActions() {
    static bool installed = false;  // the tables are process-wide; a second start keeps them
    if (installed) return;
    installed = true;
    // Clearing a vector keeps its capacity, so a recycled list can be filled again without a new
    // allocation up to its former size.
    Extend::Pool::ObjectPoolWithAction::SetActionOnRecycle<std::vector<NodeIndex>>([](std::vector<NodeIndex>& list) { list.clear(); });
}

}  // namespace

// Enter runs these from top to bottom, so a manager can rely only on those listed above it. The
// name serves the log of skipped steps, and a step with an empty function is listed without being
// run.
std::vector<InitState::Step> InitState::ManagerSteps() {
    return {
        {"ResourceManager", [] { ABSystem::ResourceManager::Instance().Initialize(); }},
        {"ConfigManger", [] { Config::ConfigManger::Instance().Initialize(); }},
        {"ScriptableConfigManager", [] { ScriptableConfigManager::Instance().Initialize(); }},
        {"SoundManager",
         [] {
             // A null instance passes quietly: the step counts as run and is not named among the
             // skipped ones.
             if (SoundManager* sound = SoundManager::Instance()) sound->Initialize();
         }},
        {"UIManager", [] { UIManager::Instance().Initialize(); }},
        {"GameAnalyticsUtil", [] { GameAnalyticsUtil::Initialize(); }},
        {"PlayerData", [] { PlayerData::Instance()->Initialize(); }},
        {"TaskManager", [] { TaskManager::Instance()->Initialize(); }},
        {"BossFactory", [] { GameLogic::BossFactory::Initialize(); }},
        {"PlayerManager", [] { PlayerManager::Instance().Initialize(); }},
        {"LevelManager", [] { GameLogic::LevelManager::Instance().Initialize(); }},
        {"SelectionLine", [] { GameLogic::SelectionLine::Instance().Initialize(); }},
        {"SelectionOne",
         [] {
             if (GameLogic::SelectionOne* one = GameLogic::SelectionOne::Instance()) one->Initialize();
         }},
        {"GuideManager", [] { GuideManager::Instance().Initialize(); }},
        {"RedPointManager", [] { RedPointManager::Instance()->Initialize(); }},
    };
}

void InitState::Enter() {
    // Started ahead of the managers, so crash reporting is already in place while they start up.
    if (engine::CrashReporter::Start(kCrashDebugMode, PB_CRASH_APP_ID)) engine::CrashReporter::EnableExceptionHandler();
    engine::Time::SetTargetFrameRate(60);
    Const::LayerName::InitLayerMasks();
    InstallPoolActions();

    std::string skipped;
    for (const Step& step : ManagerSteps()) {
        if (step.run) {
            step.run();
        } else {
            // Names are joined for a single warning: with steps A and B empty, the text grows from
            // nothing to "A" and then to "A, B".
            skipped += skipped.empty() ? step.name : std::string(", ") + step.name;
        }
    }
    if (!skipped.empty()) Missing("manager start-up of " + skipped);
    // Relies on the PlayerData step in the loop above having run.
    PlayerData::Instance()->AutoRecoverWeaponDurability();
    GuideLineManager::Instance().Initialize();
    // A StartLevel of 3 opens normal level 3 and returns, so the menu state is not entered during
    // start-up; 0 or less falls through to the menu.
    if (StartLevel > 0) {
        UIManager::Instance().ShowGameUI("HeadUI");  // the menu that opens it is passed by
        GameLogic::LevelManager::Instance().SetLevelIDToStartLevel(GameLogic::ELevelMode::Normal, StartLevel);
        return;
    }
    GameState::ChangeState(MenuState::NAME);
}

namespace {
void PlayMusic(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(name);
}
}  // namespace

void MenuState::Enter() {
    UIManager::Instance().ShowGameUI("MenuUI");
    // Shown second, HeadUI becomes the current view, and it lies above MenuUI if both share a
    // canvas, because each show moves its view to the last sibling.
    UIManager::Instance().ShowGameUI("HeadUI");
    PlayMusic(Const::Sound::bgm_outlevel);
    // The main-line guide picks up where the player is (its steps are a stand-in until built).
    GuideLineManager::Instance().CheckMainLineGuide();
}

void MenuState::Exit() {
    // HeadUI is not closed here, so it stays up into the next state.
    UIManager::Instance().CloseGameUI("MenuUI");
    // Frees the one-shot sounds among others. Music is loaded as Persistent and plays on until the
    // next state asks for another piece.
    ABSystem::ResourceManager::Instance().ClearResource(EAllocType::Temp);
}

void FightState::Enter() {
    UIManager::Instance().ShowGameUI("GameUI");
    UIManager::Instance().ShowGameUI("InGameSourceUI");
    PlayMusic(Const::Sound::bgm_inlevel);
    _levelManager = &GameLogic::LevelManager::Instance();
    // Last: a layout that cannot be read builds nothing and leaves for the menu next frame.
    _backToMenu = !_levelManager->LevelStart();
}

void FightState::Update() {
    if (_backToMenu) {
        // Cleared before the change so that a later entry starts fresh; the return keeps the level
        // manager from being updated for a level that was not built.
        _backToMenu = false;
        GameState::ChangeState(MenuState::NAME);
        return;
    }
    if (_levelManager) _levelManager->Update();
}

void FightState::Exit() {
    // The level ends first, while its Temp resources and its screens still exist. Update does
    // nothing once the pointer is null.
    if (_levelManager) _levelManager->ExitLevel();
    _levelManager = nullptr;
    ABSystem::ResourceManager::Instance().ClearResource(EAllocType::Temp);
    UIManager::Instance().CloseGameUI("GameUI");
    UIManager::Instance().CloseGameUI("InGameSourceUI");
}
