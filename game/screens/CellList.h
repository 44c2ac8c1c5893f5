#pragma once
// List cells copied from an inactive template row (ScreenCellAt): copies are made only as the list
// grows, sit under the template's parent, and are named "{template}_{i}" from 0, so a test or an
// input script reaches any cell by path. Cells past the shown count are hidden, never destroyed.
// The cost cells of the smithy and the bag are filled and coloured here.
#include <string>
#include <vector>

#include "Config/ConfigRecords.h"
#include "engine/core/Ref.h"
#include "screens/ScreenCells.h"

namespace engine {
class GameObject;
}
class ScreenAtlas;
class SourceItem;

namespace CellList {

// The copy at index i (ScreenCellAt: made when i reaches the list's size).
template <class T>
T* At(std::vector<engine::Ref<T>>& cells, engine::GameObject* tpl, size_t i, const std::string& screen) {
    return ScreenCellAt(cells, tpl, i, screen);
}

// Hides the cells from index `shown` on.
template <class T>
void HideFrom(std::vector<engine::Ref<T>>& cells, size_t shown);

// Cost cells: one per entry whose material has a SourceData row, in order (icon from the atlas
// and the amount); surplus cells hidden. Returns the entries shown, cell by cell.
std::vector<ResDrop> FillCosts(std::vector<engine::Ref<SourceItem>>& cells, engine::GameObject* tpl, const std::vector<ResDrop>& costs,
                               ScreenAtlas& atlas, const std::string& screen);
// Colours each shown cost cell's number: ColorEnough when the player has the amount, else
// ColorNotEnough.
void ColorCosts(std::vector<engine::Ref<SourceItem>>& cells, const std::vector<ResDrop>& shown);

}  // namespace CellList

template <class T>
void CellList::HideFrom(std::vector<engine::Ref<T>>& cells, size_t shown) {
    for (size_t k = shown; k < cells.size(); ++k)
        if (T* cell = cells[k].Get()) cell->GetGameObject()->SetActive(false);
}
