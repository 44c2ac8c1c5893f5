/*
 * Fills and colours the cells that show material costs. FillCosts returns the costs it placed, and
 * ColorCosts needs that same list, because it pairs costs and cells by index.
 */
#include "screens/CellList.h"

#include "Config/ConfigManger.h"
#include "Config/Const.h"
#include "Config/SourceData.h"
#include "engine/core/Scene.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/states/MDebug.h"
#include "screens/ScreenAtlas.h"
#include "screens/SourceItem.h"

std::vector<ResDrop> CellList::FillCosts(std::vector<engine::Ref<SourceItem>>& cells, engine::GameObject* tpl,
                                         const std::vector<ResDrop>& costs, ScreenAtlas& atlas, const std::string& screen) {
    std::vector<ResDrop> shown;
    for (const ResDrop& cost : costs) {
        const auto* row = Config::ConfigManger::Instance().GetData<Config::SourceData>(cost.SourceID);
        if (!row) continue;
        // The index is the number shown so far, not the position in costs: if the second of three
        // has no row, the first and third take cells 0 and 1.
        SourceItem* cell = At(cells, tpl, shown.size(), screen);
        if (!cell) break;
        cell->SetValue(atlas.Sprite(row->Icon), std::to_string(cost.SourceNum));
        cell->GetGameObject()->SetActive(true);
        shown.push_back(cost);
    }
    HideFrom(cells, shown.size());
    return shown;
}

void CellList::ColorCosts(std::vector<engine::Ref<SourceItem>>& cells, const std::vector<ResDrop>& shown) {
    // Colouring is separate from filling, so it can be repeated without rebuilding the cells.
    for (size_t i = 0; i < shown.size() && i < cells.size(); ++i)
        if (SourceItem* cell = cells[i].Get())
            cell->SetNumColor(CommonFunction::CheckSourceEnough(shown[i]) ? Const::ColorEnough : Const::ColorNotEnough);
}
