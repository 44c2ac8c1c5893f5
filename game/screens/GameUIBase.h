#pragma once
// The bindings of the in-level display (Bottom canvas): the goal group with the settings button,
// the selection tip with the counter, the fight tip, the step-diamond icon and the fight button,
// the equipment bar, and the level-name banner.
#include "engine/core/Ref.h"
#include "framework/screens/UIBase.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class Empty4Raycast;
class UIButton;

class GameUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Bottom; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<engine::GameObject> Gobj_Content;               // "Content"
    engine::Ref<engine::Image> Img_GoalIcon;                    // "Content/GoalGroup/GoalIcon"
    engine::Ref<UIButton> Btn_Setting;                          // "Content/GoalGroup/Setting"
    engine::Ref<engine::Text> Txt_GoalTip;                      // "Content/GoalGroup/GoalTip"
    engine::Ref<engine::Image> Img_Goal1, Img_Goal2, Img_Goal3;  // "Content/GoalGroup/SubGoals/Goal1..3"
    engine::Ref<engine::GameObject> Gobj_SelectBtnBG;           // "Content/SelectTip/SelectBtnBG"
    engine::Ref<engine::GameObject> Gobj_SelectDiamond;         // "Content/SelectTip/SelectDiamond"
    engine::Ref<engine::GameObject> Gobj_NumGroup;              // "Content/SelectTip/NumGroup"
    engine::Ref<engine::Text> Txt_SelectNum;                    // "Content/SelectTip/NumGroup/SelectNum"
    engine::Ref<engine::GameObject> Gobj_FightTip;              // "Content/SelectTip/NumGroup/FightTip"
    engine::Ref<UIButton> Btn_Fight;                            // "Content/SelectTip/Fight"
    engine::Ref<engine::GameObject> Gobj_Equipment;             // "Content/Equipment"
    engine::Ref<engine::GameObject> Gobj_GuideLine_UseWeapon;   // "Content/Equipment/GuideLine_UseWeapon"
    engine::Ref<engine::GameObject> Gobj_LevelNameBG;           // "LevelNameBG"
    engine::Ref<Empty4Raycast> Empty4Raycast_LevelNameBG;       // "LevelNameBG"
    engine::Ref<UIButton> Btn_LevelNameBG;                      // "LevelNameBG"
    engine::Ref<engine::RectTransform> Gobj_LevelNameBG_BG;     // "LevelNameBG/BG"
    engine::Ref<engine::Text> Txt_LevelName;                    // "LevelNameBG/BG/LevelName"
};
