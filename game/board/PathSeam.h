#pragma once
// The round machine's calls into the drawn path (the selection line). One place, so the round
// states read the same whether or not the path is part of the build.
#include <vector>

namespace GameLogic {

class LevelControl;
class PlayerUnit;
class Slot;

class PathSeam {
public:
    PathSeam() = delete;
    static void SetController(LevelControl* ctrl);
    static void SetPlayer(PlayerUnit* hero);
    static void UpdateByState();
    // The path, element 0 the hero's own slot (empty without a path).
    static std::vector<Slot*> Path();
    static void UnifyColor(bool on);
    static void CloseSelectRect();
    // Cuts the path back to the hero's own point.
    static void CleanSelected();
    static void Clear();
};

}  // namespace GameLogic
