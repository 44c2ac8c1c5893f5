#pragma once
// The autoplay's results: one row per level played, kept for the run report's "autoplay" and, with
// --table, written as a tab-separated file (header `level rounds hearts steps result`) and to
// stdout, each row flushed as soon as the level ends.
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Autoplay {

struct AutoplayRow {
    int level = 0;
    int rounds = 0;  // player rounds started
    int hearts = 0;  // stored hearts when the level ended
    int steps = 0;   // targets of every committed path
    std::string result;  // "success", "failed" or "timeout"
    int tries = 1;
};

class AutoplayTable {
public:
    static constexpr const char* kHeader = "level\trounds\thearts\tsteps\tresult";

    // Opens the table file (empty: no file) and writes its header; false with `error` when it
    // cannot be written.
    bool Open(const std::string& file, std::string* error);
    // Keeps the row, prints it and appends it to the file, both flushed.
    void Add(const AutoplayRow& row);
    static std::string Line(const AutoplayRow& row);

    const std::vector<AutoplayRow>& Rows() const { return rows_; }
    bool AllSucceeded() const;
    nlohmann::json Report() const;

private:
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::vector<AutoplayRow> rows_;
};

}  // namespace Autoplay
