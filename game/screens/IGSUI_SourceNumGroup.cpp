/*
 * Keeps a running total per material and shows it in counter rows drawn from a pool, with one row
 * in use per material. ShowItem brings a row in with the total so far, and OnAddSource then adds
 * the same amount to the total and the row. A row keeps its entry in the showing map, and so its
 * line, until its way out has ended and OnMoveOut puts it on the free list. Build must run before
 * Show, because the rows come from the template it stores.
 */
#include "screens/IGSUI_SourceNumGroup.h"

#include <algorithm>
#include <set>

#include "Config/Const.h"
#include "Config/SourceData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/states/MDebug.h"
#include "screens/IGSUI_SourceNumItem.h"
#include "screens/InGameSourceUI.h"
#include "screens/ScreenAtlas.h"
#include "units/SourceInfo.h"
#include "Config/ConfigManger.h"

namespace {

// The material's row; a warning and nothing for an id without one (its row shows no icon).
const Config::SourceData* ConfigRow(uint32_t id) {
    const auto* row = Config::ConfigManger::Instance().GetData<Config::SourceData>(id);
    if (!row) MDebug::LogWarning(std::string(InGameSourceUI::NAME) + ": no material row for id " + std::to_string(id));
    return row;
}

}  // namespace

void IGSUI_SourceNumGroup::Build(InGameSourceUI* ui, engine::GameObject* parent, engine::GameObject* rowTemplate) {
    _ui = ui;
    Trans = parent ? parent->GetTransform() : nullptr;
    _originalItem = rowTemplate ? rowTemplate->GetComponent<IGSUI_SourceNumItem>() : nullptr;
    if (!_originalItem) MDebug::LogError(std::string(InGameSourceUI::NAME) + ": the row template has no IGSUI_SourceNumItem");
    _itemList.clear();
    if (_originalItem) _itemList.emplace_back(_originalItem.Get());
}

void IGSUI_SourceNumGroup::Show() {
    // Drops the listener of an earlier showing first; with two listeners, one arriving unit would
    // be counted twice.
    _shownLife.Release();
    ShowItem(Const::DiamondSourceID, nullptr, true);
    MessageCenter::AddListener(MessageID::UI_INGAMESOURCE_ADD,
                               Extend::Event::Callback<SourceInfo*>([this](SourceInfo* info) { OnAddSource(info); }).Under(_shownLife.Life()));
}

void IGSUI_SourceNumGroup::Close() {
    _shownLife.Release();
    // The totals go at once, while a timed row keeps its map entry and its line until its
    // slide-out ends.
    _sourceInfoMap.clear();
    // Always-shown rows leave the map at once, so walk a copy.
    const auto shown = _showingItemMap;
    for (const auto& [id, ref] : shown)
        if (IGSUI_SourceNumItem* row = ref.Get()) row->MoveOut();
}

void IGSUI_SourceNumGroup::ShowItem(uint32_t id, std::function<void(IGSUI_SourceNumItem*)> onShown, bool alwaysShow) {
    auto done = [onShown = std::move(onShown)](IGSUI_SourceNumItem* row) {
        return [onShown, ref = engine::Ref<IGSUI_SourceNumItem>(row)] {
            if (onShown) onShown(ref.Get());
        };
    };
    // A row that is still sliding out is found here too and comes back in. It keeps its line,
    // number and stay kind, so alwaysShow matters for a newly taken row alone.
    if (auto it = _showingItemMap.find(id); it != _showingItemMap.end())
        if (IGSUI_SourceNumItem* row = it->second.Get()) {
            row->MoveIn(done(row));
            return;
        }
    IGSUI_SourceNumItem* row = TakeItem();
    if (!row) {
        if (onShown) onShown(nullptr);
        return;
    }
    // The total outlives the row: if 5 units were counted before the row left, the next row for
    // this id starts at 5.
    SourceInfoBase& total = _sourceInfoMap[id];
    total.ID = id;
    // A stay of 0 means always shown. The row is a scene component and may outlive this group, so
    // the callback checks the group's life before it touches `this`.
    row->Init(id, FirstFreeLine(), total.Num, alwaysShow ? 0.0f : kStayShowSeconds, [this, life = _life.Life()](IGSUI_SourceNumItem* r) {
        if (life.Alive()) OnMoveOut(r);
    });
    const Config::SourceData* data = ConfigRow(id);
    std::shared_ptr<engine::Sprite> sprite = data && _ui ? _ui->Atlas().Sprite(data->Icon) : nullptr;
    ScreenAtlas::SetImage(row->Img_Icon.Get(), sprite);
    ScreenAtlas::SetImage(row->Img_IconForAnim.Get(), sprite);
    // The entry must exist before MoveIn, because an always-shown row runs its callback inside
    // that call and units that arrive look the row up here.
    _showingItemMap[id] = row;
    row->MoveIn(done(row));
}

