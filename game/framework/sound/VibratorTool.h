#pragma once
// The phone's vibration behind the stored switch "key_VibatorState" (default on). StartVibrator
// arms one short shock; the next per-frame tick sends it, and requests during the two ticks of
// that countdown are ignored.
#include "framework/states/MonoSingleton.h"

namespace engine {
class IVibrationPlugin;
}

class VibratorTool : public MonoSingleton<VibratorTool> {
public:
    static constexpr const char* key_VibatorState = "key_VibatorState";
    // The scene object the plugin answers to.
    static constexpr const char* kReceiver = "Main";
    static constexpr int64_t kShockMilliseconds = 50;
    static constexpr int32_t kShockAmplitude = 6;

    void StartVibrator();
    void SetVibatorState(bool on);
    bool GetVibatorState() const { return _vibatorState; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::IVibrationPlugin* jo = nullptr;
    bool _vibatorState = true;
    int _needVivrate = 0;
};
