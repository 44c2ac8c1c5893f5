#pragma once
// The list of rewards just granted (Middle canvas, open and close animations): [0] the materials
// (list of ResDrop), [1] the multiplier (int), [2] optional, the chests (list of ResDrop). Each
// material, then each chest, with a configuration row shows its icon and multiplier times its
// count; ids without a row are left out (logged). Rows are copies of the template that are only
// added; rows past the ones used are hidden. With another number of arguments, or arguments of
// other types (logged), the rows stay as they were. It changes no player data.
//
// OnCloseCallBack: set by the opener right before it opens the screen; runs once at the close
// (before the close animation ends), then is cleared.
#include <functional>
#include <vector>

#include "Config/ConfigRecords.h"
#include "engine/core/Ref.h"
#include "screens/RewardUIBase.h"
#include "screens/ScreenAtlas.h"

class SourceItem;

class RewardUI : public RewardUIBase {
public:
    static constexpr const char* NAME = "RewardUI";
    static constexpr int kColumns = 3;         // rows side by side on a line
    static constexpr float kCellWidth = 260.0f;  // canvas units
    static constexpr float kCellHeight = 250.0f;

    static inline std::function<void()> OnCloseCallBack;

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

    const std::vector<engine::Ref<SourceItem>>& AllRewardList() const { return _allRewardList; }
    int Multip() const { return multip; }

private:
    // The row at index i, made when i reaches the list's size; nullptr without a template.
    SourceItem* RowAt(size_t i);
    void Build(const std::vector<ResDrop>& materials, const std::vector<ResDrop>* chests);
    void PlaceRows(size_t shown);
    void BtnEvnt_Sure();

    std::vector<engine::Ref<SourceItem>> _allRewardList;
    ScreenAtlas uiAtlas{NAME};
    int multip = 1;
};
