/*
 * Finds the row parent and the row template that HintUI copies.
 */
#include "screens/HintUIBase.h"

void HintUIBase::OnInitialize(engine::Transform* root) {
    UIBase::OnInitialize(root);
    Gobj_Content = BindObject(root, "BG/Content");
    Gobj_HintItem = BindObject(root, "BG/Content/HintItem");
}
