/*
 * Looks up the hearts bar's parts by path once the base class has set up; HeadUI relies on this
 * having run before it copies the references into its arrays.
 */
#include "screens/HeadUIBase.h"

#include "engine/ui/Image.h"

void HeadUIBase::OnInitialize(engine::Transform* root) {
    UIBase::OnInitialize(root);
    Gobj_Content = BindObject(root, "Content");
    Img_Blood1 = Bind<engine::Image>(root, "Content/HeadGroup/Blood1");
    Img_Blood2 = Bind<engine::Image>(root, "Content/HeadGroup/Blood2");
    Img_Blood3 = Bind<engine::Image>(root, "Content/HeadGroup/Blood3");
    Gobj_Eff_1 = BindObject(root, "Content/HeadGroup/Blood1/Eff_1");
    Gobj_Eff_2 = BindObject(root, "Content/HeadGroup/Blood2/Eff_2");
    Gobj_Eff_3 = BindObject(root, "Content/HeadGroup/Blood3/Eff_3");
    Img_HeadIcon = Bind<engine::Image>(root, "Content/HeadGroup/HeadIcon");
}
