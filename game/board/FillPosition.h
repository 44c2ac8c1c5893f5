#pragma once
// Spawn points of the goblin refill: one point above the screen for every board cell, and a spawn
// counter per column, so the n-th goblin spawned into a column in one fill starts above the n-th
// row of that column.
#include <array>
#include <string>

#include "board/NodeIndex.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace GameLogic {

class FillPosition : public engine::Component {
public:
    static constexpr int kRows = 7;
    static constexpr int kColumns = 7;

    FillPosition() = default;

    std::array<std::array<engine::Vector3, kColumns>, kRows> FillPositionArr{};  // [row][column]
    std::array<int, kColumns> RowIndex{};  // spawns handed out per column in the running fill

    // All points and counters back to zero.
    void Init();
    void ResetRowIndex() { RowIndex.fill(0); }
    // Stores `p` raised by the board camera's top border along the up axis.
    void SetPos(NodeIndex cell, engine::Vector3 p);
    // The next spawn point of the column. Past the seventh, each further spawn stands one row
    // spacing above the one before (only column 3 with the door cell can need an eighth).
    engine::Vector3 GetFillPos(int column);
    // Below the screen in the cell's column: where the hero walks in from.
    engine::Vector3 GetPlayerPos(NodeIndex cell) const;
    // Above the screen in the cell's column: where falling bosses, chests and ice cones start.
    engine::Vector3 GetPosOutsideUp(NodeIndex cell) const;

    std::string TypeName() const override { return "FillPosition"; }
    ENGINE_CLONEABLE(FillPosition)

protected:
    FillPosition(const FillPosition&) = default;
};

}  // namespace GameLogic
