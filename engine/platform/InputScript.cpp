/*
 * Reads a text script of timed input and plays it back frame by frame. Parsing turns each line
 * into one or two events, moves game commands behind the events of earlier lines, and sorts
 * everything by frame. Playback walks that list with a cursor and a frame shift: a command that is
 * not taken yet stops the cursor, and the frames it lost are added to whatever follows. The
 * exact-frame lookup reads the same list but uses neither the cursor nor the shift.
 */
#include "engine/platform/InputScript.h"

#include <algorithm>
#include <sstream>

#include "engine/system/FileSystem.h"

namespace engine {

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string* error) {
    using T = PlatformEvent::Type;
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // Captures the line counter by reference, so the message names the line being read at the time
    // of the call. Parsing stops at the first error and the events gathered so far are discarded.
    auto fail = [&](const std::string& why) -> std::optional<InputScript> {
        if (error) *error = "input script line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        const std::string raw = line;  // a message's text is the rest of the line, '#' and all
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream ls(line);
        long long frame;
        std::string cmd;
        if (!(ls >> frame)) {
            // Blank and comment-only lines have no frame number either, so they are told apart
            // from malformed ones here. '\r' counts as blank for files with CRLF line ends.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            return fail("expected a frame number");
        }
        // Has to come before the cast to unsigned below, which would turn a negative frame into a
        // huge one.
        if (frame < 1) return fail("frames count from 1");
        if (!(ls >> cmd)) return fail("expected a command after the frame");
        const auto f = static_cast<uint64_t>(frame);
        const size_t first = script.events_.size();
        auto add = [&](T type, float x = 0, float y = 0, int pointer = 0) {
            ScriptedEvent e;
            e.frame = f;
            e.line = lineNo;
            e.event = PlatformEvent{type, x, y, pointer};
            script.events_.push_back(e);
        };
        if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap") {
            float x, y;
            if (!(ls >> x >> y)) return fail(cmd + " needs x and y");
            int pointer = 0;
            // The pointer id is optional: when no number follows, the failed read leaves 0.
            ls >> pointer;
            if (cmd == "tap") {
                add(T::PointerDown, x, y, pointer);
                ScriptedEvent up;
                // The release comes two frames after the press: a tap at frame 20 lifts at 22.
                up.frame = f + 2;
                up.line = lineNo;
                up.event = PlatformEvent{T::PointerUp, x, y, pointer};
                script.events_.push_back(up);
            } else {
                add(cmd == "down" ? T::PointerDown : cmd == "move" ? T::PointerMove : T::PointerUp, x, y, pointer);
            }
        } else if (cmd == "tap-object") {
            std::string path;
            if (!(ls >> path)) return fail("tap-object needs an object path");
            ScriptedEvent down;
            down.frame = f;
            down.line = lineNo;
            down.event = PlatformEvent{T::PointerDown};
            down.objectPath = path;
            script.events_.push_back(down);
            // Copying the press gives the release the same object path and script line; only the
            // frame, type and direction differ.
            ScriptedEvent up = down;
            up.frame = f + 2;
            up.event.type = T::PointerUp;
            up.objectDown = false;
            script.events_.push_back(up);
        } else if (cmd == "message") {
            ScriptedMessage m;
            if (!(ls >> m.object >> m.method)) return fail("message needs an object and a method");
            std::istringstream rs(raw);
            std::string skip, rest;
            // Skips the frame, the command, the object and the method, so that the rest of the raw
            // line is the text with its inner spacing kept.
            rs >> skip >> skip >> skip >> skip;
            std::getline(rs, rest);
            const auto start = rest.find_first_not_of(" \t");
            m.text = start == std::string::npos ? std::string() : rest.substr(start);
            while (!m.text.empty() && (m.text.back() == '\r' || m.text.back() == '\n')) m.text.pop_back();
            ScriptedEvent e;
            e.frame = f;
            e.line = lineNo;
            e.message = std::move(m);
            script.events_.push_back(std::move(e));
            // The words of the text are still unread in `ls`, so falling through to the check for
            // extra words would reject them.
            continue;
        } else if (cmd == "text") {
            // The rest of the line, as a message's text is, typed into the focused field.
            std::istringstream rs(raw);
            std::string skip, rest;
            // Only two words come before the text here, the frame and the command.
            rs >> skip >> skip;
            std::getline(rs, rest);
            const auto start = rest.find_first_not_of(" \t");
            std::string typed = start == std::string::npos ? std::string() : rest.substr(start);
            while (!typed.empty() && (typed.back() == '\r' || typed.back() == '\n')) typed.pop_back();
            if (typed.empty()) return fail("text needs the characters to type");
            add(T::TextInput);
            script.events_.back().event.text = std::move(typed);
            continue;
        } else if (cmd == "draw") {
            // The cells are checked here; the game runs the line (see the header).
            std::string cell, cells;
            size_t count = 0;
            while (ls >> cell) {
                int x = 0, y = 0;
                char comma = 0, rest = 0;
                std::istringstream cs(cell);
                // The last read catches leftovers: "3,4" passes, while "3,4x" and "3;4" fail. A
                // space after the comma splits the cell in two and fails as well.
                if (!(cs >> x >> comma >> y) || comma != ',' || (cs >> rest)) return fail("draw cell \"" + cell + "\" is not x,y");
                const bool onBoard = (x >= 0 && x <= 6 && y >= 0 && y <= 6) || (x == 7 && y == 3);
                if (!onBoard) return fail("draw cell \"" + cell + "\" is off the board");
                // Rebuilds the cells from the parsed numbers, so the command receives them in one
                // form, separated by single spaces, however they were spaced in the script.
                cells += (cells.empty() ? "" : " ") + std::to_string(x) + "," + std::to_string(y);
                ++count;
            }
            if (count == 0 || count > 50) return fail("draw needs 1 to 50 cells");
            ScriptedEvent e;
            e.frame = f;
            e.line = lineNo;
            e.command = ScriptedGameCommand{cmd, cells};
            script.events_.push_back(e);
        } else if (cmd == "autoplay") {
            std::string mode;
            // A missing word leaves `mode` empty, which is the plain form. A further word after
            // "quit" is caught by the check for extra words below.
            if ((ls >> mode) && mode != "quit") return fail("autoplay takes nothing or \"quit\", not \"" + mode + "\"");
            ScriptedEvent e;
            e.frame = f;
            e.line = lineNo;
            e.command = ScriptedGameCommand{cmd, mode};
            script.events_.push_back(e);
        } else if (cmd == "back") {
            add(T::BackKey);
        } else if (cmd == "pause") {
            add(T::Pause);
        } else if (cmd == "resume") {
            add(T::Resume);
        } else if (cmd == "quit") {
            add(T::Quit);
        } else if (IsGameCommand(cmd)) {
            // Only banner, fight, wait-draw and wait-result get here, since draw and autoplay have
            // their own branches above; these four take no arguments.
            ScriptedEvent e;
            e.frame = f;
            e.line = lineNo;
            e.command = ScriptedGameCommand{cmd, {}};
            script.events_.push_back(e);
        } else {
            return fail("unknown command \"" + cmd + "\"");
        }
        std::string extra;
        if (cmd != "down" && cmd != "move" && cmd != "up" && cmd != "tap" && cmd != "draw" && (ls >> extra))
            return fail("unexpected \"" + extra + "\"");
        for (size_t i = first; i < script.events_.size(); ++i) script.events_[i].line = lineNo;
    }
    // A game command waits for the touches of the lines above it: a tap's release two frames after
    // its press would otherwise sort behind a command of the next frame, which may wait for what
    // that release does (the banner's tap, say) and so for ever.
    uint64_t earlierEnd = 0;
    // Must run before the sort, while the events of a line are still next to each other. Example:
    // a tap at frame 10 ends at 12, so a `fight` on the next line at frame 11 is moved to 12. The
    // stable sort then keeps the release ahead of it.
    for (size_t i = 0; i < script.events_.size();) {
        const int line = script.events_[i].line;
        size_t j = i;
        uint64_t lineEnd = 0;
        for (; j < script.events_.size() && script.events_[j].line == line; ++j) {
            ScriptedEvent& e = script.events_[j];
            if (e.command && e.frame < earlierEnd) e.frame = earlierEnd;
            lineEnd = std::max(lineEnd, e.frame);
        }
        // Raised only after the whole line is done, so a line is not held back by its own events.
        // The maximum keeps a late end in force for all lines below, not just the next one.
        earlierEnd = std::max(earlierEnd, lineEnd);
        i = j;
    }
    // Stability keeps script order within a frame, which the command adjustment above relies on.
    // Both Take and the binary search in EventsAt need the frame order.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& file, std::string* error) {
    auto text = fs::ReadFile(file);
    if (!text) {
        if (error) *error = "cannot read the input script " + file;
        return std::nullopt;
    }
    return Parse(*text, error);
}

