#pragma once
// The bindings of the main menu (Bottom canvas): the background picture, the bottom bar with the
// chest pavilion, inn and smithy buttons and their red dots, and the content with settings, bag,
// level map and the age notice.
#include "framework/screens/UIBase.h"

namespace engine {
class GameObject;
class RawImage;
}  // namespace engine
class AgeTip;
class UIButton;

class MenuUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Bottom; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<engine::GameObject> Gobj_RawImage;               // "RawImage"
    engine::Ref<engine::GameObject> Gobj_Btm;                    // "Btm"
    engine::Ref<UIButton> Btn_Chest;                             // "Btm/Chest"
    engine::Ref<engine::GameObject> Gobj_Chest_Redpoint_Chest;   // "Btm/Chest/Redpoint_Chest"
    engine::Ref<UIButton> Btn_Inn;                               // "Btm/Inn"
    engine::Ref<engine::GameObject> Gobj_Inn_Redpoint_Inn;       // "Btm/Inn/Redpoint_Inn"
    engine::Ref<UIButton> Btn_Smithy;                            // "Btm/Smithy"
    engine::Ref<engine::GameObject> Gobj_Smithy_Redpoint_Smithy; // "Btm/Smithy/Redpoint_Smithy"
    engine::Ref<engine::GameObject> Gobj_Content;                // "Content"
    engine::Ref<UIButton> Btn_Setting;                           // "Content/Top/Setting"
    engine::Ref<AgeTip> Btn_AgeTip;                              // "Content/Top/AgeTip"
    engine::Ref<UIButton> Btn_Bag;                               // "Content/Bag"
    engine::Ref<UIButton> Btn_Level;                             // "Content/Level"
};
