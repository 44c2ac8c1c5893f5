// The game on SDL's offscreen driver from a plain start: the main menu at frame 1, a tap on its
// level button opens the map with the current level's card, and the card's play button starts
// level 1. Screenshots of the menu and the map are checked for their main colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/GuideSave.h"
#include "support/RunApp.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

bool Near(SDL_Color c, uint32_t rgb, int tolerance = 24) {
    return std::abs(c.r - static_cast<int>((rgb >> 16) & 0xFF)) <= tolerance && std::abs(c.g - static_cast<int>((rgb >> 8) & 0xFF)) <= tolerance &&
           std::abs(c.b - static_cast<int>(rgb & 0xFF)) <= tolerance;
}

int InBox(const test::Screenshot& s, int x0, int y0, int x1, int y1, uint32_t rgb) {
    return s.Count(x0, y0, x1, y1, [&](SDL_Color c) { return Near(c, rgb); });
}

constexpr uint32_t kMenuBg = 0x35506B, kGreenButton = 0x3FAE5A, kBlueButton = 0x3A7BD5, kForest = 0x3F7A4C, kPointOrange = 0xFFB300;
constexpr const char* kMenu = "/UIRoot/BottomCanvas/MenuUI/";
constexpr const char* kMap = "/UIRoot/BottomCanvas/LevelUI/";

struct GameRun {
    test::AppRun app;
    nlohmann::json report;
};

GameRun Play(const test::TempDir& dir, const std::string& script, int frames, const std::vector<std::string>& extra = {}) {
    std::ofstream(dir.path() / "input.txt") << script;
    test::WriteGuideProgressSave(dir.path() / "data");  // a returning player: the menu, not level 1
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::string> args = {"--video-driver", "offscreen", "--fixed-dt", "0.016666667", "--frames", std::to_string(frames),
                                     "--data-dir", (dir.path() / "data").string(), "--input", (dir.path() / "input.txt").string(),
                                     "--report", (dir.path() / "report.json").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    GameRun r{test::RunApp(args, dir.path()), {}};
    if (r.app.exitCode == 0) r.report = nlohmann::json::parse(test::Slurp(dir.path() / "report.json"));
    return r;
}

TEST(MenuMapEndToEnd, MenuAtFrameOneThenTheMapWithItsCardThenLevelOne) {
    test::TempDir dir;
    const auto menuShot = dir.path() / "menu.png", mapShot = dir.path() / "map.png";
    const GameRun run = Play(dir,
                         std::string("20 tap-object ") + kMenu + "Content/Level\n" + "80 tap-object " + kMap +
                             "Content/Level/ChooseLevelItem_Last/BtnPlay\n",
                         150, {"--screenshot", "1:" + menuShot.string(), "--screenshot", "70:" + mapShot.string()});
    ASSERT_EQ(run.app.exitCode, 0) << run.app.err;
    EXPECT_EQ(run.app.err.find("input script: no object at"), std::string::npos) << run.app.err;
    EXPECT_EQ(run.report["state"], "FightState");
    EXPECT_EQ(run.report["level"]["id"], 1);
    EXPECT_EQ(run.report["screensShown"], nlohmann::json::array({"MenuUI", "HeadUI", "LevelUI", "GameUI", "InGameSourceUI"}));
    EXPECT_FALSE(run.report.contains("levelMap")) << "the map is closed";

    // 540 x 960 window, half the reference: the menu's background, the green level button in the
    // middle, the blue bottom bar; the top left corner is free.
    test::Screenshot menu(menuShot), map(mapShot);
    ASSERT_TRUE(menu.s && map.s);
    EXPECT_GT(InBox(menu, 0, 0, 200, 200, kMenuBg), 30000) << "the top left is left to the hearts bar (its head and hearts cover a little of it)";
    EXPECT_GT(InBox(menu, 200, 480, 340, 560, kGreenButton), 8000);
    EXPECT_GT(InBox(menu, 40, 840, 500, 920, kBlueButton), 10000);
    // The map: the first chapter's ground, level 1's orange point near the bottom and the card's
    // green play button above it.
    EXPECT_GT(InBox(map, 0, 0, 540, 400, kForest), 10000);
    EXPECT_GT(InBox(map, 240, 720, 300, 780, kPointOrange), 800);
    EXPECT_GT(InBox(map, 200, 675, 340, 715, kGreenButton), 2000);
}

TEST(MenuMapEndToEnd, TheMapReportsItsChapterPointsHeadAndCard) {
    test::TempDir dir;
    const GameRun first = Play(dir, std::string("20 tap-object ") + kMenu + "Content/Level\n", 90);
    ASSERT_EQ(first.app.exitCode, 0) << first.app.err;
    const auto& m = first.report["levelMap"];
    EXPECT_EQ(first.report["screens"], nlohmann::json::array({"HeadUI", "LevelUI"}));
    EXPECT_EQ(m["chapter"], 1);
    EXPECT_EQ(m["chapters"], nlohmann::json::parse(R"([{"id":3,"unlocked":false},{"id":2,"unlocked":false},{"id":1,"unlocked":true}])"));
    ASSERT_EQ(m["points"].size(), 30u);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(m["points"][i]["level"], i + 1);
        EXPECT_EQ(m["points"][i]["unlocked"], i == 0) << i + 1;
    }
    EXPECT_EQ(m["head"], 1);
    EXPECT_EQ(m["card"], 1);

    // A player at level 31 with chapter 1 passed: chapter 2, its points, its card.
    test::TempDir later;
    std::filesystem::create_directories(later.path() / "data");
    nlohmann::json settings = {{"Normal_CurLevelID", {{"type", "int"}, {"value", 31}}}};
    for (int level = 1; level <= 30; ++level) settings["Normal_GoalCompleteSign_" + std::to_string(level)] = {{"type", "int"}, {"value", 1}};
    settings["Normal_GoalCompleteSign_31"] = {{"type", "int"}, {"value", 0}};
    std::ofstream(later.path() / "data" / "settings.json") << settings.dump();
    const GameRun second = Play(later, std::string("20 tap-object ") + kMenu + "Content/Level\n", 90);
    ASSERT_EQ(second.app.exitCode, 0) << second.app.err;
    const auto& m2 = second.report["levelMap"];
    EXPECT_EQ(m2["chapter"], 2);
    EXPECT_EQ(m2["points"][0]["level"], 31);
    EXPECT_EQ(m2["points"][29]["level"], 60);
    EXPECT_EQ(m2["card"], 31);
    EXPECT_EQ(m2["head"], 31);
}

}  // namespace
