/*
 * Fills the protected widget members of the in-level display by looking each one up under the
 * screen's root. The lookup runs in OnInitialize, so a derived screen has to call this version
 * before it touches a member. The path strings are the only link to the screen's object tree:
 * renaming or moving an object there means changing its path here too.
 */
#include "screens/GameUIBase.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/widgets/Empty4Raycast.h"
#include "framework/widgets/UIButton.h"

void GameUIBase::OnInitialize(engine::Transform* root) {
    UIBase::OnInitialize(root);
    Gobj_Content = BindObject(root, "Content");
    Img_GoalIcon = Bind<engine::Image>(root, "Content/GoalGroup/GoalIcon");
    Btn_Setting = Bind<UIButton>(root, "Content/GoalGroup/Setting");
    Txt_GoalTip = Bind<engine::Text>(root, "Content/GoalGroup/GoalTip");
    Img_Goal1 = Bind<engine::Image>(root, "Content/GoalGroup/SubGoals/Goal1");
    Img_Goal2 = Bind<engine::Image>(root, "Content/GoalGroup/SubGoals/Goal2");
    Img_Goal3 = Bind<engine::Image>(root, "Content/GoalGroup/SubGoals/Goal3");
    Gobj_SelectBtnBG = BindObject(root, "Content/SelectTip/SelectBtnBG");
    Gobj_SelectDiamond = BindObject(root, "Content/SelectTip/SelectDiamond");
    Gobj_NumGroup = BindObject(root, "Content/SelectTip/NumGroup");
    Txt_SelectNum = Bind<engine::Text>(root, "Content/SelectTip/NumGroup/SelectNum");
    Gobj_FightTip = BindObject(root, "Content/SelectTip/NumGroup/FightTip");
    Btn_Fight = Bind<UIButton>(root, "Content/SelectTip/Fight");
    Gobj_Equipment = BindObject(root, "Content/Equipment");
    Gobj_GuideLine_UseWeapon = BindObject(root, "Content/Equipment/GuideLine_UseWeapon");
    // This object is bound three times, as the object itself, its raycast area and its button, so
    // switching the object affects all three. The child "BG" is taken as a RectTransform in spite
    // of its Gobj_ prefix.
    Gobj_LevelNameBG = BindObject(root, "LevelNameBG");
    Empty4Raycast_LevelNameBG = Bind<Empty4Raycast>(root, "LevelNameBG");
    Btn_LevelNameBG = Bind<UIButton>(root, "LevelNameBG");
    Gobj_LevelNameBG_BG = Bind<engine::RectTransform>(root, "LevelNameBG/BG");
    Txt_LevelName = Bind<engine::Text>(root, "LevelNameBG/BG/LevelName");
}
