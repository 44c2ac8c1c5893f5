/*
 * Looks up the quit and close buttons of the end screen by path.
 */
#include "screens/GameEndUIBase.h"

#include "framework/widgets/UIButton.h"

void GameEndUIBase::OnInitialize(engine::Transform* root) {
    AnimUIBase::OnInitialize(root);
    Btn_Quit = Bind<UIButton>(root, "Bg/Quit");
    Btn_Close = Bind<UIButton>(root, "Bg/Close");
}
