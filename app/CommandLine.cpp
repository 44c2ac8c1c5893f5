#include "CommandLine.h"

#include <charconv>

namespace {

template <class T>
bool ParseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string* error) {
    CommandLine cl;
    auto fail = [&](std::string why) -> std::optional<CommandLine> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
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
        } else {
            return fail("unknown flag " + a);
        }
    }
    return cl;
}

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
           "  --help                  this text\n";
}
