/*
 * Looks up the box's widgets by path below the screen root; a node renamed in the template needs
 * the same change here.
 */
#include "screens/MessageBoxUIBase.h"

#include "engine/ui/Text.h"
#include "framework/widgets/UIButton.h"

void MessageBoxUIBase::OnInitialize(engine::Transform* root) {
    UIBase::OnInitialize(root);
    Txt_Content = Bind<engine::Text>(root, "BG/Content");
    Btn_Close = Bind<UIButton>(root, "BG/Close");
    Btn_Yes = Bind<UIButton>(root, "BG/Btn/Yes");
    Txt_Yes_Text = Bind<engine::Text>(root, "BG/Btn/Yes/Text");
    Btn_No = Bind<UIButton>(root, "BG/Btn/No");
    Txt_No_Text = Bind<engine::Text>(root, "BG/Btn/No/Text");
}
