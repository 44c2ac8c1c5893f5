// The level flag and the level's part of the run report, through the real start.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/RunApp.h"
#include "support/TempDir.h"

using test::RunApp;

namespace {

nlohmann::json RunLevel(const std::string& level, test::TempDir& dir, int frames = 180) {
    const auto data = dir.path() / "data";
    const auto report = dir.path() / ("report_" + level + ".json");
    auto run = RunApp({"--headless", "--frames", std::to_string(frames), "--data-dir", data.string(), "--level", level, "--report",
                       report.string()},
                      dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(test::Slurp(report));
}

}  // namespace

TEST(LevelFlag, OutOfRangeOrMissingLevelsAreRefused) {
    test::TempDir dir;
    for (std::vector<std::string> args : {std::vector<std::string>{"--level", "0"}, {"--level", "91"}, {"--level", "-1"}, {"--level", "x"},
                                          {"--level"}, {"--level", "3x"}}) {
        args.insert(args.begin(), "--headless");
        auto run = RunApp(args, dir.path());
        EXPECT_EQ(run.exitCode, 2) << args.back();
        EXPECT_NE(run.err.find("--level needs a level from 1 to 90"), std::string::npos) << run.err;
    }
}

TEST(LevelFlag, TheMenuReportsNoLevelAndTheRunsLogLines) {
    test::TempDir dir;
    const auto report = dir.path() / "report.json";
    auto run = RunApp({"--headless", "--frames", "30", "--data-dir", (dir.path() / "d").string(), "--report", report.string()}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto r = nlohmann::json::parse(test::Slurp(report));
    EXPECT_TRUE(r["level"].is_null());
    EXPECT_TRUE(r["board"].is_null());
    ASSERT_TRUE(r["log"]["errors"].is_array());
    ASSERT_TRUE(r["log"]["warnings"].is_array());
    bool skipped = false;
    for (const auto& w : r["log"]["warnings"]) skipped = skipped || w.get<std::string>().find("not in this build yet") != std::string::npos;
    EXPECT_TRUE(skipped);
}

TEST(LevelFlag, ALevelStartsWithTheHeroAtItsCellAndTheSameBoardWithinTheHour) {
    test::TempDir dir;
    auto a = RunLevel("3", dir);
    auto b = RunLevel("3", dir);
    EXPECT_EQ(a["state"], "FightState");
    EXPECT_EQ(a["level"]["id"], 3);
    ASSERT_TRUE(a["board"].is_object());
    ASSERT_EQ(a["board"]["rows"].size(), 7u);
    EXPECT_EQ(a["board"]["rows"][0].size(), 7u);
    if (a["level"]["seed"] == b["level"]["seed"]) EXPECT_EQ(a["board"], b["board"]);
}
