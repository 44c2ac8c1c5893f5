/*
 * Collects level results in memory and echoes each one to stdout and, if one was opened, to a
 * file. Open comes before the first Add, since earlier rows would be missing from the file.
 */
#include "autoplay/AutoplayTable.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Autoplay {

bool AutoplayTable::Open(const std::string& file, std::string* error) {
    // Success without a file: file_ stays null and Add skips it.
    if (file.empty()) return true;
    file_.reset(std::fopen(file.c_str(), "w"));
    if (!file_ || std::fprintf(file_.get(), "%s\n", kHeader) < 0 || std::fflush(file_.get()) != 0) {
        if (error) *error = "cannot write the table " + file + ": " + std::strerror(errno);
        // Closes a half-opened file, after errno was read for the message, because closing may
        // change it.
        file_.reset();
        return false;
    }
    return true;
}

std::string AutoplayTable::Line(const AutoplayRow& row) {
    // The column order must match kHeader; tries appears only in Report.
    return std::to_string(row.level) + "\t" + std::to_string(row.rounds) + "\t" + std::to_string(row.hearts) + "\t" +
           std::to_string(row.steps) + "\t" + row.result;
}

void AutoplayTable::Add(const AutoplayRow& row) {
    rows_.push_back(row);
    const std::string line = Line(row) + "\n";
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
    if (file_) {
        std::fputs(line.c_str(), file_.get());
        std::fflush(file_.get());
    }
}

bool AutoplayTable::AllSucceeded() const {
    // True when no row was added.
    return std::all_of(rows_.begin(), rows_.end(), [](const AutoplayRow& r) { return r.result == "success"; });
}

nlohmann::json AutoplayTable::Report() const {
    nlohmann::json rows = nlohmann::json::array();
    for (const AutoplayRow& r : rows_)
        rows.push_back({{"level", r.level}, {"rounds", r.rounds}, {"hearts", r.hearts}, {"steps", r.steps}, {"result", r.result}, {"tries", r.tries}});
    return rows;
}

}  // namespace Autoplay
