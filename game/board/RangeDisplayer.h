#pragma once
// The cell overlay around a slot: one tile per shown cell, red for an enemy's reach, white for an
// equipment skill's. The displayer object lives under "/BoardRoot" (BuildBoardRoot makes it); its
// tiles are its children, made when first needed and reused by every later range.
//
// A tile is the level template "RangeItem" (a RangeItem with its open and close states); without
// it, a tinted ring sprite of the board atlas that shows and hides at once.
#include <string>
#include <vector>

#include "board/NodeIndex.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "framework/states/MonoSingleton.h"

namespace engine {
class GameObject;
}

namespace GameLogic {

enum class ERangeColor : int32_t { Red = 0, White = 1 };

class RangeDisplayer : public MonoSingleton<RangeDisplayer> {
public:
    static constexpr const char* kTileSprite = "BoardAtlas/fx_ring";
    static constexpr const char* kItemTemplate = "RangeItem";

    RangeDisplayer() = default;

    // The distance between cell centres (board units).
    float TileScale = 1.5f;

    // Moves to `slotPosition` (a slot's local position on the board) and shows a tile for each
    // offset of `range` whose cell (slotIndex + offset) is on the board, in list order; tiles left
    // from a larger earlier range hide.
    void ShowRange(engine::Vector3 slotPosition, NodeIndex slotIndex, const std::vector<NodeIndex>& range, ERangeColor rangeColor);
    // Hides the shown tiles; nothing when none is shown.
    void CloseRange();

    // The offsets shown now.
    const std::vector<NodeIndex>& AvailableList() const { return _availableList; }
    // Tiles made so far (shown or not).
    size_t ItemCount() const { return _itemList.size(); }
    ERangeColor ShownColor() const { return _color; }

    std::string TypeName() const override { return "RangeDisplayer"; }
    ENGINE_CLONEABLE(RangeDisplayer)

protected:
    RangeDisplayer(const RangeDisplayer&) = default;

private:
    void SetAvailableRange(NodeIndex slotIndex, const std::vector<NodeIndex>& rangeList);
    engine::GameObject* InstantiateItem();

    std::vector<engine::Ref<engine::GameObject>> _itemList;
    std::vector<NodeIndex> _availableList;
    ERangeColor _color = ERangeColor::White;
};

}  // namespace GameLogic
