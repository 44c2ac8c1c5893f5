#pragma once
// The pickup overlay's counter rows (a plain object of the screen). Show makes the diamond's row
// (always shown) and starts hearing "UI_GAME_ADD_SOURCE"; each unit that arrives raises the running
// total of its material and the number of its row. Other rows stay kStayShowSeconds after they
// arrive, then slide out and go back to the free list. Close stops hearing, clears the totals and
// slides every row out.
//
// Rows come from the free list (the template itself is the first) or are new copies of the
// template under the rows' parent; they are never destroyed. A new row takes the first line that
// no row in use holds, so rows never overlap when an upper row has left before a lower one.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "units/SourceInfoBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class IGSUI_SourceNumItem;
class InGameSourceUI;
class SourceInfo;

class IGSUI_SourceNumGroup {
public:
    static constexpr float kStayShowSeconds = 3.0f;

    IGSUI_SourceNumGroup() = default;
    IGSUI_SourceNumGroup(const IGSUI_SourceNumGroup&) = delete;
    IGSUI_SourceNumGroup& operator=(const IGSUI_SourceNumGroup&) = delete;

    // The rows' parent and the row template (which carries an IGSUI_SourceNumItem).
    void Build(InGameSourceUI* ui, engine::GameObject* parent, engine::GameObject* rowTemplate);
    void Show();
    void Close();
    // Brings the row of material `id` in (a new one, or the shown one again, restarting its stay);
    // `onShown` gets the row once it stands shown.
    void ShowItem(uint32_t id, std::function<void(IGSUI_SourceNumItem*)> onShown, bool alwaysShow = false);

    // One arriving unit (or several) of a material.
    void OnAddSource(SourceInfo* info);

    // The rows in use by line (tests, the run report).
    std::vector<IGSUI_SourceNumItem*> ShowingRows() const;
    IGSUI_SourceNumItem* ShowingRow(uint32_t id) const;
    // The free rows, last first taken.
    const std::vector<engine::Ref<IGSUI_SourceNumItem>>& FreeRows() const { return _itemList; }
    int Total(uint32_t id) const;

private:
    IGSUI_SourceNumItem* TakeItem();
    int FirstFreeLine() const;
    void OnMoveOut(IGSUI_SourceNumItem* row);

    engine::Ref<engine::Transform> Trans;
    engine::Ref<IGSUI_SourceNumItem> _originalItem;
    std::vector<engine::Ref<IGSUI_SourceNumItem>> _itemList;
    InGameSourceUI* _ui = nullptr;
    std::map<uint32_t, engine::Ref<IGSUI_SourceNumItem>> _showingItemMap;
    std::map<uint32_t, SourceInfoBase> _sourceInfoMap;
    engine::Lifetime _shownLife;  // the "UI_GAME_ADD_SOURCE" listener of one showing
    engine::Lifetime _life;       // the rows' move-out callbacks
};
