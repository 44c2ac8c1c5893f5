// A lost level revived through a rewarded video, through the real game binary headless: the stored
// script (its first line names the level) loses the level and taps the result screen's revival;
// the stand-in answers the video with a success. The SDK log holds the loss, the click, the
// callback and the revival in that order, and the level plays on with one heart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunApp.h"
#include "support/TempDir.h"

namespace {

const std::filesystem::path kScript = std::filesystem::path(PB_SOURCE_DIR) / "tests/e2e/platform/revive.txt";

// The level the script's first line names ("# level N: ...").
int ScriptLevel() {
    std::ifstream in(kScript);
    std::string first;
    std::getline(in, first);
    std::smatch m;
    return std::regex_search(first, m, std::regex(R"(^# level (\d+))")) ? std::stoi(m[1]) : 0;
}

// The index of the first SDK log line at or after `from` with this direction, method and
// arguments; -1 when none.
int Find(const std::vector<nlohmann::json>& lines, size_t from, const std::string& dir, const std::string& method,
         const nlohmann::json& args) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i]["dir"] == dir && lines[i]["method"] == method && lines[i]["args"] == args) return static_cast<int>(i);
    return -1;
}

TEST(ReviveE2e, ALostLevelRevivedByAVideoPlaysOnWithOneHeart) {
    const int level = ScriptLevel();
    ASSERT_GT(level, 0) << "the first line of " << kScript << " names the level";
    const std::string n = std::to_string(level);
    test::TempDir dir;
    const auto data = dir.path() / "data", report = dir.path() / "report.json";
    const test::AppRun run = test::RunApp({"--headless", "--data-dir", data.string(), "--level", n, "--seed", "1", "--clock",
                                           "2025-01-01T10:00:00", "--sdk", "video=success", "--input", kScript.string(), "--report",
                                           report.string(), "--frames", "20000"},
                                          dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto r = nlohmann::json::parse(test::Slurp(report));
    EXPECT_LT(r["frames"].get<int>(), 20000) << "the script quits";
    EXPECT_EQ(r["log"]["errors"], nlohmann::json::array()) << r["log"].dump(1);
    for (const auto& w : r["log"]["warnings"]) EXPECT_EQ(w.get<std::string>().find("input script"), std::string::npos) << w;

    std::vector<nlohmann::json> lines;
    std::istringstream in(test::Slurp(data / "sdk-calls.jsonl"));
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    const int failed = Find(lines, 0, "call", "failLevel", {n});
    ASSERT_GE(failed, 0);
    const int failedEvent = Find(lines, failed, "call", "CustomEventMap", {"level_Analytics", "level", "level_" + n + "_failed_1"});
    EXPECT_GE(failedEvent, 0);
    const int click = Find(lines, failed, "call", "RewardBtnClick", {"SettlementRevival"});
    ASSERT_GE(click, 0);
    const int callback = Find(lines, click, "callback", "ShowAwardVideoCallBack", {"SettlementRevival"});
    ASSERT_GE(callback, 0);
    EXPECT_EQ(lines[callback]["handled"], true);
    EXPECT_GE(Find(lines, callback, "call", "CustomEventMap", {"level_Analytics", "level", "level_" + n + "_revival_1"}), 0);

    EXPECT_EQ(r["level"]["id"], level);
    EXPECT_EQ(r["level"]["state"], "Play");
    EXPECT_EQ(r["level"]["hearts"], 1);
    EXPECT_EQ(r["level"]["revives"], 1);
    ASSERT_EQ(r["ads"]["paid"].size(), 1u);
    EXPECT_EQ(r["ads"]["paid"][0]["scene"], "SettlementRevival");
}

}  // namespace
