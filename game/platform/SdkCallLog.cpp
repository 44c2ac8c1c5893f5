/*
 * Counts SDK calls, callbacks and ignored messages, and writes the first two as JSON lines. Call
 * and Callback raise their count and the shared sequence number whether or not a file is open, and
 * format a line only when one is. A failed write closes the file, which turns recording off until
 * the next Open.
 */
#include "platform/SdkCallLog.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/system/Log.h"

namespace {

struct State {
    std::FILE* file = nullptr;
    std::string path;
    // Holds the warnings to one per log; Reset clears it, so the next Open may warn again.
    bool warned = false;
    // Shared by both directions: a call, a callback and another call get 1, 2 and 3.
    int64_t seq = 0;
    SdkCallLog::Counts counts;
};

State& S() {
    static State state;
    return state;
}

void WarnOnce(const std::string& what) {
    if (S().warned) return;
    S().warned = true;
    engine::Log::Warning("sdk log: " + what + "; the SDK traffic is not recorded from here on");
}

void Write(const std::string& line) {
    State& s = S();
    if (!s.file) return;
    const std::string text = line + "\n";
    // Both results are checked because a buffered fwrite can succeed and the error show only at
    // the flush.
    if (std::fwrite(text.data(), 1, text.size(), s.file) != text.size() || std::fflush(s.file) != 0) {
        WarnOnce("cannot write " + s.path);
        std::fclose(s.file);
        s.file = nullptr;
    }
}

}  // namespace

void SdkCallLog::Open(const std::filesystem::path& file) {
    // Must come before the path is set, since it replaces the whole state.
    Reset();
    State& s = S();
    s.path = file.string();
    s.file = std::fopen(s.path.c_str(), "wb");
    if (!s.file) WarnOnce("cannot open " + s.path);
}

void SdkCallLog::Close() {
    State& s = S();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void SdkCallLog::Reset() {
    // The file has to be closed first, as overwriting the state would lose its only handle.
    Close();
    S() = State{};
}

std::string SdkCallLog::CallLine(int64_t seq, uint64_t frame, std::string_view method, std::span<const SdkValue> args,
                                 const SdkValue& result) {
    nlohmann::json a = nlohmann::json::array();
    for (const SdkValue& v : args) a.push_back(SdkValueToJson(v));
    // The ordered form keeps the keys as inserted; plain json would sort them and put args first.
    nlohmann::ordered_json line;
    line["seq"] = seq;
    line["frame"] = frame;
    line["dir"] = "call";
    line["method"] = std::string(method);
    line["args"] = a;
    line["result"] = SdkValueToJson(result);
    // The indent of -1 keeps the text on one line, and the replace handler is needed because the
    // default one throws on invalid UTF-8.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string SdkCallLog::CallbackLine(int64_t seq, uint64_t frame, std::string_view method, std::string_view text, bool handled) {
    nlohmann::ordered_json line;
    line["seq"] = seq;
    line["frame"] = frame;
    line["dir"] = "callback";
    line["method"] = std::string(method);
    line["args"] = nlohmann::json::array({std::string(text)});
    line["handled"] = handled;
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void SdkCallLog::Call(std::string_view method, std::span<const SdkValue> args, const SdkValue& result) {
    State& s = S();
    ++s.counts.calls;
    ++s.seq;
    if (s.file) Write(CallLine(s.seq, engine::Time::FrameCount(), method, args, result));
}

void SdkCallLog::Callback(std::string_view method, std::string_view text, bool handled) {
    State& s = S();
    ++s.counts.callbacks;
    ++s.seq;
    if (s.file) Write(CallbackLine(s.seq, engine::Time::FrameCount(), method, text, handled));
}

void SdkCallLog::Ignored() { ++S().counts.ignored; }

const SdkCallLog::Counts& SdkCallLog::Get() { return S().counts; }
