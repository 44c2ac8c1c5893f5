/*
 * Finds the smithy's parts by their paths under the root and stores a reference to each for
 * SmithyUI. SmithyUI::OnInitialize calls this before it wires buttons and tabs, because it reads
 * these references. An object moved or renamed in the layout needs its path changed here too.
 */
#include "screens/SmithyUIBase.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/widgets/UIButton.h"

void SmithyUIBase::OnInitialize(engine::Transform* root) {
    UIBase::OnInitialize(root);
    Gobj_Content = BindObject(root, "Content");
    Gobj_Model = BindObject(root, "Content/BGTop/Model");
    Gobj_EffectCreate = BindObject(root, "Content/BGTop/EffectCreate");
    Txt_TextLock = Bind<engine::Text>(root, "Content/BGTop/TextLock");
    Txt_TextDes = Bind<engine::Text>(root, "Content/BGTop/TextDes");
    Btn_Create = Bind<UIButton>(root, "Content/BGTop/Create");
    Btn_Replenish = Bind<UIButton>(root, "Content/BGTop/Replenish");
    Btn_Use = Bind<UIButton>(root, "Content/BGTop/Use");
    Btn_Unload = Bind<UIButton>(root, "Content/BGTop/Unload");
    // A template: SmithyUI hands it to CellList for the cost cells, as it does Gobj_WeaponItem for
    // the weapon list.
    Gobj_SourceItem = BindObject(root, "Content/BGTop/Source/SourceItem");
    Tog_Tog_1 = Bind<engine::Toggle>(root, "Content/BGTop/Toggle/Tog_1");
    Tog_Tog_2 = Bind<engine::Toggle>(root, "Content/BGTop/Toggle/Tog_2");
    Tog_Tog_3 = Bind<engine::Toggle>(root, "Content/BGTop/Toggle/Tog_3");
    // Each word sits under its own toggle, so PlaceTabWord's local positions are relative to that
    // tab.
    Gobj_TogWord_1 = BindObject(root, "Content/BGTop/Toggle/Tog_1/TogWord_1");
    Gobj_TogWord_2 = BindObject(root, "Content/BGTop/Toggle/Tog_2/TogWord_2");
    Gobj_TogWord_3 = BindObject(root, "Content/BGTop/Toggle/Tog_3/TogWord_3");
    Gobj_ObjLock = BindObject(root, "Content/BGTop/ObjLock");
    Btn_ADReplenish = Bind<UIButton>(root, "Content/BGTop/ADReplenish");
    Btn_ADAddSource = Bind<UIButton>(root, "Content/BGTop/ADAddSource");
    Btn_FreeAddSource = Bind<UIButton>(root, "Content/BGTop/FreeAddSource");
    Gobj_ScrollView = BindObject(root, "Content/BGContent/ScrollView");
    Gobj_ContentItem = BindObject(root, "Content/BGContent/ScrollView/Viewport/ContentItem");
    Gobj_WeaponItem = BindObject(root, "Content/BGContent/ScrollView/Viewport/ContentItem/WeaponItem");
    Btn_Close = Bind<UIButton>(root, "Content/BGBtm/Close");
    Btn_Bag = Bind<UIButton>(root, "Content/BGBtm/Bag");
    // SmithyUI takes the sprites for chosen and unchosen weapon cells from these two images.
    Img_choose_true = Bind<engine::Image>(root, "Content/choose_true");
    Img_choose_false = Bind<engine::Image>(root, "Content/choose_false");
}