bool InputScript::IsGameCommand(const std::string& word) {
    return word == "banner" || word == "fight" || word == "wait-draw" || word == "wait-result" || word == "draw" ||
           word == "autoplay";
}

// Collects the plain events that are due and runs the commands among them on the way. Events ahead
// of a waiting command are still returned in this call.
std::vector<ScriptedEvent> InputScript::Take(uint64_t frame, const CommandRunner& run) {
    std::vector<ScriptedEvent> out;
    // Tests for due or overdue rather than for an exact match, so events held up behind a command
    // are picked up later instead of being lost.
    while (next_ < events_.size() && events_[next_].frame + shift_ <= frame) {
        const ScriptedEvent& e = events_[next_];
        if (e.command) {
            // Leaves the cursor on the command, so the next call asks again and nothing behind it
            // can overtake. Without a runner, a command blocks the rest of the script.
            if (!run || run(*e.command) != CommandState::Done) break;
            // Later lines keep their distance to this one.
            if (frame > e.frame + shift_) shift_ = frame - e.frame;
            ++next_;
            continue;
        }
        out.push_back(e);
        ++next_;
    }
    return out;
}

// Walks the events in frame order, so the line returned is the one that acts earliest, which need
// not be the topmost in the script. 0 can stand for none because script lines count from 1.
int InputScript::FirstTouchLine() const {
    for (const ScriptedEvent& e : events_) {
        const auto t = e.event.type;
        const bool touch = t == PlatformEvent::Type::PointerDown || t == PlatformEvent::Type::PointerMove || t == PlatformEvent::Type::PointerUp;
        if (e.command || (!e.message && (touch || !e.objectPath.empty()))) return e.line;
    }
    return 0;
}

// Starts at the cursor, so the answer depends on how far Take has come; before the first call it
// covers the whole script.
std::vector<std::string> InputScript::NotRun() const {
    std::vector<std::string> lines;
    int last = -1;
    for (size_t i = next_; i < events_.size(); ++i) {
        const ScriptedEvent& e = events_[i];
        if (e.line == last) continue;
        last = e.line;
        std::string word = e.command ? e.command->name : "event";
        lines.push_back("line " + std::to_string(e.line) + " (" + word + ")");
    }
    return lines;
}

// Looks up the frames as parsed, without the shift from waits, and changes no state, so it can be
// called repeatedly and in any order. Game commands are returned like other events, not run.
std::vector<ScriptedEvent> InputScript::EventsAt(uint64_t frame) const {
    std::vector<ScriptedEvent> out;
    auto it = std::lower_bound(events_.begin(), events_.end(), frame,
                               [](const ScriptedEvent& e, uint64_t f) { return e.frame < f; });
    for (; it != events_.end() && it->frame == frame; ++it) out.push_back(*it);
    return out;
}

}  // namespace engine
