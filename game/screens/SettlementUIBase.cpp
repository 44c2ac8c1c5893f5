/*
 * Looks up the parts of the result screen by their path under the root and keeps them in
 * references for the derived screen. The paths must match the layout's object names exactly, so
 * renaming an object there means changing its string here.
 */
#include "screens/SettlementUIBase.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "framework/widgets/UIButton.h"

void SettlementUIBase::OnInitialize(engine::Transform* root) {
    UIBase::OnInitialize(root);
    FitContentToTallScreen(root);
    Gobj_Success = BindObject(root, "Content/Success");
    Gobj_GoalBG1 = BindObject(root, "Content/Success/SubGoals/GoalBG1");
    Img_Goal1 = Bind<engine::Image>(root, "Content/Success/SubGoals/GoalBG1/GoalImage/Goal1");
    Gobj_GoalBG2 = BindObject(root, "Content/Success/SubGoals/GoalBG2");
    Img_Goal2 = Bind<engine::Image>(root, "Content/Success/SubGoals/GoalBG2/GoalImage/Goal2");
    Gobj_GoalBG3 = BindObject(root, "Content/Success/SubGoals/GoalBG3");
    Img_Goal3 = Bind<engine::Image>(root, "Content/Success/SubGoals/GoalBG3/GoalImage/Goal3");
    // This outer object holds all five buttons bound below it, so switching it off hides them
    // together. Restart, next and home sit one level deeper, in a child of the same name.
    Gobj_BtnSuccess = BindObject(root, "Content/Success/BtnSuccess");
    Btn_RestartSuccess = Bind<UIButton>(root, "Content/Success/BtnSuccess/BtnSuccess/RestartSuccess");
    Btn_Next = Bind<UIButton>(root, "Content/Success/BtnSuccess/BtnSuccess/Next");
    Btn_HomeSuccess = Bind<UIButton>(root, "Content/Success/BtnSuccess/BtnSuccess/HomeSuccess");
    Btn_Reward = Bind<UIButton>(root, "Content/Success/BtnSuccess/Reward");
    Btn_ReturnLevellist = Bind<UIButton>(root, "Content/Success/BtnSuccess/ReturnLevellist");
    ScrR_ScrollView = Bind<engine::ScrollRect>(root, "Content/Success/ScrollView");
    // The template from which SettlementUI gets its award rows, not a row it fills itself.
    Gobj_SettlementAwardItem = BindObject(root, "Content/Success/ScrollView/Viewport/Content/SettlementAwardItem");
    Gobj_tip = BindObject(root, "Content/Success/ScrollView/tip");
    Gobj_Failed = BindObject(root, "Content/Failed");
    Btn_RestartFail = Bind<UIButton>(root, "Content/Failed/Btn/RestartFail");
    Btn_Revival = Bind<UIButton>(root, "Content/Failed/Btn/Revival");
    Btn_HomeFail = Bind<UIButton>(root, "Content/Failed/Btn/HomeFail");
    // Lies outside both panels, so it can show with either result.
    Gobj_HPTip = BindObject(root, "Content/HPTip");
}
