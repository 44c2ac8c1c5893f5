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
//                          the line as its one text (may be empty; a '#' still starts a comment),
//                          delivered at the start of that frame as the SDK's answers are
//
// Frames count from 1 (the first frame the game runs).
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

struct ScriptedEvent {
    uint64_t frame = 0;
    PlatformEvent event{PlatformEvent::Type::Quit};
    std::string objectPath;  // tap-object: resolved to a screen point when its frame comes
    bool objectDown = true;  // tap-object: down (true) or the matching up (false)
    std::optional<ScriptedMessage> message;  // message: no platform event, this message instead
};

class InputScript {
public:
    // Parses the script text; nothing with `error` naming the line when it is malformed.
    static std::optional<InputScript> Parse(const std::string& text, std::string* error);
    static std::optional<InputScript> Load(const std::string& file, std::string* error);

    // Events due at `frame` (in script order).
    std::vector<ScriptedEvent> EventsAt(uint64_t frame) const;
    bool Empty() const { return events_.empty(); }

private:
    std::vector<ScriptedEvent> events_;  // sorted by frame, stable
};

}  // namespace engine
