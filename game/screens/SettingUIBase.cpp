/*
 * Fills the widget references from fixed paths below the root, after the animated base has
 * initialized. Each icon is a child of its switch, so renaming or moving a switch node means
 * changing both of its paths.
 */
#include "screens/SettingUIBase.h"

#include "engine/ui/Image.h"
#include "framework/widgets/UIButton.h"

void SettingUIBase::OnInitialize(engine::Transform* root) {
    AnimUIBase::OnInitialize(root);
    Btn_Music = Bind<UIButton>(root, "Bg/SubGoals/Music");
    Img_Music_Icon = Bind<engine::Image>(root, "Bg/SubGoals/Music/Icon");
    Btn_Sound = Bind<UIButton>(root, "Bg/SubGoals/Sound");
    Img_Sound_Icon = Bind<engine::Image>(root, "Bg/SubGoals/Sound/Icon");
    Btn_Vibrate = Bind<UIButton>(root, "Bg/SubGoals/Vibrate");
    Img_Vibrate_Icon = Bind<engine::Image>(root, "Bg/SubGoals/Vibrate/Icon");
    Btn_Personal = Bind<UIButton>(root, "Bg/SubGoals/Personal");
    Btn_Quit = Bind<UIButton>(root, "Bg/Quit");
    Btn_Restart = Bind<UIButton>(root, "Bg/Restart");
    Btn_Close = Bind<UIButton>(root, "Bg/Close");
}
