/*
 * Resolves the screen's widget references from fixed paths, after the animated base is initialized
 * and the content has been fitted to tall screens.
 */
#include "screens/RewardUIBase.h"

#include "engine/ui/ScrollRect.h"
#include "framework/widgets/UIButton.h"

void RewardUIBase::OnInitialize(engine::Transform* root) {
    AnimUIBase::OnInitialize(root);
    FitContentToTallScreen(root);
    ScrR_ScrollView = Bind<engine::ScrollRect>(root, "Content/Board/ScrollView");
    Gobj_AwardItem = BindObject(root, "Content/Board/ScrollView/Viewport/Content/AwardItem");
    Btn_Sure = Bind<UIButton>(root, "Content/Board/Btn/Sure");
}
