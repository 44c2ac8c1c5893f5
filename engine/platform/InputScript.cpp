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
    auto fail = [&](const std::string& why) -> std::optional<InputScript> {
        if (error) *error = "input script line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream ls(line);
        long long frame;
        std::string cmd;
        if (!(ls >> frame)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            return fail("expected a frame number");
        }
        if (frame < 1) return fail("frames count from 1");
        if (!(ls >> cmd)) return fail("expected a command after the frame");
        const auto f = static_cast<uint64_t>(frame);
        auto add = [&](T type, float x = 0, float y = 0, int pointer = 0) {
            ScriptedEvent e;
            e.frame = f;
            e.event = PlatformEvent{type, x, y, pointer};
            script.events_.push_back(e);
        };
        if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap") {
            float x, y;
            if (!(ls >> x >> y)) return fail(cmd + " needs x and y");
            int pointer = 0;
            ls >> pointer;
            if (cmd == "tap") {
                add(T::PointerDown, x, y, pointer);
                ScriptedEvent up;
                up.frame = f + 2;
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
            down.event = PlatformEvent{T::PointerDown};
            down.objectPath = path;
            script.events_.push_back(down);
            ScriptedEvent up = down;
            up.frame = f + 2;
            up.event.type = T::PointerUp;
            up.objectDown = false;
            script.events_.push_back(up);
        } else if (cmd == "message") {
            ScriptedMessage m;
            if (!(ls >> m.object >> m.method)) return fail("message needs an object and a method");
            std::string rest;
            std::getline(ls, rest);
            const auto start = rest.find_first_not_of(" \t");
            m.text = start == std::string::npos ? std::string() : rest.substr(start);
            while (!m.text.empty() && (m.text.back() == '\r' || m.text.back() == '\n')) m.text.pop_back();
            ScriptedEvent e;
            e.frame = f;
            e.message = std::move(m);
            script.events_.push_back(std::move(e));
            continue;
        } else if (cmd == "back") {
            add(T::BackKey);
        } else if (cmd == "pause") {
            add(T::Pause);
        } else if (cmd == "resume") {
            add(T::Resume);
        } else if (cmd == "quit") {
            add(T::Quit);
        } else {
            return fail("unknown command \"" + cmd + "\"");
        }
        std::string extra;
        if (cmd != "down" && cmd != "move" && cmd != "up" && cmd != "tap" && (ls >> extra))
            return fail("unexpected \"" + extra + "\"");
    }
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

std::vector<ScriptedEvent> InputScript::EventsAt(uint64_t frame) const {
    std::vector<ScriptedEvent> out;
    auto it = std::lower_bound(events_.begin(), events_.end(), frame,
                               [](const ScriptedEvent& e, uint64_t f) { return e.frame < f; });
    for (; it != events_.end() && it->frame == frame; ++it) out.push_back(*it);
    return out;
}

}  // namespace engine
