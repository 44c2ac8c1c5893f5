// Door-boss levels played through the real game in a window on SDL's offscreen driver: the paths
// are drawn by the input script's autoplay (a fixed seed and clock), the boss counts its turns, warns the
// cells it will strike and strikes them (the statue's hands, the snowman's cones), and dies with
// its door broken; the run report's "enemies" and the "[Enemy]" lines tell the story.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>
#include <nlohmann/json.hpp>
#include <string>

#include "support/RunApp.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

// Placeholder art (tools/artgen): the warning frame's red edge.
constexpr uint32_t kWarning = 0xFF1744;

struct Case {
    int level;
    const char* script;   // the boss's script name
    uint32_t id;          // its monster row
    const char* turns;    // the paths, found by playing the level
    int frames;
    int shotFrame;        // the first screenshot (one every 30 frames after it)
    uint32_t body;        // the boss's colour above the board's middle
    int bodyPixels;       // more of it than anything else there shows
    const char* strikes;  // the log line of its finished attack
};

// The level is played by the autoplay command (it chooses as a player would, by the game's rules);
// seed 2: the levels are won (--seed seeds the generators again at the level start).
std::string Script(const char*) { return "1 autoplay quit\n"; }

TEST(DoorBossEndToEnd, TheBossWarnsStrikesAndBreaksItsDoorWhenBeaten) {
    const Case cases[] = {
        {52, "Boss_LittleBuddha", 601,
         "1 draw 0,1 1,2 1,3 1,4 2,5\n1 fight\n1 wait-draw\n"
         "1 draw 2,5 3,4 4,5 5,5 5,4 5,3 6,4 7,3\n1 fight\n1 wait-draw\n"
         "1 draw 6,4 6,3 6,2 7,3\n1 fight\n",
         3000, 600, 0xD4A017, 1500, "both hands are back"},
        {82, "Boss_SnowMan", 801,
         "1 draw 0,1 1,0 1,1 2,0 2,1 3,1\n1 fight\n1 wait-draw\n"
         "1 draw 3,1 2,0 1,0 2,1 3,2 4,2 5,3 6,2 7,3\n1 fight\n1 wait-draw\n"
         "1 draw 6,2 5,3 4,2 4,1 5,1 6,1\n1 fight\n1 wait-draw\n"
         "1 draw 6,1 6,2 7,3\n1 fight\n1 wait-draw\n"
         "1 draw 6,2 5,3 6,4 7,3\n1 fight\n",
         5000, 900, 0xFAFAFA, 1000, "drops 2 ice cones"},
    };
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        test::TempDir dir;
        const auto input = dir.path() / "input.txt";
        std::ofstream(input) << Script(c.turns);
        const auto report = dir.path() / "report.json";
        std::vector<std::string> args = {"--video-driver", "offscreen", "--fixed-dt", "0.016666667", "--frames", std::to_string(c.frames),
                                         "--data-dir", (dir.path() / "data").string(), "--level", std::to_string(c.level), "--seed", "2",
                                         "--clock", "2026-01-01T10:00:00", "--input", input.string(), "--report", report.string()};
        // A screenshot every 30 frames from the first turns on: one of them shows the warnings.
        std::vector<std::filesystem::path> shots;
        for (int f = c.shotFrame; f < c.frames; f += 30) {
            shots.push_back(dir.path() / ("shot_" + std::to_string(f) + ".png"));
            args.insert(args.end(), {"--screenshot", std::to_string(f) + ":" + shots.back().string()});
        }
        auto run = test::RunApp(args, dir.path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err.find("did not join the path"), std::string::npos) << run.err;

        const auto r = nlohmann::json::parse(test::Slurp(report));
        EXPECT_EQ(r["level"]["result"], "success") << r["level"].dump();
        // The level's elites are in the list too; its one door boss is the one of family "door".
        const nlohmann::json* found = nullptr;
        int doors = 0;
        for (const auto& e : r["enemies"])
            if (e["family"] == "door") {
                found = &e;
                ++doors;
            }
        ASSERT_EQ(doors, 1) << r["enemies"].dump();
        const auto& boss = *found;
        EXPECT_EQ(boss["script"], c.script);
        EXPECT_EQ(boss["family"], "door");
        EXPECT_EQ(boss["cell"], nlohmann::json::array({7, 3}));
        EXPECT_GE(boss["turns"], 3);
        EXPECT_GE(boss["angers"], 1);
        EXPECT_GE(boss["attacks"], 1);
        EXPECT_GE(boss["hits"], 1);
        EXPECT_EQ(boss["dead"], true);
        EXPECT_EQ(boss["doorBroken"], true);
        const std::string who = std::string(c.script) + " " + std::to_string(c.id) + " at (7,3): ";
        for (const std::string act : {"round 0 start: " + who + "calm", "boss: " + who + "angry, warns", "boss: " + who + c.strikes,
                                      "boss: " + who + "door broken"})
            EXPECT_NE((run.out + run.err).find(act), std::string::npos) << act;
        // Enemies whose kind is not built yet are logged and their cells filled; nothing else errs.
        for (const auto& e : r["log"]["errors"]) {
            const std::string text = e.get<std::string>();
            EXPECT_TRUE(text.find("脚本名错误：Elite") != std::string::npos || text.find("InGameSourceUI") != std::string::npos) << text;
        }

        // The 540x960 window (the camera follows the path): the boss in the band above the board,
        // red warning frames on the board.
        int body = 0, warning = 0;
        for (const auto& path : shots) {
            if (!std::filesystem::exists(path)) break;  // the run ended before
            test::Screenshot s(path);
            if (!s.s) continue;
            body = std::max(body, s.InBox(120, 30, 420, 300, c.body, 8));
            warning = std::max(warning, s.InBox(0, 100, 540, 720, kWarning));
        }
        EXPECT_GT(body, c.bodyPixels);
        EXPECT_GT(warning, 100);
    }
}

}  // namespace
