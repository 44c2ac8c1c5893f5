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
//   60 message InlandSdkTools ShowAwardVideoCallBack some text
//                          a platform message to the object named OBJECT: METHOD with the rest of
//                          the line as its one text (may be empty; a '#' there is part of the
//                          text), delivered at the start of that frame as the SDK's answers are
//   70 text 12 中文         types the rest of the line (not empty; a '#' there is typed too) into
//                          the focused text field, as the keyboard's text input would; with no
//                          field focused nothing takes it (a warning)
//
// Game commands (the running level; each runs at its frame or later, once the game takes it):
//   1 banner               taps the level banner ("PLAYER_CLICK_LEVEL_NAME") while the level is in Start
//   1 fight                taps the fight button ("BOARD_START_FIGHT") while the player draws
//   1 wait-draw            waits until the player may draw
//   1 wait-result          waits until the level's result went to the settlement
//   1 draw 0,3 1,3 2,4     draws a path while the player draws: 1 to 50 board cells "x,y" (row x
//                          then column y, 0-6; the door 7,3); down on the first cell's centre, a
//                          move to each next cell 2 frames apart, up 2 frames after the last,
//                          through the board camera; the line ends after the up. A cell that did
//                          not join as listed is named in a warning; a bad cell stops the parse.
//                          A first cell that is the last point of the path drawn so far goes on
//                          from it (the path is kept, the cells are added).
//   1 autoplay             the game plays the level by itself: the banner while the level waits in
//                          Start, then in each player turn (once the board is still) the path the
//                          turn probe rates best (the open door, then the fewest hearts lost
//                          where the path ends, goal progress, kills, length;
//                          the first found on ties; at most 5,000 extensions) drawn and fought as
//                          `draw` and `fight` do; no path: the skip box's "确定". Runs until the
//                          level's result went to the settlement (or it stopped, with a warning).
//   1 autoplay quit        the same, then quits as a `quit` line does, 120 frames after the result
// While a game command waits, every later line waits too; when it is taken, the later lines run
// as many frames later as it waited, in order. A game command also waits for the touches of the
// lines above it (a tap's release comes first). Scripts without game commands run as before.
// Lines that never ran are named in a warning at the end of the run.
//
// Beside --autoplay a script may only pause, resume, press back, send messages or quit (the
// autoplay does the touching); --record-input writes a run's touches as down/move/up lines.
// --until-level L and --check-saves (with --autoplay) add nothing to scripts.
//
// Frames count from 1 (the first frame the game runs).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

// A "message" line: object name, method name, one text.
struct ScriptedMessage {
    std::string object;
    std::string method;
    std::string text;
};

// A game command line: its word and the rest of its line.
struct ScriptedGameCommand {
    std::string name;
    std::string args;
};

struct ScriptedEvent {
    uint64_t frame = 0;
    int line = 0;  // the script line it came from
    PlatformEvent event{PlatformEvent::Type::Quit};
    std::string objectPath;  // tap-object: resolved to a screen point when its frame comes
    bool objectDown = true;  // tap-object: down (true) or the matching up (false)
    std::optional<ScriptedMessage> message;  // message: no platform event, this message instead
    std::optional<ScriptedGameCommand> command;  // a game command: no platform event
};

class InputScript {
public:
    // Parses the script text; nothing with `error` naming the line when it is malformed.
    static std::optional<InputScript> Parse(const std::string& text, std::string* error);
    static std::optional<InputScript> Load(const std::string& file, std::string* error);

    // Events due at `frame` (in script order).
    std::vector<ScriptedEvent> EventsAt(uint64_t frame) const;
    bool Empty() const { return events_.empty(); }

    // The game's answer to a game command: Done when it was taken, Waiting to be asked again
    // next frame.
    enum class CommandState { Waiting, Done };
    using CommandRunner = std::function<CommandState(const ScriptedGameCommand&)>;
    // The run's events for `frame`, with game commands handed to `run` (see above). Called once
    // per frame with rising frames.
    std::vector<ScriptedEvent> Take(uint64_t frame, const CommandRunner& run);
    // Lines Take has not run yet ("line N (word)"), one entry per line.
    std::vector<std::string> NotRun() const;
    static bool IsGameCommand(const std::string& word);
    // The first line with a touch (down, move, up, tap, tap-object) or a game command; 0: none.
    int FirstTouchLine() const;

private:
    std::vector<ScriptedEvent> events_;  // sorted by frame, stable
    size_t next_ = 0;     // Take: the first event not run yet
    uint64_t shift_ = 0;  // Take: frames the waits added
};

}  // namespace engine
