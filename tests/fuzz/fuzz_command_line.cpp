// The game's command line: any list of arguments (the input split at NUL bytes) must parse to
// settings within their ranges or to an error, never crash; settings that parsed, written back
// as flags, parse to the same settings.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace {

// Writes out just the fields that differ from their unset value (-1 for frames, 0 for fixedDt and
// level, empty for texts), so the round trip also relies on Parse giving those same values when a
// flag is absent. A flag and its value go in as two separate arguments, not as one joined text.
std::vector<std::string> Flags(const CommandLine& cl) {
    std::vector<std::string> a;
    auto add = [&](const char* flag, const std::string& value) {
        a.push_back(flag);
        a.push_back(value);
    };
    if (cl.headless) a.push_back("--headless");
    if (cl.help) a.push_back("--help");
    if (cl.frames != -1) add("--frames", std::to_string(cl.frames));
    if (cl.fixedDt != 0.0) {
        char buf[64];
        // Seventeen significant digits bring any double back exactly: 0.1 is written as
        // 0.10000000000000001 and reads as 0.1 again. std::to_string keeps six decimals, so a step
        // of 1e-9 would become 0.000000.
        std::snprintf(buf, sizeof buf, "%.17g", cl.fixedDt);
        add("--fixed-dt", buf);
    }
    if (!cl.dataDir.empty()) add("--data-dir", cl.dataDir);
    if (!cl.videoDriver.empty()) add("--video-driver", cl.videoDriver);
    for (const Screenshot& s : cl.screenshots) add("--screenshot", std::to_string(s.frame) + ":" + s.file);
    if (!cl.inputFile.empty()) add("--input", cl.inputFile);
    if (!cl.reportFile.empty()) add("--report", cl.reportFile);
    if (!cl.scene.empty()) add("--scene", cl.scene);
    if (cl.level != 0) add("--level", std::to_string(cl.level));
    if (!cl.sdkAnswersFile.empty()) add("--sdk-answers", cl.sdkAnswersFile);
    for (const std::string& f : cl.sdkFlags) add("--sdk", f);
    // Tests whether a seed is present, not its value, so a seed of 0 is written too.
    if (cl.seed) add("--seed", std::to_string(*cl.seed));
    if (cl.clock) {
        char buf[32];
        const std::tm& t = *cl.clock;
        // std::tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 is
        // written as 2024-01.
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
        add("--clock", buf);
    }
    return a;
}

// Compares the six fields that Flags writes. The weekday, day of the year and daylight-saving
// fields are left out because the text form does not carry them.
bool SameClock(const std::optional<std::tm>& a, const std::optional<std::tm>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->tm_year == b->tm_year && a->tm_mon == b->tm_mon && a->tm_mday == b->tm_mday && a->tm_hour == b->tm_hour &&
           a->tm_min == b->tm_min && a->tm_sec == b->tm_sec;
}

bool Same(const CommandLine& a, const CommandLine& b) {
    // Equal sizes must be settled first, since the loop indexes both lists by the length of a.
    if (a.screenshots.size() != b.screenshots.size()) return false;
    for (size_t i = 0; i < a.screenshots.size(); ++i)
        if (a.screenshots[i].frame != b.screenshots[i].frame || a.screenshots[i].file != b.screenshots[i].file) return false;
    return a.headless == b.headless && a.frames == b.frames && a.fixedDt == b.fixedDt && a.dataDir == b.dataDir &&
           a.videoDriver == b.videoDriver && a.inputFile == b.inputFile && a.reportFile == b.reportFile && a.scene == b.scene &&
           a.level == b.level && a.sdkAnswersFile == b.sdkAnswersFile && a.sdkFlags == b.sdkFlags && a.seed == b.seed &&
           SameClock(a.clock, b.clock) && a.help == b.help;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::string cur;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(cur);
            cur.clear();
        } else {
            cur += static_cast<char>(data[i]);
        }
    }
    // The last piece has no NUL after it and is added here. The bytes "a", NUL give "a" and an
    // empty argument, while empty input gives no arguments at all.
    if (size > 0) args.push_back(cur);

    std::string error;
    const std::optional<CommandLine> cl = CommandLine::Parse(args, &error);
    if (!cl) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (cl->level != 0 && (cl->level < 1 || cl->level > 90)) std::abort();
    if (cl->frames != -1 && cl->frames < 1) std::abort();
    // The range is tested in negated form so that NaN aborts too: it differs from 0.0 and fails
    // both comparisons inside.
    if (cl->fixedDt != 0.0 && !(cl->fixedDt > 0.0 && cl->fixedDt <= 1.0)) std::abort();
    for (const Screenshot& s : cl->screenshots)
        if (s.frame < 1 || s.file.empty()) std::abort();
    for (const std::string& f : cl->sdkFlags)
        if (f.find('=') == std::string::npos) std::abort();

    const std::optional<CommandLine> again = CommandLine::Parse(Flags(*cl), &error);
    if (!again || !Same(*cl, *again)) std::abort();
    return 0;
}
