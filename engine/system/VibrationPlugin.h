#pragma once
// The phone's native vibration plugin and its desktop stand-in. The game asks the plugin's static
// factory for its instance, naming the scene object that receives the plugin's answers, and then
// calls StartShock. The stand-in logs every shock and, when the SDL window is up and SDL finds a
// haptic device, rumbles it (amplitude 1..255 as the phone's scale, mapped onto SDL's 0..1).
// Tests install their own plugin with Use.
#include <cstdint>
#include <string>

namespace engine {

class IVibrationPlugin {
public:
    virtual ~IVibrationPlugin() = default;
    // One vibration of `milliseconds` at `amplitude` (1..255; out-of-range values are clamped).
    virtual void StartShock(int64_t milliseconds, int32_t amplitude) = 0;
};

class VibrationPlugin {
public:
    // The plugin's instance ("getInstance" on the phone). `receiverObject` names the scene object
    // the plugin answers to; the stand-in only remembers it for its log.
    static IVibrationPlugin* GetInstance(const std::string& receiverObject);
    // Replaces the instance (nullptr: back to the stand-in).
    static void Use(IVibrationPlugin* plugin);
};

}  // namespace engine
