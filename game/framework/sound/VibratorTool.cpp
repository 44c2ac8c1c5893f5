/*
 * Counts each vibration request down over two updates: StartVibrator sets the counter to 2, the
 * first Update sends the shock and leaves 1, the second leaves 0, and then a new request is
 * accepted.
 */
#include "framework/sound/VibratorTool.h"

#include "engine/system/Settings.h"
#include "engine/system/VibrationPlugin.h"

void VibratorTool::Awake() {
    MonoSingleton<VibratorTool>::Awake();
    _vibatorState = engine::Settings::GetInt(key_VibatorState, 1) == 1;
    if (!jo) jo = engine::VibrationPlugin::GetInstance(kReceiver);
    _needVivrate = 0;
}

void VibratorTool::StartVibrator() {
    if (_vibatorState && _needVivrate <= 0) _needVivrate = 2;
}

void VibratorTool::Update() {
    if (_needVivrate <= 0) return;
    if (_needVivrate == 2) {
        // Asked again at every shock: the plugin may have been replaced since.
        jo = engine::VibrationPlugin::GetInstance(kReceiver);
        if (jo) jo->StartShock(kShockMilliseconds, kShockAmplitude);
    }
    --_needVivrate;
}

void VibratorTool::SetVibatorState(bool on) {
    // A shock already armed still goes out, since Update does not test the switch.
    _vibatorState = on;
    engine::Settings::SetInt(key_VibatorState, on ? 1 : 0);
}
