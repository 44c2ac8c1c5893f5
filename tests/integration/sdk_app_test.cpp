#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/GuideSave.h"
#include "support/RunApp.h"
#include "support/TempDir.h"

using test::RunApp;

namespace {

// Each line must be a whole JSON object: a cut-off or blank line makes parse throw, which fails
// the test. The entries keep the order in which they were written.
std::vector<nlohmann::json> Lines(const std::filesystem::path& p) {
    std::vector<nlohmann::json> out;
    std::istringstream in(test::Slurp(p));
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

// `&&` is evaluated before `+=`, so each line adds 0 or 1. Callback lines with the same method
// name are not counted.
int CountCalls(const std::vector<nlohmann::json>& lines, const std::string& method) {
    int n = 0;
    for (const auto& l : lines) n += l["dir"] == "call" && l["method"] == method;
    return n;
}

// The name is always input.txt, so the next call in the same TempDir overwrites the script.
// Callers finish one run before they write the next.
std::filesystem::path Script(const test::TempDir& dir, const std::string& text) {
    const auto p = dir.path() / "input.txt";
    std::ofstream(p) << text;
    return p;
}

}  // namespace

TEST(SdkApp, AStartRecordsInitializeFirstAndTheReportCountsTheLines) {
    test::TempDir dir;
    const auto data = dir.path() / "D";
    const auto report = dir.path() / "r1.json";
    test::WriteGuideProgressSave(data);  // a returning player: the menu, not level 1
    // Both starts use the same data directory, so the second one meets the settings stored by the
    // first.
    for (int start = 0; start < 2; ++start) {
        auto run = RunApp({"--headless", "--data-dir", data.string(), "--frames", "300", "--report", report.string()}, dir.path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto lines = Lines(data / "sdk-calls.jsonl");  // new at each start
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0]["method"], "Initialize");
        EXPECT_EQ(lines[0]["dir"], "call");
        // Sequence number 1 on the second start as well shows that the numbering does not carry on
        // from the first.
        EXPECT_EQ(lines[0]["seq"], 1);
        const auto r = nlohmann::json::parse(test::Slurp(report));
        EXPECT_EQ(r["state"], "MenuState");  // the fields before stay
        // Initialize, and the main menu's first-open analytics event on the first start.
        EXPECT_EQ(r["sdk"]["calls"], CountCalls(lines, "Initialize") + CountCalls(lines, "CustomEvent"));
        EXPECT_EQ(r["sdk"]["callbacks"], 0);
        EXPECT_EQ(r["sdk"]["ignored"], 0);
        EXPECT_EQ(r["sdk"]["exitDialog"], 0);
        EXPECT_EQ(r["sdk"]["videoPanel"], 0);
        EXPECT_EQ(r["sdk"]["channel"], "desktop");
        EXPECT_NE(run.err.find("sdk: the desktop stand-in answers for the SDK"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("[warning] sdk"), std::string::npos) << run.err;
    }
    // The first start stored that the app has run.
    const auto settings = nlohmann::json::parse(test::Slurp(data / "settings.json"));
    // The whole file is searched as text, so the test does not depend on where in the settings the
    // key is kept.
    EXPECT_NE(settings.dump().find("GameAnalyticsUtil_isFirstLaunch"), std::string::npos) << settings.dump();
}

TEST(SdkApp, TheBackKeyAsksTheSdkAndTheExitDialogDecides) {
    test::TempDir dir;
    const auto report = dir.path() / "r4.json";
    // The frame bounds tell what ended a run: a count near the back key or the Confirm tap means
    // the exit went through, and one near the quit line means the game kept running.
    struct Case {
        std::vector<std::string> flags;
        std::string script;
        int maxFrames;
        int minFrames;
        int exits;
        int dialogs;
    };
    // In the first case Confirm at 120 ends the run long before the quit at 600, after two calls
    // and two dialogs. In the second the back at 70 closes the dialog, so the tap at 90 confirms
    // nothing and the run lasts until the quit at 200, with two calls but one dialog. The last two
    // cases get their answer from the flag and open no dialog.
    const Case cases[] = {
        {{},
         "60 back\n80 tap-object /SdkStandIn/ExitDialog/Cancel\n100 back\n120 tap-object /SdkStandIn/ExitDialog/Confirm\n600 quit\n",
         125, 120, 2, 2},
        {{}, "60 back\n70 back\n90 tap-object /SdkStandIn/ExitDialog/Confirm\n200 quit\n", 199, 199, 2, 1},  // a second back closes it
        {{"--sdk", "exit=quit"}, "60 back\n600 quit\n", 62, 60, 1, 0},
        {{"--sdk", "exit=ignore"}, "60 back\n600 quit\n", 600, 599, 1, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new data directory per case keeps one case's calls and settings out of the next. The
        // report path is shared, so it is parsed before the loop goes on.
        const auto data = dir.path() / ("D" + std::to_string(n++));
        std::vector<std::string> args = {"--headless", "--data-dir", data.string(), "--input", Script(dir, c.script).string(),
                                         "--report", report.string()};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        auto run = RunApp(args, dir.path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto r = nlohmann::json::parse(test::Slurp(report));
        EXPECT_LE(r["frames"].get<int>(), c.maxFrames) << c.script;
        EXPECT_GE(r["frames"].get<int>(), c.minFrames) << c.script;
        EXPECT_EQ(CountCalls(Lines(data / "sdk-calls.jsonl"), "exit"), c.exits) << c.script;
        EXPECT_EQ(r["sdk"]["exitDialog"], c.dialogs) << c.script;
    }
}

TEST(SdkApp, ScriptedMessagesReachTheBridgeAndUnknownOnesAreDropped) {
    test::TempDir dir;
    const auto data = dir.path() / "D";
    const auto report = dir.path() / "r.json";
    auto run = RunApp({"--headless", "--data-dir", data.string(), "--report", report.string(), "--input",
                       Script(dir, "10 message InlandSdkTools ShareCallBack say \"hi\" 中文\n"
                                   "11 message InlandSdkTools NoSuchCallBack x\n"
                                   "12 message Nobody ShareCallBack\n"
                                   "20 quit\n")
                           .string()},
                      dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = Lines(data / "sdk-calls.jsonl");
    // Initialize, the main menu's first-open event, level 1's start (the guide sends the new
    // player there) with its map event, then the two callbacks.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1]["method"], "CustomEvent");
    EXPECT_EQ(lines[2]["method"], "startLevel");
    EXPECT_EQ(lines[3]["method"], "CustomEventMap");
    EXPECT_EQ(lines[4]["dir"], "callback");
    EXPECT_EQ(lines[4]["frame"], 10);
    EXPECT_EQ(lines[4]["method"], "ShareCallBack");
    // Everything after the method name is one argument, with its spaces, quotes and UTF-8 text
    // kept as written.
    EXPECT_EQ(lines[4]["args"], nlohmann::json::array({"say \"hi\" 中文"}));
    EXPECT_EQ(lines[4]["handled"], true);
    EXPECT_EQ(lines[5]["method"], "NoSuchCallBack");
    EXPECT_EQ(lines[5]["handled"], false);
    const auto r = nlohmann::json::parse(test::Slurp(report));
    EXPECT_EQ(r["sdk"]["callbacks"], 2);
    // The two counts overlap. ShareCallBack and NoSuchCallBack are the two callbacks, while
    // NoSuchCallBack and the message to Nobody are the two ignored ones. The message to Nobody
    // leaves no line in the call log, which is why six lines are expected above.
    EXPECT_EQ(r["sdk"]["ignored"], 2);
    EXPECT_NE(run.err.find("unknown callback NoSuchCallBack"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Nobody"), std::string::npos) << run.err;
}

TEST(SdkApp, BadStandInAnswersStopTheStartNamingThem) {
    test::TempDir dir;
    const auto bad = dir.path() / "bad.json";
    // The JSON is cut off on purpose. The missing.json below is never created, so the two files
    // give the two different messages.
    std::ofstream(bad) << "{\"video\": ";
    const auto missing = dir.path() / "missing.json";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--sdk", "nosuch=1"}, "unknown key \"nosuch\""},
        {{"--sdk", "includeAD=maybe"}, "key \"includeAD\" needs true or false"},
        {{"--sdk", "videoFrames=0"}, "key \"videoFrames\""},
        {{"--sdk", "video"}, "--sdk needs KEY=VALUE"},
        {{"--sdk-answers", missing.string()}, "--sdk-answers " + missing.string() + ": cannot read"},
        {{"--sdk-answers", bad.string()}, "--sdk-answers " + bad.string() + ": not a JSON object"},
    };
    for (const Case& c : cases) {
        // The cap of 5 frames keeps the run short if a bad answer is accepted after all, and the
        // exit code check then fails.
        std::vector<std::string> args = {"--headless", "--frames", "5", "--data-dir", (dir.path() / "D").string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto run = RunApp(args, dir.path());
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// While the exit dialogue is up the game's screens get no touches; once it is closed they do.
TEST(SdkApp, TheExitDialogBlocksTheGamesTouchesWhileUp) {
    test::TempDir dir;
    // The dialog is up from frame 60 to the Cancel at 100, so the tap at 90 falls while it is
    // showing.
    const std::string blocked = "60 back\n90 tap-object /UIRoot/BottomCanvas/TestUI/Click1\n100 tap-object /SdkStandIn/ExitDialog/Cancel\n";
    // The flag is also the expected result. Without the tap at 130 the click must not show up in
    // the log, and with it it must. The second run also proves that the object path and the log
    // text are right, without which the first run's silence would mean nothing.
    for (bool tapAfter : {false, true}) {
        const auto data = dir.path() / (tapAfter ? "after" : "during");
        auto run = RunApp({"--headless", "--data-dir", data.string(), "--scene", "test-ui", "--frames", "200", "--input",
                           Script(dir, blocked + (tapAfter ? "130 tap-object /UIRoot/BottomCanvas/TestUI/Click1\n" : "")).string()},
                          dir.path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err.find("BtnEvnt_Click1") != std::string::npos, tapAfter) << run.err;
    }
}
