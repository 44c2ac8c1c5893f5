// A fight with only the hero on a level after the first asks whether to skip the round; its
// "确定" moves the round on, its "算了" changes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/RunApp.h"
#include "support/TempDir.h"

namespace {

nlohmann::json Play(test::TempDir& dir, const std::string& name, const std::string& script) {
    const auto input = dir.path() / (name + ".input");
    std::ofstream(input) << script;
    const auto report = dir.path() / (name + ".json");
    test::AppRun app = test::RunApp({"--headless", "--frames", "3000", "--data-dir", (dir.path() / name).string(), "--level", "2", "--seed",
                                     "1", "--clock", "2025-01-01T10:00:00", "--input", input.string(), "--report", report.string()},
                                    dir.path());
    EXPECT_EQ(app.exitCode, 0) << app.err;
    return app.exitCode == 0 ? nlohmann::json::parse(test::Slurp(report)) : nlohmann::json{};
}

}  // namespace

TEST(SkipRound, TheBoxsYesSkipsTheHerosTurnAndItsNoKeepsTheDraw) {
    test::TempDir dir;
    const std::string ask = "1 banner\n1 wait-draw\n1 fight\n";
    nlohmann::json yes = Play(dir, "yes", ask + "30 tap-object /UIRoot/TopCanvas/MessageBoxUI/BG/Btn/Yes\n40 wait-draw\n41 quit\n");
    EXPECT_EQ(yes["level"]["round"], 2);
    EXPECT_EQ(yes["level"]["roundState"], "PlayerDraw");
    nlohmann::json no = Play(dir, "no", ask + "30 tap-object /UIRoot/TopCanvas/MessageBoxUI/BG/Btn/No\n60 quit\n");
    EXPECT_EQ(no["level"]["round"], 1);
    EXPECT_EQ(no["level"]["roundState"], "PlayerDraw");
}
