#pragma once
// The level map's pop-up card (two of them live under "Content/Level", "ChooseLevelItem_Last" and
// "ChooseLevelItem_Cur", and swap roles at every opening). Its parts, relative to the card:
// "BtnClose" (a PassEventButton covering the screen around the card: a tap outside closes it),
// "TextLevel", "TextGoalNum", "ImgGoalIcon" (RTIcon), "Award/AwardItem" (the drop row template, a
// SourceItem, kept inactive; copies "AwardItem_{i}"), "BtnPlay", "Marks/Door", "Marks/Chest",
// "Marks/Elite". While it has a target it sits on that level point every frame.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ContentSizeFitter;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class LevelPointItem;
class PassEventButton;
class ScreenAtlas;
class SourceItem;
class UIButton;

class ChooseLevelItem : public engine::Component {
public:
    static constexpr float smallsize = 0.36f;
    static constexpr float kAnimTime = 0.2f;  // seconds

    ChooseLevelItem() = default;

    engine::Ref<engine::ContentSizeFitter> sizeFitter;
    engine::Ref<engine::Text> TextLevel;
    engine::Ref<engine::Text> TextGoalNum;
    engine::Ref<engine::Image> ImgGoalIcon;
    engine::Ref<engine::RectTransform> RTIcon;
    engine::Ref<SourceItem> ObjAwardItem;
    engine::Ref<PassEventButton> BtnClose;
    engine::Ref<UIButton> BtnPlay;
    engine::Ref<engine::Image> ImgDoor;
    engine::Ref<engine::Image> ImgChest;
    engine::Ref<engine::Image> ImgElite;
    int curLevelID = 0;
    std::vector<engine::Ref<SourceItem>> AllSourceItem;  // drop rows made so far (only grows)
    engine::Ref<LevelPointItem> Target;

    // Play on this card: the map starts the card's level.
    std::function<void(ChooseLevelItem&)> onPlay;

    void Bind();
    // Fills the card for level n and makes it follow `point`.
    void SetData(int n, LevelPointItem* point, ScreenAtlas* atlas);
    // Open and close animations; `scale` is the map's scale (LevelUI::LvBGSize).
    void Open(float scale);
    void Close(float scale);
    // Hidden at once, no target.
    void Hide();
    // Onto the target's place (nothing without one).
    void FollowTarget();
    // Open: shown and not closing.
    bool IsOpen() const;

    void LateUpdate() override { FollowTarget(); }

    std::string TypeName() const override { return "ChooseLevelItem"; }
    ENGINE_CLONEABLE(ChooseLevelItem)

protected:
    ChooseLevelItem(const ChooseLevelItem& other) : engine::Component(other) {}

private:
    void FillDrops(const std::vector<uint32_t>& ids, ScreenAtlas* atlas);
    void RebuildLayout();
    bool bound_ = false;
    bool closing_ = false;
};
