// The "ads" developer scene headless, answered by the SDK stand-in: which ad buttons are paid,
// when, and what the SDK log holds for each video answer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "support/RunApp.h"
#include "support/TempDir.h"

namespace {

// The tests here run the app once per SDK setting and judge it from the files it leaves behind.
// RunAds writes the input script, starts the app and gathers its exit result, its JSON report and
// its call log into one AdsRun; Paid then reduces the report to the paths that were paid. The exit
// code has to be asserted before the report is used, since a run that wrote none leaves it null.
struct AdsRun {
    test::AppRun app;
    nlohmann::json report;
    std::vector<nlohmann::json> log;  // sdk-calls.jsonl
};

AdsRun RunAds(const test::TempDir& dir, const std::string& sdk, const std::string& script) {
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the app starts.
    std::ofstream(dir.path() / "input.txt") << script;
    std::vector<std::string> args = {"--headless", "--scene", "ads", "--data-dir", (dir.path() / "data").string(),
                                     "--input", (dir.path() / "input.txt").string(), "--report", (dir.path() / "report.json").string()};
    if (!sdk.empty()) args.insert(args.end(), {"--sdk", sdk});
    AdsRun run;
    run.app = test::RunApp(args, dir.path());
    std::ifstream report(dir.path() / "report.json");
    if (report) run.report = nlohmann::json::parse(report);
    std::ifstream log(dir.path() / "data" / "sdk-calls.jsonl");
    // Each line of the log is a JSON document of its own, so the order of the vector is the order
    // of the lines.
    for (std::string line; std::getline(log, line);) run.log.push_back(nlohmann::json::parse(line));
    return run;
}

// Needs a filled report: on a const json, operator[] does not create a missing key.
std::vector<std::string> Paid(const AdsRun& run) {
    std::vector<std::string> out;
    for (const auto& p : run.report["ads"]["paid"]) out.push_back(p["path"].get<std::string>());
    return out;
}

// Each line starts with its frame: the tap comes at 30 and the quit at 300, which leaves 270
// frames for an answer. No --frames is passed, so the quit line sets the length of the run.
const char* kTapInn1 = "30 tap-object /AdsScene/Inn1\n300 quit\n";

TEST(AdsSceneE2eTest, OneWatchedVideoPaysBothInnButtonsOnceOnTheNextFrame) {
    test::TempDir dir;
    AdsRun run = RunAds(dir, "video=twice", kTapInn1);
    ASSERT_EQ(run.app.exitCode, 0) << run.app.err;
    int shows = 0;
    std::vector<bool> handled;
    uint64_t firstAnswer = 0;
    for (const auto& line : run.log) {
        // The comparison adds 1 for a match and 0 otherwise.
        shows += line["method"] == "RewardBtnShow";
        if (line["method"] == "ShowAwardVideoCallBack") {
            if (handled.empty()) firstAnswer = line["frame"].get<uint64_t>();
            handled.push_back(line["handled"].get<bool>());
        }
    }
    EXPECT_EQ(shows, 4);
    EXPECT_EQ(handled, (std::vector<bool>{true, false})) << "the second success finds no video waiting";
    std::vector<std::string> paid = Paid(run);
    // Sorted because the order of payment within the frame is not under test.
    std::sort(paid.begin(), paid.end());
    EXPECT_EQ(paid, (std::vector<std::string>{"/AdsScene/Inn1", "/AdsScene/Inn2"}));
    // If the first callback is logged at frame 40, both payments must carry frame 41.
    for (const auto& p : run.report["ads"]["paid"]) EXPECT_EQ(p["frame"].get<uint64_t>(), firstAnswer + 1);
    EXPECT_TRUE(run.report["ads"]["pending"].is_null());
}

TEST(AdsSceneE2eTest, AnswersDecideWhatIsPaid) {
    struct Case {
        const char* sdk;
        std::string script;
        // One success pays both inn buttons, so the count is 0 or 2; the case with two success
        // messages still expects 2, not 4.
        size_t paid;
        bool pending;
    } cases[] = {
        {"video=fail", kTapInn1, 0, false},
        {"video=none", kTapInn1, 0, true},
        {"video=none",
         "30 tap-object /AdsScene/Inn1\n150 message InlandSdkTools ShowAwardVideoCallBack x\n"
         "160 message InlandSdkTools ShowAwardVideoCallBack x\n300 quit\n",
         2, false},
        {"videoReady=notReady", kTapInn1, 0, false},
        {"includeAD=false", kTapInn1, 0, false},
    };
    for (const Case& c : cases) {
        // A fresh directory per case keeps one run's report and call log from being read as the
        // next one's.
        test::TempDir dir;
        AdsRun run = RunAds(dir, c.sdk, c.script);
        ASSERT_EQ(run.app.exitCode, 0) << c.sdk << run.app.err;
        EXPECT_EQ(Paid(run).size(), c.paid) << c.sdk;
        EXPECT_EQ(!run.report["ads"]["pending"].is_null(), c.pending) << c.sdk;
    }
}

}  // namespace
