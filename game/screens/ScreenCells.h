#pragma once
// The cells of a screen's list, copies of an inactive template cell: cell i is made when i reaches
// the list's size, under the template's parent, named "{template}_{i}".
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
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
