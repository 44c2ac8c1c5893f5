#pragma once
// --record-input: the platform events of a run (the autoplay's touches, a script's pause and
// resume, the quit) written as an input script of plain down/move/up lines at their frames, so the
// run replays through --input without the autoplay.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace Autoplay {

class InputRecorder {
public:
    // Opens the file (empty: records nothing) with a header naming how to replay it; false with
    // `error` when it cannot be written.
    bool Open(const std::string& file, const std::string& header, std::string* error);
    // The frame's events, in the order the game takes them.
    void Record(uint64_t frame, const std::vector<engine::PlatformEvent>& events);
    // The script line of one event (empty for events a script cannot hold).
    static std::string Line(uint64_t frame, const engine::PlatformEvent& event);

private:
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileCloser> file_;
};

}  // namespace Autoplay
