/*
 * Keeps one record buffer for the whole process, made on first use and shared by every caller.
 */
#include "framework/states/MDebug.h"

namespace {

struct Record {
    std::string buffer;
    bool open = false;
    std::string separator;
};

Record& TheRecord() {
    static Record record;
    return record;
}

}  // namespace

void MDebug::BeginRecordLog(std::string_view tip, std::string_view separator) {
    Record& r = TheRecord();
    if (r.open) return;
    r.separator = separator;
    r.buffer.assign(tip);
    r.open = true;
}

void MDebug::AppendRecordText(const std::string& text) {
    // With tip "a" and separator ",", appending "b" gives "ab,". Whether a record is open is not
    // checked here.
    Record& r = TheRecord();
    r.buffer += text;
    r.buffer += r.separator;
}

void MDebug::EndRecordLogToShow() {
    Record& r = TheRecord();
    r.buffer.clear();
    r.open = false;
}

const std::string& MDebug::RecordLog() { return TheRecord().buffer; }
