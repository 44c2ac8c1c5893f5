/*
 * Looks up the chest pavilion's widgets by path under the screen's root and keeps them in the
 * protected fields a derived screen works with. It sets no text, image or listener itself. The
 * paths repeat the object hierarchy of the template, so an object renamed or moved there has to be
 * changed here as well.
 */
#include "screens/ChestPavilionUIBase.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/widgets/UIButton.h"

void ChestPavilionUIBase::OnInitialize(engine::Transform* root) {
    UIBase::OnInitialize(root);
    Gobj_Content = BindObject(root, "Content");
    Btn_Open = Bind<UIButton>(root, "Content/BGTop/Open");
    Btn_AD = Bind<UIButton>(root, "Content/BGTop/AD");
    Txt_AD_TextADTime = Bind<engine::Text>(root, "Content/BGTop/AD/TextADTime");
    Btn_FreeSpeed = Bind<UIButton>(root, "Content/BGTop/FreeSpeed");
    Txt_FreeSpeed_TextFreeSpeedTime = Bind<engine::Text>(root, "Content/BGTop/FreeSpeed/TextFreeSpeedTime");
    Txt_FreeSpeed_TextFree = Bind<engine::Text>(root, "Content/BGTop/FreeSpeed/TextFree");
    Gobj_Progress = BindObject(root, "Content/BGTop/Progress");
    Sld_Slider = Bind<engine::Slider>(root, "Content/BGTop/Progress/Slider");
    Gobj_TextSlider = BindObject(root, "Content/BGTop/Progress/TextSlider");
    Gobj_CurChestIcon = BindObject(root, "Content/BGTop/CurChestIcon");
    Btn_BtnCurChestChoose = Bind<UIButton>(root, "Content/BGTop/CurChestIcon/BtnCurChestChoose");
    Gobj_ScrollView = BindObject(root, "Content/BGContent/ScrollView");
    Gobj_ContentItem = BindObject(root, "Content/BGContent/ScrollView/Viewport/ContentItem");
    // The row sits inside ContentItem, so code that walks or clears ContentItem's children meets
    // this object too.
    Gobj_ChestItem = BindObject(root, "Content/BGContent/ScrollView/Viewport/ContentItem/ChestItem");
    Gobj_tip = BindObject(root, "Content/BGContent/ScrollView/tip");
    Btn_Close = Bind<UIButton>(root, "Content/BGBtm/Close");
    Btn_Bag = Bind<UIButton>(root, "Content/BGBtm/Bag");
    // The two mark images hang directly under the root, not under "Content", so switching
    // Gobj_Content does not switch them.
    Img_ChestChooseTrue = Bind<engine::Image>(root, "ChestChooseTrue");
    Img_ChestChooseFalse = Bind<engine::Image>(root, "ChestChooseFalse");
}
