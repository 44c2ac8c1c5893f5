#pragma once
// The bindings of the main-line guide screen (Top canvas): the backdrop "BGMask" (image, button,
// GuideLineShaderController), "Content" where the guides' objects are made, the finger
// "Content/Finger" and the input lock "Lock" (GuideLockDelay).
#include "engine/core/Ref.h"
#include "framework/screens/UIBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MainLineGuideUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Top; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<engine::Transform> Tran_UIRoot;
    engine::Ref<engine::GameObject> Gobj_BGMask;   // "BGMask"
    engine::Ref<engine::GameObject> Gobj_Content;  // "Content"
    engine::Ref<engine::GameObject> Gobj_Finger;   // "Content/Finger"
    engine::Ref<engine::GameObject> Gobj_Lock;     // "Lock"
};
