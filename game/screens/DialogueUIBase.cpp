/*
 * Fits the speech bubble's content to tall screens and looks up the tap mask, the bubble and its
 * text.
 */
#include "screens/DialogueUIBase.h"

#include "engine/ui/Text.h"
#include "framework/widgets/UIButton.h"

void DialogueUIBase::OnInitialize(engine::Transform* root) {
    UIBase::OnInitialize(root);
    FitContentToTallScreen(root);
    Btn_BGMask = Bind<UIButton>(root, "BGMask");
    Gobj_DialogueRoot = BindObject(root, "Content/DialogueRoot");
    Txt_Content = Bind<engine::Text>(root, "Content/DialogueRoot/Content");
}
