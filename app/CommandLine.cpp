/*
 * Turns the argument strings into one CommandLine value, or into an error message and no value.
 * Parse walks the list once, and a flag that takes a value consumes the following argument as well
 * and checks it on the spot. Rules between flags are tested after the loop, so flags may come in
 * any order. ParseNumber and ParseClock do the strict text conversions. The first failure ends the
 * parse, and the half-filled CommandLine is dropped with it.
 */
#include "CommandLine.h"

#include <charconv>

namespace {

// Succeeds only if the whole of s is one number that fits T. from_chars stops at the first
// character it cannot use, so "12x" leaves r.ptr short of end and fails; so do an empty string and
// a leading space or plus sign. On failure out may already hold a partial result (12 here), so
// callers must not use it.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}

// YYYY-MM-DDThh:mm:ss, every field in its calendar range (the day within its month).
bool ParseClock(const std::string& s, std::tm& out) {
    // The length is tested first, which keeps the fixed positions here and the substr calls below
    // inside the string.
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':') return false;
    int year, month, day, hour, minute, second;
    if (!ParseNumber(s.substr(0, 4), year) || !ParseNumber(s.substr(5, 2), month) || !ParseNumber(s.substr(8, 2), day) ||
        !ParseNumber(s.substr(11, 2), hour) || !ParseNumber(s.substr(14, 2), minute) || !ParseNumber(s.substr(17, 2), second))
        return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month has to be checked before the next test, which uses it as an index into kDays. A
    // leap second (60) is refused.
    if (year < 1970 || month < 1 || month > 12 || hour > 23 || minute > 59 || second > 59 || day < 1) return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // 2024-02-29 passes, as 2024 divides by 4 and not by 100, giving 28 + 1 days; 2100-02-29
    // fails, as 2100 divides by 100 but not by 400.
    if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) return false;
    out = std::tm{};
    // std::tm counts years from 1900 and months from 0, so February 2024 is stored as 124 and 1.
    out.tm_year = year - 1900;
    out.tm_mon = month - 1;
    out.tm_mday = day;
    out.tm_hour = hour;
    out.tm_min = minute;
    out.tm_sec = second;
    // Negative lets mktime work out whether daylight saving applies at that local time; 0 would
    // declare it standard time.
    out.tm_isdst = -1;
    return true;
}

}  // namespace

