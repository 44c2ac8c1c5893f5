/*
 * Finds the notice's panel and close button by their paths under the root.
 */
#include "screens/AgeTipUIBase.h"

#include "framework/widgets/UIButton.h"

void AgeTipUIBase::OnInitialize(engine::Transform* root) {
    UIBase::OnInitialize(root);
    Gobj_content = BindObject(root, "content");
    Btn_BtnClose = Bind<UIButton>(root, "content/BtnClose");
}
