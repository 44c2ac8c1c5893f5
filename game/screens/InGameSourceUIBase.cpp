/*
 * Looks up the overlay's objects by their paths under the screen root and stores them for the
 * derived screen, whose OnInitialize must call this one before it uses them.
 */
#include "screens/InGameSourceUIBase.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Gives null for a missing object or one whose transform is not a RectTransform.
engine::RectTransform* RectOf(engine::GameObject* o) { return o ? dynamic_cast<engine::RectTransform*>(o->GetTransform()) : nullptr; }

}  // namespace

void InGameSourceUIBase::OnInitialize(engine::Transform* root) {
    UIBase::OnInitialize(root);
    Gobj_Content = BindObject(root, "Content");
    Gobj_SourceItemGroup = BindObject(root, "Content/SourceItemGroup");
    Gobj_SourceNumItem = BindObject(root, "Content/SourceItemGroup/SourceNumItem");
    Img_SourceFlyItem = Bind<engine::Image>(root, "Content/SourceFlyItem");
    Gobj_FlyGoalDoor = RectOf(BindObject(root, "Content/FlyGoalDoor"));
    Gobj_FlyGoalChest = RectOf(BindObject(root, "Content/FlyGoalChest"));
    Gobj_FlyGoalElite = RectOf(BindObject(root, "Content/FlyGoalElite"));
}
