#pragma once
// The settings panel (Top canvas, open and close animations): switches for music
// ("key_musicstate"), sound ("key_soundstate") and vibration ("key_VibatorState"), each drawn with
// the button sprite "an_shezhi" and an icon that is white when on and grey when off; the user
// centre; and, only while "GameUI" is showing (during a level), restart and quit.
//
// Stand-ins until their parts exist: the user centre only logs (the SDK bridge opens it), and
// restart closes the panel and logs (the level control restarts the level and reports it to
// analytics).
#include "engine/math/Color.h"
#include "screens/ScreenAtlas.h"
#include "screens/SettingUIBase.h"

class SoundManager;
class VibratorTool;

class SettingUI : public SettingUIBase {
public:
    static constexpr const char* NAME = "SettingUI";
    static constexpr const char* kSwitchSprite = "an_shezhi";
    // A switched-off icon: 8-bit (190, 188, 182).
    static constexpr engine::Color _iconGray{190.0f / 255.0f, 188.0f / 255.0f, 182.0f / 255.0f, 1.0f};

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

    void BtnEvnt_Music();
    void BtnEvnt_Sound();
    void BtnEvnt_Vibrate();
    void BtnEvnt_Personal();
    void BtnEvnt_Restart();
    void BtnEvnt_Quit();
    void BtnEvnt_Close();

private:
    void DrawSwitches();
    void DrawSwitch(UIButton* button, engine::Image* icon, bool on);

    ScreenAtlas _uiAtlas{NAME};
    engine::Ref<SoundManager> _soundManager;
    engine::Ref<VibratorTool> _vibratorTool;
};
