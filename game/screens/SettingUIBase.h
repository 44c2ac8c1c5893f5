#pragma once
// The bindings of the settings panel: three switches with their icons, the user centre, quit,
// restart and close.
#include "framework/screens/AnimUIBase.h"

namespace engine {
class Image;
}
class UIButton;

class SettingUIBase : public AnimUIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Top; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<UIButton> Btn_Music;              // "Bg/SubGoals/Music"
    engine::Ref<engine::Image> Img_Music_Icon;    // "Bg/SubGoals/Music/Icon"
    engine::Ref<UIButton> Btn_Sound;              // "Bg/SubGoals/Sound"
    engine::Ref<engine::Image> Img_Sound_Icon;    // "Bg/SubGoals/Sound/Icon"
    engine::Ref<UIButton> Btn_Vibrate;            // "Bg/SubGoals/Vibrate"
    engine::Ref<engine::Image> Img_Vibrate_Icon;  // "Bg/SubGoals/Vibrate/Icon"
    engine::Ref<UIButton> Btn_Personal;           // "Bg/SubGoals/Personal"
    engine::Ref<UIButton> Btn_Quit;               // "Bg/Quit"
    engine::Ref<UIButton> Btn_Restart;            // "Bg/Restart"
    engine::Ref<UIButton> Btn_Close;              // "Bg/Close"
};
