#pragma once
// The bindings of the smithy (Bottom canvas): the selected weapon's panel (model, texts, action
// and video buttons, cost cells, the three type tabs), the weapon list and the bottom buttons.
#include "engine/core/Ref.h"
#include "framework/screens/UIBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine
class UIButton;

class SmithyUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Bottom; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<engine::GameObject> Gobj_Content;
    engine::Ref<engine::GameObject> Gobj_Model;
    engine::Ref<engine::GameObject> Gobj_EffectCreate;
    engine::Ref<engine::Text> Txt_TextLock;
    engine::Ref<engine::Text> Txt_TextDes;
    engine::Ref<UIButton> Btn_Create;
    engine::Ref<UIButton> Btn_Replenish;
    engine::Ref<UIButton> Btn_Use;
    engine::Ref<UIButton> Btn_Unload;
    engine::Ref<engine::GameObject> Gobj_SourceItem;
    engine::Ref<engine::Toggle> Tog_Tog_1, Tog_Tog_2, Tog_Tog_3;
    engine::Ref<engine::GameObject> Gobj_TogWord_1, Gobj_TogWord_2, Gobj_TogWord_3;
    engine::Ref<engine::GameObject> Gobj_ObjLock;
    engine::Ref<UIButton> Btn_ADReplenish;
    engine::Ref<UIButton> Btn_ADAddSource;
    engine::Ref<UIButton> Btn_FreeAddSource;
    engine::Ref<engine::GameObject> Gobj_ScrollView;
    engine::Ref<engine::GameObject> Gobj_ContentItem;
    engine::Ref<engine::GameObject> Gobj_WeaponItem;
    engine::Ref<UIButton> Btn_Close;
    engine::Ref<UIButton> Btn_Bag;
    engine::Ref<engine::Image> Img_choose_true;
    engine::Ref<engine::Image> Img_choose_false;
};
