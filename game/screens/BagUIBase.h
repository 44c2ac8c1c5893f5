#pragma once
// The bindings of the bag (Middle canvas, open and close animations; the details panel opens and
// closes by the animator flag "details_state"): the dimmed background, the materials list, the
// five equipment slots and the details panel.
#include "engine/core/Ref.h"
#include "framework/screens/AnimUIBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class BagEquipItem;
class UIButton;

class BagUIBase : public AnimUIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<UIButton> Btn_BGMask;
    engine::Ref<engine::GameObject> Gobj_Content;
    engine::Ref<engine::GameObject> Gobj_Details;
    engine::Ref<engine::Image> Img_DetailIcon;
    engine::Ref<engine::Text> Txt_TextDurability;
    engine::Ref<engine::Text> Txt_TextName;
    engine::Ref<engine::Text> Txt_TextDes;
    engine::Ref<engine::GameObject> Gobj_UseSourceItem;
    engine::Ref<UIButton> Btn_BtnAdd;
    engine::Ref<UIButton> Btn_ADReplenish;
    engine::Ref<engine::GameObject> Gobj_SourceItem;
    engine::Ref<BagEquipItem> Gobj_Pos0, Gobj_Pos1, Gobj_Pos2, Gobj_Pos3, Gobj_Pos4;
    engine::Ref<engine::Image> Img_choose_true;
    engine::Ref<engine::Image> Img_choose_false;
    engine::Ref<engine::Image> Img_equip_add;
    engine::Ref<engine::GameObject> Gobj_GuideLine_EquipWeapon;
};
