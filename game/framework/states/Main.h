#pragma once
// The application's entry component, on the scene object "Main". When it starts it registers the
// three application states and enters "InitState"; every frame it ticks the global Scheduler, then
// the current state, then handles the back key.
#include "framework/states/MonoSingleton.h"

class Main : public MonoSingleton<Main> {
protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    // Saves the settings store. Replaces the base reaction: the stored instance stays.
    void OnApplicationQuit() override;
};
