// The in-level tutorial through the real game: level 1's path-length judge refuses a short path,
// the report's "guide" block, and a level that is not a tutorial level.
#include <gtest/gtest.h>

#include <fstream>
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

namespace {
std::vector<int> Steps(const nlohmann::json& report, const std::string& script) {
    std::vector<int> steps;
    for (const auto& h : report["guide"]["history"])
        if (h["what"] == "step" && h["script"] == script) steps.push_back(h["step"].get<int>());
    return steps;
}
}  // namespace

// The walkthrough wins level 1 through all 26 steps: every dialogue and focus of the script in
// order, the judges met by the paths it draws, the gem where step 12 points.
TEST(TutorialApp, LevelOneIsWonThroughEveryStepOfItsTutorial) {
    test::TempDir dir;
    const nlohmann::json r = RunLevel(dir, "only", "1", std::string(PB_SOURCE_DIR) + "/tests/e2e/walkthrough/level1_only.txt", 6000);
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["level"]["result"], "success");
    EXPECT_EQ(r["guide"]["tutorial"]["step"], 26);
    std::vector<int> all(26);
    for (int i = 0; i < 26; ++i) all[static_cast<size_t>(i)] = i + 1;
    EXPECT_EQ(Steps(r, "GuideLv1"), all);
    for (const auto& w : r["log"]["warnings"])  // every drawn cell joined, every line ran
        if (w.get<std::string>().find("input script") != std::string::npos) ADD_FAILURE() << w;
    for (const auto& e : r["log"]["errors"])
        if (e.get<std::string>().find("InGameSourceUI") == std::string::npos) ADD_FAILURE() << e;
}

TEST(TutorialApp, LevelTwosTutorialEndsAfterItsFourthStep) {
    test::TempDir dir;
    const auto input = dir.path() / "two.txt";
    std::ofstream(input) << "1 banner\n1 wait-draw\n5 tap-object /UIRoot/TopCanvas/GuideUI/Mask\n11 tap-object /UIRoot/TopCanvas/GuideUI/Mask\n"
                            "17 tap-object /UIRoot/TopCanvas/GuideUI/Mask\n23 tap-object /UIRoot/TopCanvas/GuideUI/Mask\n40 quit\n";
    const nlohmann::json r = RunLevel(dir, "two", "2", input.string());
    ASSERT_TRUE(r.is_object());
    EXPECT_TRUE(r["guide"]["tutorial"].is_null());  // no script runs any more
    EXPECT_EQ(Steps(r, "GuideLv2"), (std::vector<int>{1, 2, 3, 4}));
    ASSERT_FALSE(r["guide"]["history"].empty());
    EXPECT_EQ(r["guide"]["history"].back()["what"], "complete");
    // Step 3 drew the hero and (2,2).
    EXPECT_EQ(r["level"]["steps"], 1);
}
