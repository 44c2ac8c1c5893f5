// The fight button with only the hero on the path, through the game: the skip box's "确定" skips
// the hero's turn into the next round, "算了" leaves the turn as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/RunApp.h"
#include "support/TempDir.h"

namespace {

// `button` is both the stem of the file names and the last part of the tapped object's path, so
// the two answers share a TempDir without sharing a script, data directory or report.
nlohmann::json RunWithAnswer(test::TempDir& dir, const std::string& button) {
    const auto input = dir.path() / (button + ".input");
    std::ofstream(input) << "1 banner\n1 wait-draw\n1 fight\n"
                         << "40 tap-object /UIRoot/TopCanvas/MessageBoxUI/BG/Btn/" << button << "\n"
                         << "60 wait-draw\n61 quit\n";
    const auto report = dir.path() / (button + ".json");
    auto run = test::RunApp({"--headless", "--frames", "3000", "--data-dir", (dir.path() / button).string(), "--level", "3", "--input",
                             input.string(), "--report", report.string()},
                            dir.path());
    // EXPECT and not ASSERT, since gtest's fatal checks need a function that returns void.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(test::Slurp(report));
}

bool Warned(const nlohmann::json& report, const std::string& part) {
    for (const auto& w : report["log"]["warnings"])
        if (w.get<std::string>().find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(FightBox, ConfirmingTheSkipBoxMovesToTheNextRoundAndDecliningKeepsTheTurn) {
    test::TempDir dir;
    const nlohmann::json yes = RunWithAnswer(dir, "Yes");
    // The box's text is looked up among the report's warnings, which shows that the box came up
    // before it was answered.
    EXPECT_TRUE(Warned(yes, "确定要跳过本回合吗？"));
    EXPECT_FALSE(Warned(yes, "no object at"));
    EXPECT_EQ(yes["level"]["round"], 2);
    EXPECT_EQ(yes["level"]["roundState"], "PlayerDraw");
    EXPECT_EQ(yes["level"]["steps"], 0);

    const nlohmann::json no = RunWithAnswer(dir, "No");
    // Round 1 alone would also fit a tap that hit nothing and left the box open, so the missing
    // "no object at" warning is what ties the result to the button.
    EXPECT_FALSE(Warned(no, "no object at"));
    EXPECT_EQ(no["level"]["round"], 1);
    EXPECT_EQ(no["level"]["roundState"], "PlayerDraw");
}
