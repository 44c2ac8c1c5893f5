// The level result screens in the developer scene "screens", in a real window on SDL's offscreen
// driver: Win, Lose and End tapped by path, a screenshot of each screen checked by pixels, their
// home and close buttons tapped by path, and the run report's "settlement". Window 540 x 960: a
// canvas point (x, y) of the 1080 x 1920 design is the window pixel (270 + x / 2, 480 - y / 2).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "e2e/screens/SceneRunFixture.h"
#include "support/RunApp.h"
#include "support/Screenshot.h"

namespace {

constexpr const char* kScene = "/UIRoot/BottomCanvas/ScreensScene/";
constexpr const char* kSettlement = "/UIRoot/MiddleCanvas/SettlementUI/Content/";
constexpr uint32_t kTitleGold = 0xFFD54F, kStarGold = 0xFFCA28, kLoseRed = 0xEF5350, kGreenButton = 0x3FAE5A, kBlueButton = 0x3A7BD5,
                   kStone = 0x9E9E9E, kCloseRed = 0xC0392B;

class ResultScreensEndToEnd : public test::SceneRunFixture {};

TEST_F(ResultScreensEndToEnd, AWinShowsItsStarAwardsAndButtonsInTheReport) {
    RunScene("screens", 240, std::string("20 tap-object ") + kScene + "Win\n", {});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("input script: no object at"), std::string::npos) << run.err;
    const auto report = nlohmann::json::parse(test::Slurp(dir.path() / "report.json"));
    const auto& s = report["settlement"];
    ASSERT_TRUE(s.is_object()) << report.dump();
    EXPECT_EQ(s["success"], true);
    EXPECT_EQ(s["stars"][0], "lit");
    ASSERT_EQ(s["awards"].size(), 3u);
    EXPECT_EQ(s["awards"][0]["num"], "3");
    EXPECT_EQ(s["awards"][1]["num"], "2");
    EXPECT_EQ(s["awards"][2]["num"], "1");
    EXPECT_EQ(s["tip"], false);
    const auto& buttons = s["buttons"];
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "Next"), buttons.end());
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "Reward"), buttons.end()) << "the stand-in SDK offers the double reward";
}

TEST_F(ResultScreensEndToEnd, EachResultScreenOpensInItsPlaceAndLeavesByItsButton) {
    const std::string s = kScene, r = kSettlement;
    std::ostringstream script;
    script << "20 tap-object " << s << "Win\n"
           << "240 tap-object " << r << "Success/BtnSuccess/BtnSuccess/HomeSuccess\n"
           << "280 tap-object " << s << "Lose\n"
           << "330 tap-object " << r << "Failed/Btn/HomeFail\n"
           << "370 tap-object " << s << "End\n"
           << "430 tap-object /UIRoot/BottomCanvas/GameEndUI/Bg/Close\n";
    RunScene("screens", 480, script.str(), {{230, "win"}, {320, "lose"}, {420, "end"}, {475, "after"}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("input script: no object at"), std::string::npos) << run.err;
    const auto report = nlohmann::json::parse(test::Slurp(dir.path() / "report.json"));
    EXPECT_TRUE(report["settlement"].is_null()) << "closed by its home button";
    const auto& shown = report["screensShown"];
    EXPECT_NE(std::find(shown.begin(), shown.end(), "SettlementUI"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "GameEndUI"), shown.end());
    const auto& screens = report["screens"];
    EXPECT_EQ(std::find(screens.begin(), screens.end(), "GameEndUI"), screens.end()) << "its close acts as quit";
    EXPECT_EQ(report["state"], "MenuState");

    // Win: the gold title, the lit main star at the left of the star row, the stone row first,
    // the green "next" between retry and home.
    test::Screenshot win = Shot("win");
    ASSERT_TRUE(win.s);
    EXPECT_GT(win.Around(270, 185, 30, kTitleGold, 40), 100);
    EXPECT_GT(win.Around(155, 255, 20, kStarGold, 40), 150);
    EXPECT_GT(win.Around(165, 396, 18, kStone, 30), 150);
    EXPECT_GT(win.Around(270, 590, 20, kGreenButton), 800);
    EXPECT_GT(win.Around(115, 590, 20, kBlueButton), 800);
    // Lose: the red title, retry at the left and home at the right; the video revive between them.
    test::Screenshot lose = Shot("lose");
    ASSERT_TRUE(lose.s);
    EXPECT_GT(lose.Around(270, 330, 30, kLoseRed, 40), 100);
    EXPECT_GT(lose.Around(115, 560, 20, kBlueButton), 800);
    EXPECT_GT(lose.Around(425, 560, 20, kBlueButton), 800);
    EXPECT_GT(lose.Around(270, 560, 20, kGreenButton), 800);
    // End: the gold title, the green quit button, the red close mark at the panel's corner.
    test::Screenshot end = Shot("end");
    ASSERT_TRUE(end.s);
    EXPECT_GT(end.Around(270, 270, 30, kTitleGold, 40), 100);
    EXPECT_GT(end.Around(270, 625, 20, kGreenButton), 800);
    EXPECT_GT(end.Around(469, 250, 8, kCloseRed, 30), 100);
    // Afterwards the scene's buttons are uncovered.
    test::Screenshot after = Shot("after");
    ASSERT_TRUE(after.s);
    EXPECT_GT(after.Around(422, 352, 8, kBlueButton, 12), 150) << "the Win button";
}

}  // namespace
