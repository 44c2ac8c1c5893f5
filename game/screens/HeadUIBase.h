#pragma once
// The bindings of the hearts bar (Middle canvas): three hearts, each with its flash effect, and
// the head icon.
#include "engine/core/Ref.h"
#include "framework/screens/UIBase.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class HeadUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<engine::GameObject> Gobj_Content;                   // "Content"
    engine::Ref<engine::Image> Img_Blood1, Img_Blood2, Img_Blood3;  // "Content/HeadGroup/Blood1..3"
    engine::Ref<engine::GameObject> Gobj_Eff_1, Gobj_Eff_2, Gobj_Eff_3;  // "Content/HeadGroup/BloodN/Eff_N"
    engine::Ref<engine::Image> Img_HeadIcon;                        // "Content/HeadGroup/HeadIcon"
};
