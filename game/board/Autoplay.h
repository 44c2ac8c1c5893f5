#pragma once
// The input script's `autoplay` line: the game plays the running level by itself, through the
// same doors a script uses. While the level waits in Start it taps the banner; in each player
// turn, once the board is still, it draws the path AutoplayChoice picks (with the touches of a
// `draw` line) and presses the fight button (as `fight` does). With no path it asks to skip the
// round and answers the skip box's "确定"; where the game offers no skip (level 1's box) it
// stops and says so. The line ends when the level's result went to the settlement (or when it
// stopped); `autoplay quit` then waits 120 frames and quits the way a `quit` line does.
//
// A test and balancing tool, not a player feature: one autoplay at a time, driven once per frame
// by the script's command runner.
#include <string>

#include "engine/platform/InputScript.h"

namespace GameLogic {

class Autoplay {
public:
    Autoplay() = delete;

    static constexpr int kQuitDelayFrames = 120;
    // Frames the board must stay still (nothing falling in, no drop in flight) before a pick.
    static constexpr int kStillFrames = 2;
    // Frames to wait for the fight to be taken, or for the skip box, before stopping.
    static constexpr int kAnswerFrames = 120;

    // `args`: "" or "quit". Waiting while it plays, Done once the level has its result (with
    // "quit": 120 frames later, the quit queued).
    static engine::InputScript::CommandState Run(const std::string& args);
    // Forgets a run in progress (a new run, tests).
    static void Reset();
};

}  // namespace GameLogic
