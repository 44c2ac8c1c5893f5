#pragma once
// The bindings of the chest detail panel (Middle canvas): the outside-tap catcher "BGMask", the
// panel "Content/BGContent" and, in its container "Info", the material cell template and the
// waiting-time text.
#include "framework/screens/UIBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ChestDetailUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<engine::GameObject> Gobj_BGMask;
    engine::Ref<engine::GameObject> Gobj_Content;
    engine::Ref<engine::GameObject> Gobj_BGContent;
    engine::Ref<engine::GameObject> Gobj_SourceItem;
    engine::Ref<engine::Text> Txt_TextOpenTime;
};
