/*
 * Turns one or two lists of drops into rows of icon and amount, reusing the rows between showings.
 * OnShow reads and checks the arguments, then Build fills rows through RowAt, hides the leftovers
 * and hands the number in use to PlaceRows. The atlas has to be loaded before Build, since each
 * icon is looked up in it.
 */
#include "screens/RewardUI.h"

#include <string>

#include "Config/ChestData.h"
#include "Config/ConfigManger.h"
#include "Config/SourceData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/core/Scene.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/screens/UIManager.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/UIButton.h"
#include "screens/ScreenArgs.h"
#include "screens/ScreenCells.h"
#include "screens/SourceItem.h"

void RewardUI::OnInitialize(engine::Transform* root) {
    RewardUIBase::OnInitialize(root);
    if (UIButton* b = Btn_Sure.Get()) b->OnClick().AddListener([this] { BtnEvnt_Sure(); }, Life());
}

void RewardUI::OnShow(const UIArgs& args) {
    RewardUIBase::OnShow(args);
    uiAtlas.Load();
    // Reset at each showing, so a missing or mistyped multiplier leaves 1 and not the value of the
    // last opening. It is updated even when the checks below keep the old rows.
    multip = 1;
    const int* times = args.size() >= 2 ? ScreenArg<int>(NAME, args, 1, "an int") : nullptr;
    if (times) multip = *times;
    if (args.size() != 2 && args.size() != 3) {
        MDebug::LogWarning(std::string(NAME) + ": " + std::to_string(args.size()) + " arguments, the list stays as it was");
        return;
    }
    // Every list is checked before a row changes.
    const auto* materials = ScreenArg<std::vector<ResDrop>>(NAME, args, 0, "a list of ResDrop");
    const std::vector<ResDrop>* chests = args.size() == 3 ? ScreenArg<std::vector<ResDrop>>(NAME, args, 2, "a list of ResDrop") : nullptr;
    if (!materials || !times || (args.size() == 3 && !chests)) return;
    Build(*materials, chests);
}

void RewardUI::Build(const std::vector<ResDrop>& materials, const std::vector<ResDrop>* chests) {
    const Config::ConfigManger& config = Config::ConfigManger::Instance();
    size_t i = 0;
    // The index i moves on only after a row was filled, so a skipped id leaves no gap in the list.
    // The product is taken as long long: multiplier 3 and count 1000000000 give "3000000000",
    // which would overflow a 32-bit int.
    auto show = [&](const std::string& icon, int count) {
        SourceItem* row = RowAt(i);
        if (!row) return;
        row->SetValue(uiAtlas.Sprite(icon), std::to_string(static_cast<long long>(multip) * count));
        row->GetGameObject()->SetActive(true);
        ++i;
    };
    for (const ResDrop& m : materials) {
        if (const auto* row = config.GetData<Config::SourceData>(m.SourceID)) show(row->Icon, m.SourceNum);
        else MDebug::LogWarning(std::string(NAME) + ": no SourceData row " + std::to_string(m.SourceID));
    }
    if (chests) {
        for (const ResDrop& c : *chests) {
            if (const auto* row = config.GetData<Config::ChestData>(c.SourceID)) show(row->Icon, c.SourceNum);
            else MDebug::LogWarning(std::string(NAME) + ": no ChestData row " + std::to_string(c.SourceID));
        }
    }
    // Here i equals the number of rows in use. If five rewards were shown before and two now, rows
    // 2 to 4 are hidden and stay available for a longer list.
    for (size_t k = i; k < _allRewardList.size(); ++k)
        if (SourceItem* row = _allRewardList[k].Get()) row->GetGameObject()->SetActive(false);
    PlaceRows(i);
    // Scrolls to the top, after PlaceRows has set the content height, so a reopened list doesn't
    // start where it was last scrolled to.
    if (engine::ScrollRect* scroll = ScrR_ScrollView.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

// Adds at most one row per call, at the end of the list, so callers must ask for indices in order
// without skipping, as Build does.
SourceItem* RewardUI::RowAt(size_t i) {
    if (i < _allRewardList.size()) return _allRewardList[i].Get();
    engine::GameObject* tpl = Gobj_AwardItem.Get();
    engine::GameObject* copy = tpl ? CommonFunction::CopyTemplate(tpl, tpl->GetParent()) : nullptr;
    SourceItem* row = copy ? copy->GetComponent<SourceItem>() : nullptr;
    if (!row) {
        MDebug::LogError(std::string(NAME) + ": the row template has no SourceItem");
        // A copy without the component never enters the list, so it is destroyed here; otherwise
        // each failed call would leave a stray object under the template's parent.
        if (copy && copy->GetScene()) copy->GetScene()->Destroy(copy);
        return nullptr;
    }
    _allRewardList.emplace_back(row);
    return row;
}

// Lines of kColumns rows from the top of the list, each line centred; the list is as tall as its lines.
void RewardUI::PlaceRows(size_t shown) { PlaceCellsInLines(_allRewardList, shown, Gobj_AwardItem.Get(), kColumns, kCellWidth, kCellHeight); }

void RewardUI::OnClose() {
    RewardUIBase::OnClose();
    uiAtlas.Release();
    // The callback is taken out and the static cleared before the call. A callback that sets a new
    // OnCloseCallBack and opens this screen again therefore keeps the new one.
    auto callback = std::move(OnCloseCallBack);
    OnCloseCallBack = nullptr;
    if (callback) callback();
}

void RewardUI::BtnEvnt_Sure() { UIManager::Instance().CloseGameUI(NAME); }
