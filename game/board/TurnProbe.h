#pragma once
// A read-only look at the running turn for scripts, tests and balancing: whether the player may
// draw now, which cells may extend a path under the selection line's own joining rules, every
// legal path from the hero, and the path as the run report prints it. Nothing here changes the
// board, the line or the hero (a hypothetical path's attack is put on the hero only while its
// cells are judged, and taken off again).
#include <cstddef>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/NodeIndex.h"

namespace GameLogic {

class LevelControl;

class TurnProbe {
public:
    using Path = std::vector<NodeIndex>;  // hero's cell first

    // Whether the player may draw now: the drawing sub-state is current, the hero stands on the
    // board and the line takes touches (the tutorial can freeze it).
    static bool CanDraw();
    // What a player waits for before drawing: CanDraw, and nothing falls in or flies (no drop in
    // flight or waiting to be picked).
    static bool BoardIsStill(const LevelControl& ctrl);

    // Cells that may join after `path` (hero first; empty = the hero alone), in NodeIndex order.
    // Nothing when the path does not start at the hero or names a cell with no slot.
    static std::vector<NodeIndex> JoinableNext(const Path& path);
    // Every legal path of 1 to maxTargets targets, depth-first from the hero with neighbours in
    // NodeIndex order, in the order found; stops after `limit` extensions.
    static std::vector<Path> LegalPaths(int maxTargets, std::size_t limit);
    // {"steps": targets on the drawn path, "path": [[x,y], ...] hero first, "tier": 0-5}.
    static nlohmann::json Snapshot();

    // The same for a given controller (tests).
    static std::vector<NodeIndex> JoinableNext(const LevelControl& ctrl, const Path& path);
    static std::vector<Path> LegalPaths(const LevelControl& ctrl, int maxTargets, std::size_t limit);
};

}  // namespace GameLogic
