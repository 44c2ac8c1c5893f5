/*
 * Binds the overlay's widgets by their paths below the screen root, so renaming or moving one of
 * these objects in the template needs the same change here.
 */
#include "tutorial/GuideUIBase.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/widgets/UIButton.h"

void GuideUIBase::OnInitialize(engine::Transform* root) {
    UIBase::OnInitialize(root);
    Tran_UIRoot = root;
    Btn_Mask = Bind<UIButton>(root, "Mask");
    CvsGrp_DialogueRoot = Bind<engine::CanvasGroup>(root, "DialogueRoot");
    Txt_Content = Bind<engine::Text>(root, "DialogueRoot/Content");
    CvsGrp_Select01 = Bind<engine::CanvasGroup>(root, "Select01");
    CvsGrp_Select02 = Bind<engine::CanvasGroup>(root, "Select02");
}
