#pragma once
// The three application states of the run.
#include <functional>
#include <string>
#include <vector>

#include "framework/states/IState.h"

// Start-up: the crash reporter, the frame rate, the pools, then every manager in a fixed order,
// then the menu.
class InitState final : public IState {
public:
    static constexpr const char* NAME = "InitState";

    // One start-up step: a manager's name and what initialising it means.
    struct Step {
        const char* name;
        std::function<void()> run;  // empty: that manager is not part of this build yet
    };
    // The managers in the order they are initialised.
    static std::vector<Step> ManagerSteps();
    // The level the run starts in instead of the menu (0: the menu). Set before start-up.
    static inline int StartLevel = 0;

    void Enter() override;
    void Update() override {}
    void Exit() override {}
};

class MenuState final : public IState {
public:
    static constexpr const char* NAME = "MenuState";
    void Enter() override;
    void Update() override {}
    void Exit() override;
};

namespace GameLogic {
class LevelManager;
}

class FightState final : public IState {
public:
    static constexpr const char* NAME = "FightState";
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    GameLogic::LevelManager* _levelManager = nullptr;
    bool _backToMenu = false;  // the level could not start: the menu at the next frame
};
