/*
 * Runs the game through RunApp with chosen arguments and judges it from outside, by its exit code,
 * its captured output and the files it leaves. Each test works in its own TempDir, and saves,
 * scripts or altered content are put there before the run starts. Refused arguments and input
 * scripts are expected to exit with 2, an unusable data directory with 3 and a malformed table
 * with 6.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/GuideSave.h"
#include "support/RunApp.h"
#include "support/TempDir.h"

using test::RunApp;

namespace {

nlohmann::json ReadReport(const std::filesystem::path& p) { return nlohmann::json::parse(test::Slurp(p)); }

}  // namespace

TEST(App, HeadlessRunReachesTheMenuAndReports) {
    test::TempDir dir;
    const auto data = dir.path() / "data";
    const auto report = dir.path() / "report.json";
    test::WriteGuideProgressSave(data);  // a returning player: the menu, not level 1
    auto run = RunApp({"--headless", "--frames", "120", "--data-dir", data.string(), "--report", report.string()}, dir.path());
    // Stops the test here on failure, because parsing a report that was never written would throw
    // and hide the run's own error output.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto r = ReadReport(report);
    EXPECT_EQ(r["frames"], 120);
    EXPECT_EQ(r["state"], "MenuState");
    // Quitting saved the settings store.
    EXPECT_TRUE(std::filesystem::exists(data / "settings.json"));
}

TEST(App, BadCommandLinesAreRefusedWithUsage) {
    test::TempDir dir;
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    // The first five rows fail on the arguments themselves. The last three use well-formed flags
    // and fail on what these point to; /proc takes no new directories even from root, so that row
    // does not depend on the user.
    const Case cases[] = {
        {{"--nope"}, 2, "unknown flag --nope"},
        {{"--frames"}, 2, "--frames needs"},
        {{"--frames", "x"}, 2, "--frames needs"},
        {{"--fixed-dt", "-1"}, 2, "--fixed-dt needs"},
        {{"--screenshot", "abc"}, 2, "FRAME:FILE"},
        {{"--headless", "--input", (dir.path() / "missing.txt").string()}, 2, "cannot read the input script"},
        {{"--headless", "--scene", "nosuchscene", "--frames", "1"}, 2, "unknown developer scene"},
        {{"--headless", "--frames", "1", "--data-dir", "/proc/forbidden/data"}, 3, "cannot create the data directory"},
    };
    for (const Case& c : cases) {
        auto run = RunApp(c.args, dir.path());
        EXPECT_EQ(run.exitCode, c.code) << c.args[0];
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // Help that was asked for is a success and goes to the standard output, while the refusals
    // above are looked for in the error output.
    auto help = RunApp({"--help"}, dir.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
}

TEST(App, ScriptedQuitEndsTheRunThroughTheQuitPath) {
    test::TempDir dir;
    const auto script = dir.path() / "input.txt";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before the game opens it.
    std::ofstream(script) << "# quit early\n5 back\n10 pause\n11 resume\n30 quit\n";
    const auto report = dir.path() / "report.json";
    auto run = RunApp({"--headless", "--data-dir", (dir.path() / "d").string(), "--input", script.string(), "--report",
                       report.string()},
                      dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // No --frames limit is given, so the scripted quit has to end the run. It is due at frame 30
    // and that frame is not counted, which leaves 29; the earlier back, pause and resume must not
    // change this.
    EXPECT_EQ(ReadReport(report)["frames"], 29);
}

TEST(App, MalformedInputScriptNamesTheLine) {
    test::TempDir dir;
    const auto script = dir.path() / "input.txt";
    // The first line is valid, so the error has to point at the second one, with lines counted
    // from 1.
    std::ofstream(script) << "1 back\n2 jump 3 4\n";
    auto run = RunApp({"--headless", "--input", script.string()}, dir.path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
}

TEST(App, MalformedTableStopsStartupWithAClearMessage) {
    test::TempDir dir;
    const auto content = dir.path() / "content";
    // Works on a full copy of the content, so that one table can be spoiled while the others still
    // load and the shared content stays intact.
    std::filesystem::copy(PB_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    std::ofstream(content / "Resources" / "Config" / "ChestData.json") << R"({"m_Datas": [{"ID": "one"}]})";
    ::setenv("PB_CONTENT_DIR", content.c_str(), 1);
    auto run = RunApp({"--headless", "--frames", "5", "--data-dir", (dir.path() / "d").string()}, dir.path());
    ::unsetenv("PB_CONTENT_DIR");
    EXPECT_EQ(run.exitCode, 6) << run.err;
    EXPECT_NE(run.err.find("Config/ChestData"), std::string::npos) << run.err;
    bool report = false;
    // rfind with position 0 matches only at the start of the name, making this a prefix test. The
    // iterator throws if the directory is missing, so the run must have created it before
    // stopping.
    for (auto& e : std::filesystem::directory_iterator(dir.path() / "d")) report |= e.path().filename().string().rfind("crash-", 0) == 0;
    EXPECT_TRUE(report);
}
