#pragma once
// The bindings of the chest pavilion (Bottom canvas): the head chest's area at the top (model,
// countdown bar, open, video and free speed-up buttons), the list of queued chests, the bottom
// buttons and the two selection-mark images.
#include "framework/screens/UIBase.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine
class UIButton;

class ChestPavilionUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Bottom; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<engine::GameObject> Gobj_Content;
    engine::Ref<UIButton> Btn_Open;
    engine::Ref<UIButton> Btn_AD;
    engine::Ref<engine::Text> Txt_AD_TextADTime;
    engine::Ref<UIButton> Btn_FreeSpeed;
    engine::Ref<engine::Text> Txt_FreeSpeed_TextFreeSpeedTime;
    engine::Ref<engine::Text> Txt_FreeSpeed_TextFree;
    engine::Ref<engine::GameObject> Gobj_Progress;
    engine::Ref<engine::Slider> Sld_Slider;
    engine::Ref<engine::GameObject> Gobj_TextSlider;
    engine::Ref<engine::GameObject> Gobj_CurChestIcon;
    engine::Ref<UIButton> Btn_BtnCurChestChoose;
    engine::Ref<engine::GameObject> Gobj_ScrollView;
    engine::Ref<engine::GameObject> Gobj_ContentItem;
    engine::Ref<engine::GameObject> Gobj_ChestItem;
    engine::Ref<engine::GameObject> Gobj_tip;
    engine::Ref<UIButton> Btn_Close;
    engine::Ref<UIButton> Btn_Bag;
    engine::Ref<engine::Image> Img_ChestChooseTrue;
    engine::Ref<engine::Image> Img_ChestChooseFalse;
};
