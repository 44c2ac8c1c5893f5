#pragma once
// The bindings of the pickup overlay: the content, the counter rows' parent and template, the
// flying icon template and the three flying goal icons.
#include "engine/core/Ref.h"
#include "framework/screens/UIBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class InGameSourceUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<engine::GameObject> Gobj_Content;          // "Content"
    engine::Ref<engine::GameObject> Gobj_SourceItemGroup;  // "Content/SourceItemGroup"
    engine::Ref<engine::GameObject> Gobj_SourceNumItem;    // "Content/SourceItemGroup/SourceNumItem"
    engine::Ref<engine::Image> Img_SourceFlyItem;          // "Content/SourceFlyItem"
    engine::Ref<engine::RectTransform> Gobj_FlyGoalDoor;   // "Content/FlyGoalDoor"
    engine::Ref<engine::RectTransform> Gobj_FlyGoalChest;  // "Content/FlyGoalChest"
    engine::Ref<engine::RectTransform> Gobj_FlyGoalElite;  // "Content/FlyGoalElite"
};
