#pragma once
// A long drawn path for the board-visual benchmarks: `points` cells snaking over the board's rows
// at the slots' own positions (a turn at every row end), colours changing every four points so the
// arrows take several gradients.
#include <vector>

#include "board/LevelBoard.h"
#include "board/LinePointInfo.h"
#include "board/Slot.h"

namespace bench {

inline std::vector<GameLogic::LinePointInfo> SnakePath(GameLogic::LevelBoard& board, int points) {
    const EUnitColor colours[] = {EUnitColor::Color1, EUnitColor::Color2, EUnitColor::Color3};
    std::vector<GameLogic::LinePointInfo> path;
    for (int i = 0; i < points; ++i) {
        const int row = i / 7, col = row % 2 ? 6 - i % 7 : i % 7;
        path.push_back({board.GetSlot(NodeIndex::SwitchIndex(row * 7 + col, 7))->Position, colours[(i / 4) % 3]});
    }
    return path;
}

}  // namespace bench
