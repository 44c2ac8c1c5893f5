/*
 * Resolves the main menu's widgets by path into the handles MenuUI uses. The chest, inn and smithy
 * buttons sit under "Btm", so they follow the scale MenuUI gives that node, while everything under
 * "Content" is unaffected by it.
 */
#include "screens/MenuUIBase.h"

#include "engine/core/GameObject.h"
#include "framework/widgets/UIButton.h"
#include "screens/AgeTip.h"

void MenuUIBase::OnInitialize(engine::Transform* root) {
    UIBase::OnInitialize(root);
    Gobj_RawImage = BindObject(root, "RawImage");
    Gobj_Btm = BindObject(root, "Btm");
    Btn_Chest = Bind<UIButton>(root, "Btm/Chest");
    Gobj_Chest_Redpoint_Chest = BindObject(root, "Btm/Chest/Redpoint_Chest");
    Btn_Inn = Bind<UIButton>(root, "Btm/Inn");
    Gobj_Inn_Redpoint_Inn = BindObject(root, "Btm/Inn/Redpoint_Inn");
    Btn_Smithy = Bind<UIButton>(root, "Btm/Smithy");
    Gobj_Smithy_Redpoint_Smithy = BindObject(root, "Btm/Smithy/Redpoint_Smithy");
    Gobj_Content = BindObject(root, "Content");
    Btn_Setting = Bind<UIButton>(root, "Content/Top/Setting");
    // Bound as its own AgeTip type, not as a UIButton; MenuUI attaches no click handler to it.
    Btn_AgeTip = Bind<AgeTip>(root, "Content/Top/AgeTip");
    Btn_Bag = Bind<UIButton>(root, "Content/Bag");
    Btn_Level = Bind<UIButton>(root, "Content/Level");
}
