#include "framework/states/Main.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/system/Settings.h"
#include "framework/states/AppStates.h"
#include "framework/states/GameState.h"
#include "framework/messaging/Scheduler.h"
#include "platform/InlandSdkTools.h"
#include "progress/PlayerData.h"

void Main::Start() {
    GameState::AddState(InitState::NAME, std::make_unique<InitState>());
    GameState::AddState(MenuState::NAME, std::make_unique<MenuState>());
    GameState::AddState(FightState::NAME, std::make_unique<FightState>());
    GameState::ChangeState(InitState::NAME);
}

void Main::Update() {
    Scheduler::Instance().Update();
    GameState::Update();
    if (engine::Application::BackKeyDown()) {
        // The back key saves what a player would lose if the SDK then closes the app.
        engine::Settings::Save();
        if (PlayerData* player = PlayerData::Instance()) player->SaveData();
        // The SDK decides whether the app closes (its exit dialogue, or at once).
        if (InlandSdkTools* sdk = InlandSdkTools::Instance()) sdk->ExitSDK();
    }
}

void Main::OnApplicationPause(bool) { engine::Settings::Save(); }

void Main::OnApplicationQuit() { engine::Settings::Save(); }
