#pragma once
// Layout of the slot objects: children of the object are placed on a grid centred on it, rows
// growing upward and columns to the right. An editing aid; the running game never calls it (the
// scene set-up uses it once to place the slots).
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace GameLogic {

class BoardGrid : public engine::Component {
public:
    BoardGrid() = default;

    int Rows = 7;
    int Columns = 7;
    engine::Vector2 scale{1.5f, 1.5f};  // spacing in world units
    std::string templete;                // object template of a new slot; not read at run time

    // Child number column + row * Columns gets (scale.x * column, scale.y * row) plus the origin
    // that centres the grid; stops when the children run out.
    void SetGrid();

    std::string TypeName() const override { return "BoardGrid"; }
    ENGINE_CLONEABLE(BoardGrid)

protected:
    BoardGrid(const BoardGrid&) = default;
};

}  // namespace GameLogic
