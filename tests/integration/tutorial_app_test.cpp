// The in-level tutorial through the real game: level 1's path-length judge refuses a short path,
// the report's "guide" block, and a level that is not a tutorial level.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/RunApp.h"
#include "support/TempDir.h"

namespace {

nlohmann::json RunLevel(test::TempDir& dir, const std::string& name, const std::string& level, const std::string& input, int frames = 3000) {
    const auto report = dir.path() / (name + ".json");
    std::vector<std::string> args = {"--headless", "--frames", std::to_string(frames), "--data-dir", (dir.path() / name).string(),
                                     "--level", level, "--seed", "1", "--clock", "2025-01-01T10:00:00", "--report", report.string()};
    if (!input.empty()) args.insert(args.end(), {"--input", input});
    test::AppRun app = test::RunApp(args, dir.path());
    EXPECT_EQ(app.exitCode, 0) << app.err;
    return app.exitCode == 0 ? nlohmann::json::parse(test::Slurp(report)) : nlohmann::json();
}

}  // namespace

TEST(TutorialApp, LevelOneRefusesSixGoblinsWithTheJudgesTip) {
    test::TempDir dir;
    const nlohmann::json r = RunLevel(dir, "refuse", "1", std::string(PB_SOURCE_DIR) + "/tests/e2e/walkthrough/level1_refuse.txt");
    ASSERT_TRUE(r.is_object());
    const auto& tutorial = r["guide"]["tutorial"];
    EXPECT_EQ(tutorial["script"], "GuideLv1");
    EXPECT_EQ(tutorial["step"], 5);
    EXPECT_EQ(tutorial["dialogue"], "不够7个妖精，选择更多的妖精吧。");
    EXPECT_EQ(tutorial["mask"], true);
    EXPECT_EQ(tutorial["drawing"], false);  // the mask freezes drawing
    EXPECT_EQ(r["level"]["round"], 1);
    EXPECT_EQ(r["level"]["steps"], 6);
    // Steps 1 to 5 in order, each once.
    std::vector<int> steps;
    for (const auto& h : r["guide"]["history"])
        if (h["what"] == "step" && h["script"] == "GuideLv1") steps.push_back(h["step"].get<int>());
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(TutorialApp, WithoutTheBannerLevelOneWaitsAtItsFirstDialogueAndOtherLevelsHaveNone) {
    test::TempDir dir;
    const nlohmann::json one = RunLevel(dir, "one", "1", "", 300);
    ASSERT_TRUE(one.is_object());
    EXPECT_EQ(one["guide"]["tutorial"]["script"], "GuideLv1");
    EXPECT_EQ(one["guide"]["tutorial"]["step"], 2);
    EXPECT_TRUE(one["guide"]["tutorial"]["dialogue"].is_null());
    const nlohmann::json three = RunLevel(dir, "three", "3", "", 120);
    ASSERT_TRUE(three.is_object());
    EXPECT_TRUE(three["guide"]["tutorial"].is_null());
    EXPECT_TRUE(three["guide"]["history"].empty());
}
