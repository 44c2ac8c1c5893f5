/*
 * Looks up the bag's widgets by their paths in the screen's hierarchy and stores them in the
 * references that BagUI works with.
 */
#include "screens/BagUIBase.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/UIButton.h"
#include "screens/BagEquipItem.h"

void BagUIBase::OnInitialize(engine::Transform* root) {
    // The paths below must match the node names in the template exactly; renaming or moving a node
    // means changing its path here.
    AnimUIBase::OnInitialize(root);
    Btn_BGMask = Bind<UIButton>(root, "BGMask");
    Gobj_Content = BindObject(root, "Content");
    Gobj_Details = BindObject(root, "Content/Details");
    Img_DetailIcon = Bind<engine::Image>(root, "Content/Details/BG/DetailIcon");
    Txt_TextDurability = Bind<engine::Text>(root, "Content/Details/BG/TextDurability");
    Txt_TextName = Bind<engine::Text>(root, "Content/Details/TextName");
    Txt_TextDes = Bind<engine::Text>(root, "Content/Details/TextDes");
    Gobj_UseSourceItem = BindObject(root, "Content/Details/UseSource/UseSourceItem");
    Btn_BtnAdd = Bind<UIButton>(root, "Content/Details/Btn/BtnAdd");
    Btn_ADReplenish = Bind<UIButton>(root, "Content/Details/Btn/ADReplenish");
    // An inactive template row: BagUI copies it for each material it shows and places the copies
    // under the same parent.
    Gobj_SourceItem = BindObject(root, "Content/Board/Res/Scroll View/Viewport/Content/SourceItem");
    // Three weapon slots sit in line1, armour and medicine in line2; BagUI lists them in this
    // order to number them.
    Gobj_Pos0 = Bind<BagEquipItem>(root, "Content/Board/Equip/line1/Pos0");
    Gobj_Pos1 = Bind<BagEquipItem>(root, "Content/Board/Equip/line1/Pos1");
    Gobj_Pos2 = Bind<BagEquipItem>(root, "Content/Board/Equip/line1/Pos2");
    Gobj_Pos3 = Bind<BagEquipItem>(root, "Content/Board/Equip/line2/Pos3");
    Gobj_Pos4 = Bind<BagEquipItem>(root, "Content/Board/Equip/line2/Pos4");
    // BagUI takes the sprites of these two images and hands them to the slots as their marks.
    Img_choose_true = Bind<engine::Image>(root, "Content/choose_true");
    Img_choose_false = Bind<engine::Image>(root, "Content/choose_false");
    Img_equip_add = Bind<engine::Image>(root, "Content/equip_add");
    Gobj_GuideLine_EquipWeapon = BindObject(root, "Content/GuideLine_EquipWeapon");
}
