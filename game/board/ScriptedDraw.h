#pragma once
// The input script's `draw` line: a path drawn over board cells with real touches, through the
// board camera and the selection line's own ray cast, while the player may draw. One frame per
// call of Run: the touch goes down on the first cell's centre, moves to each next cell 2 frames
// apart and goes up 2 frames after the last; the frame after the up the path is compared with
// the cells (a first cell other than the hero's is drawn from the hero, as a touch on an empty
// path starts there) and the first cell that did not join is named in a warning.
#include <string>
#include <vector>

#include "engine/platform/InputScript.h"
#include "engine/platform/Platform.h"

namespace GameLogic {

class ScriptedDraw {
public:
    ScriptedDraw() = delete;

    // `cells`: "x,y x,y ..." as the parser left them. Waiting until the line has run, then Done.
    static engine::InputScript::CommandState Run(const std::string& cells);
    // Moves this frame's touch (if any) into the frame's platform events.
    static void TakeEvents(std::vector<engine::PlatformEvent>& events);
    // Adds a touch (or any platform event) to the next frame's events (autoplay's taps).
    static void Queue(const engine::PlatformEvent& event);
    // Forgets a draw in progress (a new run, tests).
    static void Reset();
};

}  // namespace GameLogic
