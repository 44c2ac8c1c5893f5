#pragma once
// One chapter background (the root of a chapter template, "Chapter_1".."Chapter_3"): "BG" with the
// level points "BG/Point_1".. in level order, the gate "BG/Door" and the optional buttons
// "BG/BtnLast" and "BG/BtnNext", which send "UI_LEVEL_CHANGE_CHAPTER" with the previous or next
// chapter id.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Config {
class ChapterData;
}
namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class LevelPointItem;
class ScreenAtlas;
class UIButton;

class ChapterBGItem : public engine::Component {
public:
    ChapterBGItem() = default;

    std::vector<LevelPointItem*> AllLevelPoint;  // in hierarchy order
    std::map<int, LevelPointItem*> DicLvPoint;   // level id to point
    const Config::ChapterData* chapterData = nullptr;
    engine::Ref<engine::GameObject> BGParent;
    engine::Ref<engine::GameObject> _door;
    engine::Ref<engine::RectTransform> RTTrans;
    engine::Ref<UIButton> BtnLast;
    engine::Ref<UIButton> BtnNext;

    // Fills the background with the chapter's row: buttons, points (a point on every child of "BG"
    // named "Point_*"), the id map. A point count that differs from the row's level range logs
    // "关卡点数量不匹配" with the chapter id and leaves the points unfilled.
    void SetData(const Config::ChapterData& row, ScreenAtlas* atlas);
    // The gate: the door shows and the next button hides while the chapter's last level is not passed.
    void SetGate();
    void RefreshAll(ScreenAtlas* atlas);
    LevelPointItem* Point(int levelId) const;
    // The chapter's height (that of "BG").
    float Height() const;

    std::string TypeName() const override { return "ChapterBGItem"; }
    ENGINE_CLONEABLE(ChapterBGItem)

protected:
    ChapterBGItem(const ChapterBGItem& other) : engine::Component(other) {}

private:
    void BindButtons();
    bool buttonsBound_ = false;
};
