/*
 * Writes input events to a text file, one line per event led by its frame number; Open puts the
 * header first, and until it has opened a file Record does nothing.
 */
#include "autoplay/InputRecorder.h"

#include <cerrno>
#include <cstring>

namespace Autoplay {

bool InputRecorder::Open(const std::string& file, const std::string& header, std::string* error) {
    // No file name means no recording: this still counts as success, and file_ stays null.
    if (file.empty()) return true;
    file_.reset(std::fopen(file.c_str(), "w"));
    // The flush makes a failed header write show here, since buffered output could hide it.
    if (!file_ || std::fprintf(file_.get(), "%s", header.c_str()) < 0 || std::fflush(file_.get()) != 0) {
        if (error) *error = "cannot write the recording " + file + ": " + std::strerror(errno);
        file_.reset();
        return false;
    }
    return true;
}

std::string InputRecorder::Line(uint64_t frame, const engine::PlatformEvent& e) {
    using T = engine::PlatformEvent::Type;
    auto point = [&](const char* word) {
        // Nine significant digits give the same float back.
        char buf[96];
        // Pointer 0 is left implicit: at frame 12, pointer 0 gives "12 down 1.5 2", pointer 1 "12
        // down 1.5 2 1".
        if (e.pointer != 0) std::snprintf(buf, sizeof buf, "%s %.9g %.9g %d", word, e.x, e.y, e.pointer);
        else std::snprintf(buf, sizeof buf, "%s %.9g %.9g", word, e.x, e.y);
        return std::string(buf);
    };
    std::string what;
    switch (e.type) {
        case T::PointerDown: what = point("down"); break;
        case T::PointerMove: what = point("move"); break;
        case T::PointerUp: what = point("up"); break;
        case T::BackKey: what = "back"; break;
        case T::Pause: what = "pause"; break;
        case T::Resume: what = "resume"; break;
        case T::Quit: what = "quit"; break;
        // The empty string tells Record to write no line.
        case T::Resized: return {};
    }
    return std::to_string(frame) + " " + what;
}

void InputRecorder::Record(uint64_t frame, const std::vector<engine::PlatformEvent>& events) {
    if (!file_) return;
    for (const engine::PlatformEvent& e : events)
        if (std::string line = Line(frame, e); !line.empty()) std::fprintf(file_.get(), "%s\n", line.c_str());
    // Flushed per frame with events, so a later crash keeps them.
    if (!events.empty()) std::fflush(file_.get());
}

}  // namespace Autoplay
