#pragma once
// The engine log: three levels, written to stderr and to any number of sinks (tests capture the
// exact texts through LogCapture; long runs that only want silence use LogSilence).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogRecord {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Returns an id for RemoveSink. Sinks may be added or removed from inside a sink call.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Whether records go to stderr as well (on by default; quiet runs turn it off).
    static void SetStderr(bool on);
    // Lowest level written to stderr (sinks always get everything).
    static void SetStderrLevel(LogLevel level);
};

// Collects every record written while it lives. Used by tests to check exact log texts.
class LogCapture {
public:
    explicit LogCapture(bool silenceStderr = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& Records() const { return records_; }
    int Count(LogLevel level) const;
    // Number of records of the level whose text contains the fragment.
    int Count(LogLevel level, std::string_view fragment) const;
    bool Contains(std::string_view fragment) const;
    void Clear() { records_.clear(); }

private:
    std::vector<LogRecord> records_;
    int sinkId_ = 0;
    bool restoreStderr_ = false;
};

// Keeps the log off stderr while it lives and counts the records by level, keeping none of them:
// its memory stays the same however long the run (fuzzers, benchmarks). LogCapture keeps every
// text and is for tests that read them.
class LogSilence {
public:
    LogSilence();
    ~LogSilence();
    LogSilence(const LogSilence&) = delete;
    LogSilence& operator=(const LogSilence&) = delete;

    // Records of the level written while this lived.
    long long Count(LogLevel level) const { return counts_[static_cast<int>(level)]; }

private:
    long long counts_[3] = {0, 0, 0};
    int sinkId_ = 0;
    bool restoreStderr_ = false;
};

}  // namespace engine
