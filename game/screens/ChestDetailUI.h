#pragma once
// The chest detail: a small panel beside the tapped chest with its waiting time and the materials
// it can hold (icons only). Arguments: [const Config::ChestData* chest, engine::Transform* tapped
// control, int queue index] (kHead for the head chest at the top); an empty list shows nothing new.
// "UI_CHEST_DETAIL_CHANGE" goes out after every showing.
//
// The panel sits at half its size from the tapped point, on the side that keeps it on screen; a
// flip holds for the next showings until the panel would leave the screen the other way.
//
// "BGMask" catches a tap anywhere without blocking what lies under it: the panel closes and, two
// frames later, unless the panel is showing again, no detail counts as shown (CurPosIdx kNone)
// and "UI_CHEST_DETAIL_CHANGE" goes out. So a second tap on the same chest closes its detail and
// a tap on another chest moves the detail there.
#include <climits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "screens/ChestDetailUIBase.h"
#include "screens/ScreenAtlas.h"

class PassEventButton;
class SourceItem;
namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

class ChestDetailUI : public ChestDetailUIBase {
public:
    static constexpr const char* NAME = "ChestDetailUI";
    static constexpr int kHead = -1;        // the head chest at the top of the pavilion
    static constexpr int kNone = INT_MIN;   // no detail shown
    static constexpr uint32_t kPlaceFrames = 2;   // frames from the show to the placement
    static constexpr uint32_t kMaskFrames = 2;    // frames from a mask tap to "no detail"

    // Queue index of the chest whose detail is shown.
    static inline int CurPosIdx = kNone;

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

    engine::Vector2 CurOffset() const { return curOffset; }
    const std::vector<engine::Ref<SourceItem>>& AllSource() const { return allsource; }

private:
    void Place();
    void OnMaskClick();
    SourceItem* CellAt(size_t i);

    engine::Ref<PassEventButton> passeventBtn;
    engine::Ref<engine::RectTransform> RTContent;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    ScreenAtlas uiAtlas{NAME};
    std::vector<engine::Ref<SourceItem>> allsource;
    engine::Vector2 HalfSize{};
    engine::Vector3 ClickPointPos{};
    engine::Vector2 curOffset{};
    engine::Vector2 OffsetMaxSize{};
};
