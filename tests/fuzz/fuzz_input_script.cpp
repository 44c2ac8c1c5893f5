// The input script: any text must parse to a script or to an error naming its line, never crash.
// A script that parses gives its events in frame order, each once, whatever the game answers to
// its game commands, and names every line it did not run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/InputScript.h"

using engine::InputScript;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // The first byte says how the game answers game commands: bit k of it for the k-th ask
    // (cycling), 1 taking the command.
    const uint8_t answers = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string error;
    std::optional<InputScript> script = InputScript::Parse(text, &error);
    if (!script) {
        if (error.rfind("input script line ", 0) != 0) std::abort();
        return 0;
    }
    if (!error.empty()) std::abort();

    // Events due at a frame are all due at it.
    for (uint64_t frame = 0; frame < 8; ++frame)
        for (const engine::ScriptedEvent& e : script->EventsAt(frame))
            if (e.frame != frame) std::abort();

    int asks = 0;
    uint64_t lastFrame = 0;
    const auto runner = [&](const engine::ScriptedGameCommand& c) {
        if (c.name.empty() || !InputScript::IsGameCommand(c.name)) std::abort();
        const bool take = (answers >> (asks++ % 8)) & 1;
        return take ? InputScript::CommandState::Done : InputScript::CommandState::Waiting;
    };
    for (uint64_t frame = 1; frame <= 300; ++frame) {
        for (const engine::ScriptedEvent& e : script->Take(frame, runner)) {
            if (e.frame < 1 || e.frame > frame || e.command) std::abort();  // never early, never a game command
            if (e.frame < lastFrame) std::abort();                          // in frame order
            if (e.line < 1) std::abort();
            lastFrame = e.frame;
        }
    }
    for (const std::string& line : script->NotRun())
        if (line.rfind("line ", 0) != 0 || line.back() != ')') std::abort();
    return 0;
}
