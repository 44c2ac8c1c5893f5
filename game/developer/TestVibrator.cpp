/*
 * Builds a panel of labelled sliders and drives repeated vibration from a coroutine. Build stores
 * the panel in a file-level pointer, through which the button's captureless callback reaches it. A
 * press cancels the running routine before starting another, so _routine has to hold the current
 * id, or 0 when none runs.
 */
#include "developer/TestVibrator.h"

#include "developer/DeveloperPanel.h"
#include "developer/ScreensScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/system/VibrationPlugin.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/sound/VibratorTool.h"

namespace {
TestVibrator* g_vibrator = nullptr;  // the scene's one panel, for the button's plain callback
}  // namespace

void TestVibrator::Build(engine::Scene& scene) {
    engine::GameObject* panel = DeveloperPanel::Make(scene, "/UIRoot/MiddleCanvas", "TestVibrator");
    if (!panel) return;
    auto* self = panel->AddComponent<TestVibrator>();
    g_vibrator = self;
    self->_msText = DeveloperPanel::AddLabel(scene, panel, "MsText", 420.0f, "");
    self->_msSlider = DeveloperPanel::AddSlider(scene, panel, "MsSlider", 340.0f, 0.0f, 1000.0f, 100.0f);
    self->_ampText = DeveloperPanel::AddLabel(scene, panel, "AmpText", 220.0f, "");
    self->_ampSlider = DeveloperPanel::AddSlider(scene, panel, "AmpSlider", 140.0f, 1.0f, 255.0f, 128.0f);
    ScreensScene::AddButton(scene, panel, "Start", "开始振动", -60.0f, [] {
        if (g_vibrator) g_vibrator->StartVibrator();
    });
    // The listeners are added only afterwards, so this call fills the empty labels, with 100 and
    // 128.
    self->ShowValues();
    self->_msSlider->OnValueChanged().AddListener([self](float) { self->ShowValues(); }, self->Life());
    self->_ampSlider->OnValueChanged().AddListener([self](float) { self->ShowValues(); }, self->Life());
}

void TestVibrator::Start() { _plugin = engine::VibrationPlugin::GetInstance(VibratorTool::kReceiver); }

void TestVibrator::OnDestroy() {
    // Cleared only when it still points here, so a late destroy cannot drop a newer panel.
    if (g_vibrator == this) g_vibrator = nullptr;
}

void TestVibrator::ShowValues() {
    if (_msText && _msSlider) _msText->SetText("时长（毫秒）：" + std::to_string(static_cast<int>(_msSlider->Value())));
    if (_ampText && _ampSlider) _ampText->SetText("强度：" + std::to_string(static_cast<int>(_ampSlider->Value())));
}

void TestVibrator::StartVibrator() {
    if (_routine != 0) StopCoroutine(_routine);
    _routine = StartCoroutine(Shocks(kRoutineCount));
}

engine::Routine TestVibrator::Shocks(int count) {
    while (count > 0) {
        if (!_plugin) _plugin = engine::VibrationPlugin::GetInstance(VibratorTool::kReceiver);
        // Read on each pass, so moving a slider changes the shocks still to come; a missing slider
        // counts as 0.
        const int64_t ms = _msSlider ? static_cast<int64_t>(_msSlider->Value()) : 0;
        const int32_t amp = _ampSlider ? static_cast<int32_t>(_ampSlider->Value()) : 0;
        if (_plugin) _plugin->StartShock(ms, amp);
        --count;
        co_await engine::WaitSeconds{kRepeatSeconds};
    }
    // Marks the routine as ended, so the next press does not try to stop it.
    _routine = 0;
}
