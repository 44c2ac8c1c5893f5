// A level with a walking elite played from the command line in a real window on SDL's offscreen
// driver: two scripted rounds of drawing and fighting; the elite acts in the start phase and in
// each enemy phase (the "[Enemy]" lines and the report's "enemies"), and stands where it walked to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunApp.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

// The berserker's placeholder body (tools/artgen "elite_berserker").
constexpr uint32_t kBerserker = 0xC0603A;

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(EliteLevelEndToEnd, TheWalkerStepsEveryEnemyPhaseAndIsDrawnWhereItStands) {
    test::TempDir dir;
    const auto input = dir.path() / "input.txt";
    // Level 7, seed 7 at 10 o'clock: the berserker (202) starts at (5,5); the paths are legal for
    // the board this seed deals.
    std::ofstream(input) << "1 banner\n1 wait-draw\n"
                            "1 draw 0,2 1,3 0,4 1,4 1,5 1,6\n1 fight\n1 wait-draw\n"
                            "1 draw 1,6 0,6 1,5 0,4 0,3 1,2 2,1\n1 fight\n1 wait-draw\n"
                            "90 quit\n";
    const auto shot = dir.path() / "walked.png";
    const auto report = dir.path() / "report.json";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto run = test::RunApp({"--video-driver", "offscreen", "--fixed-dt", "0.016666667", "--frames", "6000", "--data-dir",
                             (dir.path() / "data").string(), "--level", "7", "--seed", "7", "--clock", "2026-01-01T10:00:00",
                             "--input", input.string(), "--screenshot", "700:" + shot.string(), "--report", report.string()},
                            dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string all = run.out + run.err;
    EXPECT_EQ(all.find("did not join"), std::string::npos) << all;

    // The start phase's step, then each boss phase: anger at the round's start, one step.
    EXPECT_EQ(Count(all, "[Enemy] round 0 start: Elite_1 202 at (5,5): swaps with a goblin at (3,5)"), 1) << all;
    EXPECT_EQ(Count(all, "[Enemy] round 1 boss: Elite_1 202 at (3,5): turns angry"), 1) << all;
    EXPECT_EQ(Count(all, "[Enemy] round 1 boss: Elite_1 202 at (3,5): swaps with a goblin at (2,6)"), 1) << all;
    EXPECT_EQ(Count(all, "[Enemy] round 2 boss: Elite_1 202 at (2,6): swaps with a goblin at (2,4)"), 1) << all;
    EXPECT_EQ(Count(all, "[Enemy] round 2 boss:"), 1) << all;  // one act per turn

    const auto r = nlohmann::json::parse(test::Slurp(report));
    ASSERT_EQ(r["enemies"].size(), 1u) << r.dump(2);
    const auto& e = r["enemies"][0];
    EXPECT_EQ(e["script"], "Elite_1");
    EXPECT_EQ(e["family"], "elite");
    EXPECT_EQ(e["cell"], nlohmann::json::array({2, 4}));
    EXPECT_EQ(e["turns"], 3);
    EXPECT_EQ(e["moves"], 3);
    EXPECT_EQ(e["angers"], 1);
    EXPECT_EQ(e["angry"], true);
    EXPECT_EQ(e["dead"], false);
    EXPECT_EQ(r["board"]["rows"][2][4]["kind"], "Boss");
    for (const auto& line : r["log"]["errors"]) {
        const std::string text = line.get<std::string>();
        EXPECT_TRUE(text.find("InGameSourceUI") != std::string::npos) << text;  // that screen is not built yet
    }

    // The 540x960 window: cell (2,4) is drawn near (333, 545); the berserker stands there and no
    // longer at (5,5).
    test::Screenshot s(shot);
    ASSERT_TRUE(s.s);
    EXPECT_GT(s.Around(333, 545, 22, kBerserker), 80);
    EXPECT_LT(s.Around(398, 348, 22, kBerserker), 10);
}

}  // namespace
