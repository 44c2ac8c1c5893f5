#pragma once
// The developer scene "test-vibrator": two sliders (shock length in milliseconds, amplitude 1..255)
// with labels showing their values, and "Start", which (re)starts a routine sending the slider
// values, truncated to whole numbers, to the vibration plugin's StartShock 9 times, 0.1 s apart.
// The panel is "/UIRoot/MiddleCanvas/TestVibrator".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
class Slider;
class Text;
class IVibrationPlugin;
}  // namespace engine

class TestVibrator : public engine::Component {
public:
    static constexpr const char* NAME = "test-vibrator";
    static constexpr int kRoutineCount = 9;      // shocks per Start
    static constexpr float kRepeatSeconds = 0.1f;  // between two shocks

    static void Build(engine::Scene& scene);
    std::string TypeName() const override { return "TestVibrator"; }

    // Stops a routine under way and starts a new one of kRoutineCount shocks.
    void StartVibrator();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Shocks(int count);
    void ShowValues();

    engine::Ref<engine::Slider> _msSlider, _ampSlider;
    engine::Ref<engine::Text> _msText, _ampText;
    engine::IVibrationPlugin* _plugin = nullptr;
    engine::RoutineId _routine = 0;
};
