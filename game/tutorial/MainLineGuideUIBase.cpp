/*
 * Looks up the guide screen's four objects by path under the root, after the base set-up, for
 * subclasses to use.
 */
#include "tutorial/MainLineGuideUIBase.h"

#include "engine/core/GameObject.h"

void MainLineGuideUIBase::OnInitialize(engine::Transform* root) {
    UIBase::OnInitialize(root);
    Tran_UIRoot = root;
    Gobj_BGMask = BindObject(root, "BGMask");
    Gobj_Content = BindObject(root, "Content");
    Gobj_Finger = BindObject(root, "Content/Finger");
    Gobj_Lock = BindObject(root, "Lock");
}
