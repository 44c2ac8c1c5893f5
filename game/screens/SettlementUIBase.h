#pragma once
// The bindings of the level result screen (Middle canvas, no open or close animation): the
// success panel with its three goal stars, award list, tip and buttons, the failure panel with its
// buttons, and the hearts tip.
#include "engine/core/Ref.h"
#include "framework/screens/UIBase.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
}  // namespace engine
class UIButton;

class SettlementUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<engine::GameObject> Gobj_Success;             // "Content/Success"
    engine::Ref<engine::GameObject> Gobj_GoalBG1;             // "Content/Success/SubGoals/GoalBG1"
    engine::Ref<engine::Image> Img_Goal1;                     // ".../GoalBG1/GoalImage/Goal1"
    engine::Ref<engine::GameObject> Gobj_GoalBG2;             // "Content/Success/SubGoals/GoalBG2"
    engine::Ref<engine::Image> Img_Goal2;                     // ".../GoalBG2/GoalImage/Goal2"
    engine::Ref<engine::GameObject> Gobj_GoalBG3;             // "Content/Success/SubGoals/GoalBG3"
    engine::Ref<engine::Image> Img_Goal3;                     // ".../GoalBG3/GoalImage/Goal3"
    engine::Ref<engine::GameObject> Gobj_BtnSuccess;          // "Content/Success/BtnSuccess"
    engine::Ref<UIButton> Btn_RestartSuccess;                 // ".../BtnSuccess/BtnSuccess/RestartSuccess"
    engine::Ref<UIButton> Btn_Next;                           // ".../BtnSuccess/BtnSuccess/Next"
    engine::Ref<UIButton> Btn_HomeSuccess;                    // ".../BtnSuccess/BtnSuccess/HomeSuccess"
    engine::Ref<UIButton> Btn_Reward;                         // "Content/Success/BtnSuccess/Reward"
    engine::Ref<UIButton> Btn_ReturnLevellist;                // "Content/Success/BtnSuccess/ReturnLevellist"
    engine::Ref<engine::ScrollRect> ScrR_ScrollView;          // "Content/Success/ScrollView"
    engine::Ref<engine::GameObject> Gobj_SettlementAwardItem;  // ".../ScrollView/Viewport/Content/SettlementAwardItem", inactive
    engine::Ref<engine::GameObject> Gobj_tip;                 // "Content/Success/ScrollView/tip"
    engine::Ref<engine::GameObject> Gobj_Failed;              // "Content/Failed"
    engine::Ref<UIButton> Btn_RestartFail;                    // "Content/Failed/Btn/RestartFail"
    engine::Ref<UIButton> Btn_Revival;                        // "Content/Failed/Btn/Revival"
    engine::Ref<UIButton> Btn_HomeFail;                       // "Content/Failed/Btn/HomeFail"
    engine::Ref<engine::GameObject> Gobj_HPTip;               // "Content/HPTip"
};
