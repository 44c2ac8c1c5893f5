#pragma once
// One level point of a chapter background (a child "BG/Point_i" of the chapter template). Its
// parts, relative to the point: "Bg" (ImgBg, RTBg), "BtnChoose" (a UIButton; ImgPoint), "TxtLevel",
// "Target" (ObjTarget, the goal marks group) with "Door", "Chest", "Elite". A tap on BtnChoose runs
// `onChoose`.
//
// Locked points are grey (MAT_GRAY) at 132 x 138 and show no marks; unlocked or flagged points use
// their own materials at 165 x 138 and show the goal marks ("tu_chengjiu_3/2/1", "_0" when not
// achieved; none while the map's atlas is not loaded).
#include <functional>

#include "board/BoardEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class ScreenAtlas;
class UIButton;

class LevelPointItem : public engine::Component {
public:
    LevelPointItem() = default;

    engine::Ref<UIButton> BtnChoose;
    engine::Ref<engine::GameObject> ObjTarget;
    engine::Ref<engine::Text> TxtLevel;
    engine::Ref<engine::Image> ImgPoint;
    engine::Ref<engine::Image> ImgBg;
    engine::Ref<engine::RectTransform> RTBg;
    engine::Ref<engine::Image> ImgDoor;
    engine::Ref<engine::Image> ImgChest;
    engine::Ref<engine::Image> ImgElite;

    int levelID = 0;
    bool isUnlock = false;
    EGoalCompleteSign completeState = EGoalCompleteSign::None;
    bool hasTargetChest = false;
    bool hasTargetElite = false;

    std::function<void(LevelPointItem&)> onChoose;

    // Finds the parts and hooks the button (once).
    void Bind();
    // Gives the point level n (reading its layout when n is new) and refreshes it.
    void SetLevel(int n, ScreenAtlas* atlas);
    // Redraws from the stored flags and the unlock state.
    void Refresh(ScreenAtlas* atlas);

    std::string TypeName() const override { return "LevelPointItem"; }
    ENGINE_CLONEABLE(LevelPointItem)

protected:
    // A copy binds its own parts again.
    LevelPointItem(const LevelPointItem& other) : engine::Component(other) {}

private:
    bool bound_ = false;
};

// Draws the three goal marks of `flags` onto the images (any may be missing): the achieved sprite
// when the flag is set, its "_0" form otherwise; nothing without an atlas. Points and cards share it.
void DrawGoalMarks(ScreenAtlas* atlas, EGoalCompleteSign flags, engine::Image* door, engine::Image* chest, engine::Image* elite);
