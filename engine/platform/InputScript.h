#pragma once
// Scripted input for headless runs and tests: one command per line, at a frame number.
//
//   # comment
//   10 down 270 480        pointer down at window pixel (270, 480); optional 4th number: pointer id
//   12 move 280 500
//   14 up 280 500
//   20 tap 270 480         down at frame 20, up at frame 22 at the same point
//   30 back                the back key
//   40 pause               the application goes to the background
//   41 resume
//   90 quit                close the window
//   50 tap-object /UIRoot/TopCanvas/MenuUI/Start   a tap at the centre of a named object
//   60 draw 0,3 1,3 2,4    a game command: draws a path over board cells (1 to 50 "x,y" cells,
//                          row x then column y, 0-6, the door 7,3): down on the first cell's
//                          centre, a move to each next cell 2 frames apart, up 2 frames after the
//                          last, through the board camera; a cell that did not join as listed is
//                          warned with the cell
//
//   1 banner               a game command: taps the level banner ("PLAYER_CLICK_LEVEL_NAME"),
//                          taken while the level is in Start
//   1 fight                a game command: taps the fight button ("BOARD_START_FIGHT"), taken
//                          while the player may draw
//   1 wait-draw            a game command: waits until the player may draw
//   1 wait-result          a game command: waits until the level's result went to the settlement
//
// A game command runs at its frame or later, once the game can take it (draw: while the player
// may draw); while one waits or runs, the later lines wait, then run in order, keeping their
// spacing. Lines that never ran are warned at the end. Scripts without game commands are
// unchanged.
//
// Frames count from 1 (the first frame the game runs).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

struct ScriptedEvent {
    uint64_t frame = 0;
    PlatformEvent event{PlatformEvent::Type::Quit};
    std::string objectPath;  // tap-object: resolved to a screen point when its frame comes
    bool objectDown = true;  // tap-object: down (true) or the matching up (false)
    std::string command;                      // a game command ("draw", "banner", ...); `event` is unused then
    std::vector<std::pair<int, int>> cells;   // draw: the cells, as (x, y)
    int line = 0;                             // the script line, for warnings
};

class InputScript {
public:
    // Parses the script text; nothing with `error` naming the line when it is malformed.
    static std::optional<InputScript> Parse(const std::string& text, std::string* error);
    static std::optional<InputScript> Load(const std::string& file, std::string* error);

    // Events due at `frame` (in script order).
    std::vector<ScriptedEvent> EventsAt(uint64_t frame) const;
    bool Empty() const { return events_.empty(); }
    // banner, fight, wait-draw, wait-result: game commands without arguments.
    static bool IsGameCommand(const std::string& word);
    // Every event in frame order.
    const std::vector<ScriptedEvent>& Events() const { return events_; }

private:
    std::vector<ScriptedEvent> events_;  // sorted by frame, stable
};

}  // namespace engine
