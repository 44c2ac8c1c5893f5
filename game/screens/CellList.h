#pragma once
// List cells copied from an inactive template row: copies are made only as the list grows, sit
// under the template's parent, and are named "{template}_{i}" from 0, so a test or an input
// script reaches any cell by path. Cells past the shown count are hidden, never destroyed.
#include <string>
#include <vector>

#include "Config/ConfigRecords.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class ScreenAtlas;
class SourceItem;

namespace CellList {

// The copy at index i (made, with those before it, when missing) or nullptr, logged with the
// screen's name, without a template or when the template has no T.
template <class T>
T* At(std::vector<engine::Ref<T>>& cells, engine::GameObject* tpl, size_t i, const std::string& screen);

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

// Implementation detail of At: the copy of tpl named "{name}_{i}", or nullptr.
engine::GameObject* CopyCell(engine::GameObject* tpl, size_t i);
void LogNoCell(const std::string& screen, const std::string& what);

}  // namespace CellList

#include "engine/core/GameObject.h"

template <class T>
T* CellList::At(std::vector<engine::Ref<T>>& cells, engine::GameObject* tpl, size_t i, const std::string& screen) {
    while (cells.size() <= i) {
        engine::GameObject* copy = CopyCell(tpl, cells.size());
        T* cell = copy ? copy->GetComponent<T>() : nullptr;
        if (!cell) {
            LogNoCell(screen, tpl ? tpl->Name() : std::string("(none)"));
            return nullptr;
        }
        cells.emplace_back(cell);
    }
    return cells[i].Get();
}

template <class T>
void CellList::HideFrom(std::vector<engine::Ref<T>>& cells, size_t shown) {
    for (size_t k = shown; k < cells.size(); ++k)
        if (T* cell = cells[k].Get()) cell->GetGameObject()->SetActive(false);
}
