/*
 * Looks up the panel's objects by their paths under the root, which must match the hierarchy, and
 * keeps them for the derived screen.
 */
#include "screens/ChestDetailUIBase.h"

#include "engine/ui/Text.h"

void ChestDetailUIBase::OnInitialize(engine::Transform* root) {
    UIBase::OnInitialize(root);
    Gobj_BGMask = BindObject(root, "BGMask");
    Gobj_Content = BindObject(root, "Content");
    Gobj_BGContent = BindObject(root, "Content/BGContent");
    Gobj_SourceItem = BindObject(root, "Content/BGContent/Info/Source/SourceItem");
    Txt_TextOpenTime = Bind<engine::Text>(root, "Content/BGContent/Info/TextOpenTime");
}
