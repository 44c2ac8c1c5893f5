#include "board/RangeDisplayer.h"

#include "board/BoardRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/helpers/CommonFunction.h"

namespace GameLogic {

namespace {
constexpr float kRingPixels = 96.0f;  // the ring sprite's size, pixels at 100 a unit
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 0.55f};
const engine::Color kRed{1.0f, 0.15f, 0.15f, 0.55f};
}  // namespace

void RangeDisplayer::ShowRange(engine::Vector3 slotPosition, NodeIndex slotIndex, const std::vector<NodeIndex>& range, ERangeColor rangeColor) {
    // Slot positions are local to the board's slot parent; the displayer sits beside it under the root.
    engine::Vector3 origin{};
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
            if (k < _itemList.size()) _itemList[k] = item;
            else _itemList.push_back(item);
        }
        const NodeIndex o = _availableList[k];
        item->GetTransform()->SetLocalPosition({static_cast<float>(o.y) * TileScale, static_cast<float>(o.x) * TileScale, 0.0f});
        if (auto* sprite = item->GetComponent<engine::SpriteRenderer>()) {
            // A tile made before the board's atlas was loaded takes its picture now.
            if (!sprite->GetSprite()) sprite->SetSprite(engine::RenderComponents::ResolveSprite(kTileSprite));
            sprite->SetColor(rangeColor == ERangeColor::Red ? kRed : kWhite);
        }
        item->SetActive(true);
    }
    for (; k < _itemList.size(); ++k)
        if (engine::GameObject* item = _itemList[k].Get()) item->SetActive(false);
}

void RangeDisplayer::CloseRange() {
    if (_availableList.empty()) return;
    for (size_t k = 0; k < _availableList.size() && k < _itemList.size(); ++k)
        if (engine::GameObject* item = _itemList[k].Get()) item->SetActive(false);
    _availableList.clear();
}

void RangeDisplayer::SetAvailableRange(NodeIndex slotIndex, const std::vector<NodeIndex>& rangeList) {
    _availableList.clear();
    for (const NodeIndex& o : rangeList)
        if (CommonFunction::IsNodeIndexValid(slotIndex + o)) _availableList.push_back(o);
}

engine::GameObject* RangeDisplayer::InstantiateItem() {
    engine::GameObject* item = GetGameObject()->GetScene()->CreateObject("RangeItem", GetGameObject());
    const float scale = TileScale * 100.0f / kRingPixels;
    item->GetTransform()->SetLocalScale({scale, scale, 1.0f});
    auto* sprite = item->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::RenderComponents::ResolveSprite(kTileSprite));
    sprite->SetSortingLayerName("Board_Bottom");
    sprite->SetSortingOrder(2);
    return item;
}

}  // namespace GameLogic
