#pragma once
// Runs the game binary with arguments and returns its exit code, stdout and stderr.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace test {

struct AppRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The binary the long autoplayed runs use: this build's, or PB_PLAYTHROUGH_APP (scripts/test
// points it at the release build, where a level plays several times faster).
inline std::string PlaythroughApp() {
    const char* app = std::getenv("PB_PLAYTHROUGH_APP");
    return app && *app ? app : PB_APP_PATH;
}

// `app`: another build's binary of the game (the playthrough runs the release one).
inline AppRun RunApp(const std::vector<std::string>& args, const std::filesystem::path& scratch, const std::string& app = PB_APP_PATH) {
    std::string cmd = ShellQuote(app);
    for (auto& a : args) cmd += " " + ShellQuote(a);
    const auto outFile = scratch / "app.stdout";
    const auto errFile = scratch / "app.stderr";
    cmd += " >" + ShellQuote(outFile.string()) + " 2>" + ShellQuote(errFile.string()) + " </dev/null";
    AppRun run;
    int status = std::system(cmd.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = Slurp(outFile);
    run.err = Slurp(errFile);
    return run;
}

}  // namespace test
