// The plant's door level played with scripted paths in a real window on SDL's offscreen driver:
// the plant grows its vines at the level start and in its turn, the hero's strike makes it angry
// (warning markers over two columns), and the run report and the log tell what the enemies did.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/RunApp.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

using test::Near;

// Placeholder art (tools/artgen): the plant's purple head, the vine segments' green.
constexpr uint32_t kPlant = 0x8E24AA, kSegment = 0x2E7D32;

TEST(PlantLevelEndToEnd, ThePlantGrowsItsVinesAndTurnsAngryAfterTheHerosStrike) {
    test::TempDir dir;
    const auto input = dir.path() / "input.txt";
    // Level 20 at seed 7: the first path runs from the hero at (0,4) up to the door and strikes
    // the plant, cutting one of its vines on the way.
    std::ofstream(input) << "1 banner\n1 wait-draw\n1 draw 0,4 1,5 2,4 2,5 3,5 4,4 5,3 4,2 3,3 2,2 3,2 4,1 4,0 5,0 6,1 6,2 6,3 7,3\n1 fight\n1 wait-draw\n30 quit\n";
    const auto shot = dir.path() / "angry.png", report = dir.path() / "report.json";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto run = test::RunApp({"--video-driver", "offscreen", "--fixed-dt", "0.016666667", "--frames", "5000", "--data-dir",
                             (dir.path() / "data").string(), "--level", "20", "--seed", "7", "--clock", "2026-01-01T10:00:00", "--input",
                             input.string(), "--screenshot", "915:" + shot.string(), "--report", report.string()},
                            dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("did not join"), std::string::npos) << run.err;

    const auto r = nlohmann::json::parse(test::Slurp(report));
    EXPECT_EQ(r["level"]["state"], "Play");
    EXPECT_EQ(r["level"]["round"], 2);
    const nlohmann::json* plant = nullptr;
    const nlohmann::json* vine = nullptr;
    for (const auto& e : r["enemies"]) {
        if (e["script"] == "Boss_Plant") plant = &e;
        if (e["script"] == "Elite_Vine") vine = &e;
    }
    ASSERT_TRUE(plant && vine) << r["enemies"].dump(2);
    EXPECT_EQ((*plant)["family"], "door");
    EXPECT_EQ((*plant)["cell"], nlohmann::json::array({7, 3}));
    EXPECT_EQ((*plant)["turns"], 2);  // the start phase's and round 1's
    EXPECT_GE((*plant)["grown"], 5);
    EXPECT_GE((*plant)["segments"], 4);
    EXPECT_EQ((*plant)["angers"], 1);
    EXPECT_EQ((*plant)["angry"], true);
    EXPECT_LT((*plant)["hp"], 25);
    EXPECT_EQ((*plant)["doorBroken"], false);
    EXPECT_EQ((*vine)["family"], "elite");
    EXPECT_GE((*vine)["grown"], 1);
    int traps = 0;
    for (const auto& row : r["board"]["rows"])
        for (const auto& cell : row) traps += cell["kind"] == "Trap";
    EXPECT_EQ(traps, (*plant)["segments"].get<int>() + (*vine)["segments"].get<int>());
    for (const auto& e : r["log"]["errors"]) {
        const std::string text = e.get<std::string>();
        // The pickup overlay is not part of this build.
        EXPECT_NE(text.find("InGameSourceUI"), std::string::npos) << text;
    }
    const std::string printed = run.out + run.err;
    EXPECT_NE(printed.find("[Enemy] round 0 start: Boss_Plant 701 at (7,3): grows a segment at (6,0)"), std::string::npos) << printed;
    EXPECT_NE(printed.find("[Enemy] round 1 boss: Boss_Plant 701 at (7,3): angry, warns 14 cells"), std::string::npos);

    // The 540x960 window: the plant over the door above the board, segments in the top row.
    test::Screenshot s(shot);
    ASSERT_TRUE(s.s);
    EXPECT_TRUE(Near(s.Rgb(268, 195), kPlant, 24)) << std::hex << s.Rgb(268, 195);
    EXPECT_TRUE(Near(s.Rgb(64, 283), kSegment, 24)) << std::hex << s.Rgb(64, 283);
}

}  // namespace
