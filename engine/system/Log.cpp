/*
 * Sends each message to stderr, if that is on and the level is high enough, and then to the
 * registered sinks in the order they were added. The threshold applies to stderr alone; sinks get
 * all levels. One function-local state holds it all, and the two scoped helpers register a sink on
 * construction and remove it on destruction.
 */
#include "engine/system/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool toStderr = true;
    LogLevel stderrLevel = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[log] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (s.toStderr && level >= s.stderrLevel) {
        // The text need not end in a NUL, so its length is passed along.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    // Snapshot: a sink may add or remove sinks.
    std::vector<SinkEntry> sinks = s.sinks;
    // A sink removed during this loop still gets the current message, and one added gets only
    // later ones.
    for (auto& e : sinks) e.sink(level, text);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    // Ids count up and are not handed out again, so removing an old id cannot hit a newer sink.
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->id == id) {
            sinks.erase(it);
            return;
        }
    }
}

void Log::SetStderr(bool on) { State().toStderr = on; }
void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }

LogCapture::LogCapture(bool silenceStderr) {
    // The sink holds `this`, so the object must stay at its address until the destructor removes
    // the sink.
    sinkId_ = Log::AddSink([this](LogLevel level, std::string_view text) {
        records_.push_back({level, std::string(text)});
    });
    // Only the helper that found stderr on turns it back on, so an inner one ending does not end
    // the outer one's silence.
    if (silenceStderr && State().toStderr) {
        restoreStderr_ = true;
        Log::SetStderr(false);
    }
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
    if (restoreStderr_) Log::SetStderr(true);
}

LogSilence::LogSilence() {
    // The level's numeric value is the index into the counters.
    sinkId_ = Log::AddSink([this](LogLevel level, std::string_view) { ++counts_[static_cast<int>(level)]; });
    if (State().toStderr) {
        restoreStderr_ = true;
        Log::SetStderr(false);
    }
}

LogSilence::~LogSilence() {
    Log::RemoveSink(sinkId_);
    if (restoreStderr_) Log::SetStderr(true);
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& r : records_) n += r.level == level;
    return n;
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    int n = 0;
    // An empty fragment is found at position 0 of any text, so it counts all records of the level.
    for (auto& r : records_) n += r.level == level && r.text.find(fragment) != std::string::npos;
    return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& r : records_)
        if (r.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
