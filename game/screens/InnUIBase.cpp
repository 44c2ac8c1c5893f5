/*
 * Looks up the inn's widgets by their path under the screen root and keeps them in the references
 * InnUI works with; the paths have to match the layout's object names, and a renamed object needs
 * its path changed here.
 */
#include "screens/InnUIBase.h"

#include "engine/ui/Text.h"
#include "framework/widgets/UIButton.h"

void InnUIBase::OnInitialize(engine::Transform* root) {
    UIBase::OnInitialize(root);
    Tran_UIRoot = root;
    Gobj_Content = BindObject(root, "Content");
    Btn_Rest = Bind<UIButton>(root, "Content/BGTop/Rest");
    Txt_TextRestNum = Bind<engine::Text>(root, "Content/BGTop/Rest/Layout/TextRestNum");
    Gobj_EffRest = BindObject(root, "Content/BGTop/EffRest");
    Gobj_ScrollView = BindObject(root, "Content/BGContent/ScrollView");
    Gobj_ContentDaily = BindObject(root, "Content/BGContent/ScrollView/Viewport/ContentDaily");
    Btn_Close = Bind<UIButton>(root, "Content/BGBtm/Close");
    Btn_Bag = Bind<UIButton>(root, "Content/BGBtm/Bag");
    Gobj_Lock = BindObject(root, "Content/Lock");
    Gobj_GuideLine_TaskAward = BindObject(root, "Content/GuideLine_TaskAward");
}