IGSUI_SourceNumItem* IGSUI_SourceNumGroup::TakeItem() {
    // The free list is a stack of references whose objects may be gone; dead entries are dropped
    // until a live row turns up.
    while (!_itemList.empty()) {
        IGSUI_SourceNumItem* row = _itemList.back().Get();
        _itemList.pop_back();
        if (row) return row;
    }
    // The template can be copied even while it serves as a row itself, since a copy takes over its
    // references and positions but no state.
    IGSUI_SourceNumItem* tpl = _originalItem.Get();
    engine::GameObject* parent = Trans ? Trans->GetGameObject() : nullptr;
    engine::GameObject* copy = tpl ? CommonFunction::CopyTemplate(tpl->GetGameObject(), parent) : nullptr;
    IGSUI_SourceNumItem* row = copy ? copy->GetComponent<IGSUI_SourceNumItem>() : nullptr;
    if (row) copy->SetActive(true);
    return row;
}

int IGSUI_SourceNumGroup::FirstFreeLine() const {
    std::set<int> held;
    for (const auto& [id, ref] : _showingItemMap)
        if (const IGSUI_SourceNumItem* row = ref.Get()) held.insert(row->ItemIndex);
    int line = 0;
    while (held.count(line)) ++line;
    return line;
}

void IGSUI_SourceNumGroup::OnMoveOut(IGSUI_SourceNumItem* row) {
    // Erases the entry only if it still points to this row, so a different row now showing the
    // same material stays registered.
    if (auto it = _showingItemMap.find(row->SourceID); it != _showingItemMap.end() && it->second.Get() == row) _showingItemMap.erase(it);
    const engine::Ref<IGSUI_SourceNumItem> ref(row);
    // A row may be in the free list once at most; a second entry would let two materials share one
    // row.
    if (std::find(_itemList.begin(), _itemList.end(), ref) == _itemList.end()) _itemList.push_back(ref);
}

void IGSUI_SourceNumGroup::OnAddSource(SourceInfo* info) {
    if (!info) return;
    // The total is raised before the row is looked up, so the units count even when no row is
    // showing.
    SourceInfoBase& total = _sourceInfoMap[info->ID];
    total.ID = info->ID;
    total.Num += info->Num;
    IGSUI_SourceNumItem* row = ShowingRow(info->ID);
    if (!row) {
        MDebug::LogError("Error: 添加资源表现错误");
        return;
    }
    row->AddNum(info->Num);
}

std::vector<IGSUI_SourceNumItem*> IGSUI_SourceNumGroup::ShowingRows() const {
    std::vector<IGSUI_SourceNumItem*> rows;
    for (const auto& [id, ref] : _showingItemMap)
        if (IGSUI_SourceNumItem* row = ref.Get()) rows.push_back(row);
    // The map is ordered by material id, so the rows have to be sorted to come out from top to
    // bottom.
    std::sort(rows.begin(), rows.end(), [](const IGSUI_SourceNumItem* a, const IGSUI_SourceNumItem* b) { return a->ItemIndex < b->ItemIndex; });
    return rows;
}

IGSUI_SourceNumItem* IGSUI_SourceNumGroup::ShowingRow(uint32_t id) const {
    auto it = _showingItemMap.find(id);
    return it == _showingItemMap.end() ? nullptr : it->second.Get();
}

int IGSUI_SourceNumGroup::Total(uint32_t id) const {
    auto it = _sourceInfoMap.find(id);
    return it == _sourceInfoMap.end() ? 0 : it->second.Num;
}
