// A level's turns through the real game: the banner, the player's turn, the fight, the report's
// level fields, repeatable runs and the new flags' faults.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/RunApp.h"
#include "support/TempDir.h"

using test::RunApp;

namespace {

// These tests play level 1 of the real game from a written input script and judge the run by its
// exit code, its JSON report and its error output. Play fixes the level, seed and clock, then
// parses the report only after exit code 0, so a test asserts the exit code before it reads any
// field. The run's name picks its script, report and data directory, so two runs sharing a TempDir
// need different names.
struct LevelRun {
    test::AppRun app;
    nlohmann::json report;
    std::string reportText;
};

LevelRun Play(test::TempDir& dir, const std::string& name, const std::string& script, std::vector<std::string> extra = {}) {
    const auto input = dir.path() / (name + ".input");
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the game starts.
    std::ofstream(input) << script;
    const auto report = dir.path() / (name + ".json");
    std::vector<std::string> args = {"--headless", "--frames", "3000", "--data-dir", (dir.path() / name).string(), "--level", "1",
                                     "--seed", "1", "--clock", "2025-01-01T10:00:00", "--input", input.string(), "--report", report.string()};
    // Extra arguments go last, so a flag can appear twice: "--frames 3000" from above, then
    // "--frames 200".
    args.insert(args.end(), extra.begin(), extra.end());
    LevelRun run;
    run.app = RunApp(args, dir.path());
    if (run.app.exitCode == 0) {
        run.reportText = test::Slurp(report);
        run.report = nlohmann::json::parse(run.reportText);
    }
    return run;
}

// Matches any part of a warning. The report must hold log.warnings, because a const json may not
// be indexed by a missing key.
bool Warned(const nlohmann::json& report, const std::string& part) {
    for (const auto& w : report["log"]["warnings"])
        if (w.get<std::string>().find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(TurnFlow, TheBannerStartsThePlayersFirstTurn) {
    test::TempDir dir;
    LevelRun run = Play(dir, "first", "1 banner\n1 wait-draw\n1 quit\n");
    ASSERT_EQ(run.app.exitCode, 0) << run.app.err;
    const auto& level = run.report["level"];
    EXPECT_EQ(level["state"], "Play");
    EXPECT_EQ(level["roundState"], "PlayerDraw");
    EXPECT_EQ(level["round"], 1);
    EXPECT_EQ(level["hearts"], 3);
    EXPECT_EQ(level["result"], "running");
    // This is not the 1 passed as --seed.
    EXPECT_EQ(level["seed"], 100001);  // the clock's hour 10, level 1
    EXPECT_EQ(level["stored"]["currentLevel"], 1);
    EXPECT_EQ(level["stored"]["nextUnlocked"], false);
    EXPECT_FALSE(Warned(run.report, "never ran"));
}

// Quit stands behind the second wait-draw, so the report shows the draw that follows the fight.
// The path has eight cells: the hero's and the seven greens.
TEST(TurnFlow, AFightWithAPathEndsTheRoundAndTheNextDrawIsRoundTwo) {
    test::TempDir dir;
    // Level 1's tutorial: two dialogues dismissed on its mask, then its judge wants the seven greens
    // joined to the hero at 0,3.
    LevelRun run = Play(dir, "round",
                        "1 banner\n1 wait-draw\n5 tap-object /UIRoot/TopCanvas/GuideUI/Mask\n11 tap-object /UIRoot/TopCanvas/GuideUI/Mask\n"
                        "17 draw 0,3 1,2 1,3 1,4 2,3 2,2 3,3 4,3\n17 fight\n17 wait-draw\n17 quit\n");
    ASSERT_EQ(run.app.exitCode, 0) << run.app.err;
    EXPECT_EQ(run.report["level"]["round"], 2);
    EXPECT_EQ(run.report["level"]["roundState"], "PlayerDraw");
    // A fight with only the hero on level 1: the box, nothing else.
    LevelRun alone = Play(dir, "alone", "1 banner\n1 wait-draw\n1 fight\n30 quit\n");
    ASSERT_EQ(alone.app.exitCode, 0) << alone.app.err;
    EXPECT_EQ(alone.report["level"]["round"], 1);
    // An unchanged round could also mean the fight line never ran; the warning shows that it did.
    EXPECT_TRUE(Warned(alone.report, "您还没有选择小怪，无法进行攻击"));
}

// Each run has its own data directory, so b never loads a's saves. Comparing raw text also catches
// changes in key order or number format that parsed JSON would hide.
TEST(TurnFlow, TwoFreshRunsGiveTheSameReport) {
    test::TempDir dir;
    const std::string script = "1 banner\n1 wait-draw\n1 draw 1,3 1,4\n1 fight\n1 wait-draw\n40 quit\n";
    LevelRun a = Play(dir, "a", script);
    LevelRun b = Play(dir, "b", script);
    ASSERT_EQ(a.app.exitCode, 0) << a.app.err;
    ASSERT_EQ(b.app.exitCode, 0) << b.app.err;
    EXPECT_EQ(a.reportText, b.reportText);
}

TEST(TurnFlow, AWaitThatNeverEndsHoldsTheLinesAfterIt) {
    test::TempDir dir;
    LevelRun run = Play(dir, "wait", "1 wait-result\n2 back\n", {"--frames", "200"});
    ASSERT_EQ(run.app.exitCode, 0) << run.app.err;
    EXPECT_TRUE(Warned(run.report, "input script: line 1 (wait-result) never ran"));
    EXPECT_TRUE(Warned(run.report, "input script: line 2 (event) never ran"));
}

TEST(TurnFlow, BadSeedsAndClocksStopTheRunNamingTheFlag) {
    test::TempDir dir;
    // Each pair is a flag and its bad value. 4294967296 is 2^32, one past the largest unsigned
    // 32-bit number.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--seed", "-1"}, {"--seed", "4294967296"}, {"--seed", "x"}, {"--clock", "2025-02-30T10:00:00"},
             {"--clock", "2025-01-01 10:00:00"}, {"--clock", "2025-01-01T24:00:00"}}) {
        std::vector<std::string> full = {"--headless", "--frames", "2"};
        full.insert(full.end(), args.begin(), args.end());
        test::AppRun app = RunApp(full, dir.path());
        EXPECT_EQ(app.exitCode, 2) << args[1];
        EXPECT_NE(app.err.find(args[0]), std::string::npos) << app.err;
    }
}