// args must start after the program name, which would otherwise be refused as an unknown flag. A
// repeated flag replaces its earlier value, except --screenshot and --sdk, which add to their
// lists in the order given.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string* error) {
    CommandLine cl;
    // Lets each check report and leave in one return statement; error may be null when the caller
    // does not want the text.
    auto fail = [&](std::string why) -> std::optional<CommandLine> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, so "--data-dir --headless" names a
        // directory called --headless. Advancing i keeps the loop from reading the value again as
        // a flag.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad flag beside --help still gives an error.
            cl.help = true;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--frames") {
            if (!value(v) || !ParseNumber(v, cl.frames) || cl.frames < 1) return fail("--frames needs a positive number");
        } else if (a == "--fixed-dt") {
            if (!value(v)) return fail("--fixed-dt needs seconds");
            try {
                size_t used = 0;
                cl.fixedDt = std::stod(v, &used);
                // The test is written as !(x > 0.0) so that NaN, which stod accepts, is refused
                // too. 1.0 itself is allowed. stod throws when it finds no number or one out of
                // range, hence the catch below.
                if (used != v.size() || !(cl.fixedDt > 0.0) || cl.fixedDt > 1.0) return fail("--fixed-dt needs seconds between 0 and 1");
            } catch (...) {
                return fail("--fixed-dt needs seconds between 0 and 1");
            }
        } else if (a == "--data-dir") {
            if (!value(cl.dataDir) || cl.dataDir.empty()) return fail("--data-dir needs a directory");
        } else if (a == "--video-driver") {
            if (!value(cl.videoDriver) || cl.videoDriver.empty()) return fail("--video-driver needs a driver name");
        } else if (a == "--screenshot") {
            if (!value(v)) return fail("--screenshot needs FRAME:FILE");
            // Only the first colon splits, so the file name may contain more of them: "60:a:b.png"
            // is frame 60 and file "a:b.png". "60:" is refused for its empty name.
            const auto colon = v.find(':');
            Screenshot s{};
            if (colon == std::string::npos || colon + 1 >= v.size() || !ParseNumber(v.substr(0, colon), s.frame) || s.frame < 1)
                return fail("--screenshot needs FRAME:FILE, e.g. 60:shot.png");
            s.file = v.substr(colon + 1);
            cl.screenshots.push_back(s);
        } else if (a == "--input") {
            if (!value(cl.inputFile) || cl.inputFile.empty()) return fail("--input needs a file");
        } else if (a == "--report") {
            if (!value(cl.reportFile) || cl.reportFile.empty()) return fail("--report needs a file");
        } else if (a == "--scene") {
            if (!value(cl.scene) || cl.scene.empty()) return fail("--scene needs a name");
        } else if (a == "--level") {
            if (!value(v) || !ParseNumber(v, cl.level) || cl.level < 1 || cl.level > 90) return fail("--level needs a level from 1 to 90");
        } else if (a == "--sdk-answers") {
            if (!value(cl.sdkAnswersFile) || cl.sdkAnswersFile.empty()) return fail("--sdk-answers needs a file");
        } else if (a == "--sdk") {
            if (!value(v) || v.find('=') == std::string::npos) return fail("--sdk needs KEY=VALUE");
            cl.sdkFlags.push_back(v);
        } else if (a == "--seed") {
            // The type sets the range: from_chars reports 4294967296 as out of range and takes no
            // minus sign for an unsigned type.
            uint32_t seed = 0;
            if (!value(v) || !ParseNumber(v, seed)) return fail("--seed needs a number from 0 to 4294967295");
            cl.seed = seed;
        } else if (a == "--clock") {
            std::tm t{};
            if (!value(v) || !ParseClock(v, t)) return fail("--clock needs a local time YYYY-MM-DDThh:mm:ss");
            cl.clock = t;
        } else if (a == "--autoplay") {
            cl.autoplay = true;
        } else if (a == "--levels") {
            // A-B, or one level N (as N-N).
            const bool given = value(v);
            // "3-10" gives 3 and 10. In "7" there is no dash, so substr(0, npos) and to are both
            // the whole text. "-5" fails on the empty part before the dash, and "3-10-12" on the
            // "10-12" after it.
            const auto dash = v.find('-');
            const std::string to = dash == std::string::npos ? v : v.substr(dash + 1);
            if (!given || !ParseNumber(v.substr(0, dash), cl.levelsFrom) || !ParseNumber(to, cl.levelsTo) || cl.levelsFrom < 1 ||
                cl.levelsTo > 90 || cl.levelsFrom > cl.levelsTo)
                return fail("--levels needs A-B, levels from 1 to 90 with A <= B");
        } else if (a == "--max-rounds") {
            if (!value(v) || !ParseNumber(v, cl.maxRounds) || cl.maxRounds < 1) return fail("--max-rounds needs a positive number");
        } else if (a == "--table") {
            if (!value(cl.tableFile) || cl.tableFile.empty()) return fail("--table needs a file");
        } else if (a == "--record-input") {
            if (!value(cl.recordInputFile) || cl.recordInputFile.empty()) return fail("--record-input needs a file");
        } else if (a == "--until-level") {
            if (!value(v) || !ParseNumber(v, cl.untilLevel) || cl.untilLevel < 1 || cl.untilLevel > 90)
                return fail("--until-level needs a level from 1 to 90");
        } else if (a == "--check-saves") {
            cl.checkSaves = true;
        } else {
            return fail("unknown flag " + a);
        }
    }
    // These checks need the complete set of flags, so they cannot move into the loop.
    if (cl.autoplay && !cl.scene.empty()) return fail("--autoplay plays the game, not a developer scene (--scene)");
    if (!cl.autoplay && !cl.tableFile.empty()) return fail("--table needs --autoplay");
    if (!cl.autoplay && !cl.recordInputFile.empty()) return fail("--record-input needs --autoplay");
    // Accepted levels start at 1, so a value above 0 in levelsFrom, untilLevel or level means that
    // the flag was given.
    if (!cl.autoplay && cl.levelsFrom > 0) return fail("--levels needs --autoplay");
    if (!cl.autoplay && cl.untilLevel > 0) return fail("--until-level needs --autoplay");
    if (!cl.autoplay && cl.checkSaves) return fail("--check-saves needs --autoplay");
    if (cl.levelsFrom > 0 && cl.level > 0) return fail("--levels and --level name the levels twice");
    return cl;
}

// Written by hand beside Parse: a new flag, limit or default has to be changed in both places,
// such as the 100 rounds that CommandLine::maxRounds starts with.
std::string CommandLine::Usage() {
    return "usage: puzzlebattle [flags]\n"
           "  --headless              no window, no sound (null backends); time steps by --fixed-dt\n"
           "  --frames N              quit after N frames, through the normal quit path\n"
           "  --fixed-dt S            fixed time step in seconds (headless default 1/60)\n"
           "  --data-dir DIR          where saves and settings live (default $XDG_DATA_HOME/puzzlebattle)\n"
           "  --video-driver NAME     SDL video driver, e.g. offscreen\n"
           "  --screenshot FRAME:FILE write a PNG of that frame (repeatable)\n"
           "  --input FILE            scripted input (touches, back key, pause, resume, quit)\n"
           "  --report FILE           write a JSON summary of the run at exit\n"
           "  --scene NAME            run a developer scene instead of the game\n"
           "  --level N               start level N (1 to 90) after start-up instead of the menu\n"
           "  --sdk-answers FILE      what the SDK stand-in answers (a JSON object of the --sdk keys)\n"
           "  --sdk KEY=VALUE         one stand-in answer, over the file (repeatable; keys in README)\n"
           "  --seed S                seed the run's random numbers (0 to 4294967295; the level's keep theirs)\n"
           "  --clock T               start the wall clock at local time T (YYYY-MM-DDThh:mm:ss), stepped per frame\n"
           "  --autoplay              play --level N or --levels A-B by itself (exit 7 when a level is not won);\n"
           "                          alone: a new player's game through the screens, from the save, to level 90\n"
           "  --levels A-B            with --autoplay: levels A to B (1 to 90), one after another (N: one level)\n"
           "  --max-rounds R          with --autoplay: leave a level not won in R rounds (default 100)\n"
           "  --table FILE            with --autoplay: one tab-separated row per level (also on stdout)\n"
           "  --record-input FILE     with --autoplay: the actions as an input script for --input\n"
           "  --until-level L         with --autoplay: quit once level L (1 to 90) is won and its settlement shows\n"
           "  --check-saves           with --autoplay: after each level's save, read the saves back and compare (error lines)\n"
           "  --help                  this text\n";
}
