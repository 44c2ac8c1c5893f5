#pragma once
// The cells of a screen's list, copies of an inactive template cell: cell i is made when i reaches
// the list's size, under the template's parent, named "{template}_{i}".
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/states/MDebug.h"

// Cell i of `cells` (made when needed); nullptr without a template, or, logged with `owner` and
// the copy destroyed, when the template has no T.
template <class T>
T* ScreenCellAt(std::vector<engine::Ref<T>>& cells, engine::GameObject* tpl, size_t i, const std::string& owner) {
    if (i < cells.size()) return cells[i].Get();
    if (!tpl) return nullptr;
    engine::GameObject* copy = CommonFunction::CopyTemplate(tpl, tpl->GetParent());
    T* cell = copy ? copy->GetComponent<T>() : nullptr;
    if (!cell) {
        MDebug::LogError(owner + ": the cell template \"" + tpl->Name() + "\" lacks its cell component");
        if (copy && copy->GetScene()) copy->GetScene()->Destroy(copy);
        return nullptr;
    }
    copy->SetName(tpl->Name() + "_" + std::to_string(i));
    cells.emplace_back(cell);
    return cell;
}

// Places the first `shown` cells in lines of `columns` from the top of their list, each line
// centred, cell centres `cellWidth` apart and lines `cellHeight` apart (canvas units), and makes
// the list's content (the template's parent) as tall as its lines.
template <class T>
void PlaceCellsInLines(const std::vector<engine::Ref<T>>& cells, size_t shown, engine::GameObject* tpl, int columns, float cellWidth,
                       float cellHeight) {
    const size_t perLine = static_cast<size_t>(columns);
    const size_t lines = (shown + perLine - 1) / perLine;
    for (size_t k = 0; k < shown && k < cells.size(); ++k) {
        T* cell = cells[k].Get();
        auto* rt = cell ? cell->GetGameObject()->template GetComponent<engine::RectTransform>() : nullptr;
        if (!rt) continue;
        const size_t line = k / perLine;
        const size_t onLine = line + 1 < lines ? perLine : shown - line * perLine;
        const float x = (static_cast<float>(k % perLine) - (static_cast<float>(onLine) - 1.0f) / 2.0f) * cellWidth;
        rt->SetAnchoredPosition({x, -(static_cast<float>(line) + 0.5f) * cellHeight});
    }
    engine::GameObject* content = tpl ? tpl->GetParent() : nullptr;
    if (auto* rt = content ? content->GetComponent<engine::RectTransform>() : nullptr)
        rt->SetSizeDelta({rt->SizeDelta().x, static_cast<float>(lines) * cellHeight});
}
