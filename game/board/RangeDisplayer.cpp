/*
 * Turns a list of cell offsets into tiles placed around a slot. ShowRange filters the offsets into
 * _availableList and gives offset k the tile at index k of _itemList, making a tile only where
 * none is there. The tile list does not shrink, so surplus tiles are closed and kept for a later
 * range. CloseRange relies on the same shared indices.
 */
#include "board/RangeDisplayer.h"

#include "board/BoardLights.h"
#include "board/BoardRoot.h"
#include "board/LevelPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/helpers/CommonFunction.h"
#include "resources/ABSourcePath.h"

namespace GameLogic {

namespace {
constexpr float kRingPixels = 96.0f;  // the ring sprite's size, pixels at 100 a unit
}  // namespace

void RangeDisplayer::ShowRange(engine::Vector3 slotPosition, NodeIndex slotIndex, const std::vector<NodeIndex>& range, ERangeColor rangeColor) {
    // Slot positions are local to the board's slot parent; the displayer sits beside it under the root.
    engine::Vector3 origin{};
    // Without a parent, a BoardRoot on it or a slot parent, the origin stays zero. With slots at
    // (1, 2) and a slot at (1.5, 3), the displayer moves to (2.5, 5).
    if (engine::Transform* parent = GetTransform()->GetParent())
        if (auto* root = parent->GetGameObject()->GetComponent<BoardRoot>())
            if (engine::Transform* slots = root->BoardTrans.Get()) origin = slots->LocalPosition();
    GetTransform()->SetLocalPosition({origin.x + slotPosition.x, origin.y + slotPosition.y, origin.z});
    SetAvailableRange(slotIndex, range);
    _color = rangeColor;
    size_t k = 0;
    for (; k < _availableList.size(); ++k) {
        engine::GameObject* item = k < _itemList.size() ? _itemList[k].Get() : nullptr;
        if (!item) {
            item = InstantiateItem();
            // A tile that was destroyed is replaced at its own index, which keeps tiles and
            // offsets aligned.
            if (k < _itemList.size()) _itemList[k] = item;
            else _itemList.push_back(item);
        }
        const NodeIndex o = _availableList[k];
        if (auto* sprite = item->GetComponentInChildren<engine::SpriteRenderer>(true))
            // A tile made before the board's atlas was loaded takes its picture now.
            if (!sprite->GetSprite()) sprite->SetSprite(engine::RenderComponents::ResolveSprite(kTileSprite));
        // The axes swap: y of the offset runs across and x runs up. At a TileScale of 1.5, offset
        // (1, -2) is shown at (-3, 1.5).
        if (auto* tile = item->GetComponent<RangeItem>())
            tile->Show({static_cast<float>(o.y) * TileScale, static_cast<float>(o.x) * TileScale, 0.0f}, rangeColor);
    }
    // With five tiles made and three offsets shown, tiles 3 and 4 are closed here.
    for (; k < _itemList.size(); ++k)
        if (engine::GameObject* item = _itemList[k].Get())
            if (auto* tile = item->GetComponent<RangeItem>()) tile->Close(true);
}

void RangeDisplayer::CloseRange() {
    if (_availableList.empty()) return;
    for (size_t k = 0; k < _availableList.size() && k < _itemList.size(); ++k)
        if (engine::GameObject* item = _itemList[k].Get())
            if (auto* tile = item->GetComponent<RangeItem>()) tile->Close(false);
    _availableList.clear();
}

void RangeDisplayer::SetAvailableRange(NodeIndex slotIndex, const std::vector<NodeIndex>& rangeList) {
    _availableList.clear();
    // The sum is only tested; the offset itself is stored, because tiles are placed relative to
    // the displayer.
    for (const NodeIndex& o : rangeList)
        if (CommonFunction::IsNodeIndexValid(slotIndex + o)) _availableList.push_back(o);
}

engine::GameObject* RangeDisplayer::InstantiateItem() {
    // The tile template, when the level art has it; else a plain tinted ring.
    if (engine::GameObject* made = LevelPool::Instance(ABSourcePath::GetLevelPrefabPath(kItemTemplate), GetGameObject(), EAllocType::Persistent)) {
        // ShowRange places, shows and closes a tile through this component, so a template without
        // it gets one.
        if (!made->GetComponent<RangeItem>()) made->AddComponent<RangeItem>();
        return made;
    }
    engine::GameObject* item = GetGameObject()->GetScene()->CreateObject("RangeItem", GetGameObject());
    // Makes the ring fill one cell: 96 pixels are 0.96 units, and 1.5 * 100 / 96 = 1.5625 scales
    // that to 1.5.
    const float scale = TileScale * 100.0f / kRingPixels;
    item->GetTransform()->SetLocalScale({scale, scale, 1.0f});
    auto* sprite = item->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::RenderComponents::ResolveSprite(kTileSprite));
    sprite->SetSortingLayerName("Board_Bottom");
    sprite->SetSortingOrder(2);
    item->AddComponent<RangeItem>();
    return item;
}

}  // namespace GameLogic
