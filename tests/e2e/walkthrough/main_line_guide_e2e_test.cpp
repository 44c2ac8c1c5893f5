// The main-line guides through the real game: a new player is sent into level 1, a player who won
// level 1 and starts again has guide 0 caught up and sees the level-2 guide, and a new player's
// walk through every guide (new_player.txt) ends with all nine finished in order, after which a
// restart shows no guide. The walk's SDK call log is checked here too (tests/e2e/platform).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/platform/NewPlayerSdkCalls.h"
#include "support/RunApp.h"
#include "support/TempDir.h"

namespace {

// The trailing slash is needed because the tests append a script's file name straight to this
// string.
const std::string kWalk = std::string(PB_SOURCE_DIR) + "/tests/e2e/walkthrough/";

// Runs the game headless once and returns its report. `data` names the player: two calls with the
// same `data` and `dir` share one data directory, so the second acts as a restart. `name` only
// names the report file. `extra` goes last on the command line.
nlohmann::json RunGame(test::TempDir& dir, const std::string& data, const std::string& name, std::vector<std::string> extra) {
    const auto report = dir.path() / (name + ".json");
    std::vector<std::string> args = {"--headless", "--data-dir", (dir.path() / data).string(), "--report", report.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    test::AppRun app = test::RunApp(args, dir.path());
    EXPECT_EQ(app.exitCode, 0) << app.err;
    // A failed run gives a null value instead of parsing a report that may not exist; callers stop
    // on it with ASSERT_TRUE(is_object()), since an ASSERT cannot be used in a function returning
    // a value.
    return app.exitCode == 0 ? nlohmann::json::parse(test::Slurp(report)) : nlohmann::json();
}

// Flattens the history entries of one kind, in their order, to strings the tests can compare:
// guide "GuideLineTask" with step 2 becomes "GuideLineTask:2", and a null step leaves the bare
// name.
std::vector<std::string> Entries(const nlohmann::json& r, const char* what) {
    std::vector<std::string> out;
    for (const auto& h : r["guide"]["history"])
        if (h["what"] == what) {
            std::string e = h.value("guide", std::string());
            // The key "step" has to be present, if only as null: operator[] on a const json object
            // does not allow a missing key. A missing "guide" just gives an empty name.
            if (!h["step"].is_null()) e += ":" + std::to_string(h["step"].get<int>());
            out.push_back(e);
        }
    return out;
}

bool Has(const std::vector<std::string>& list, const std::string& e) { return std::find(list.begin(), list.end(), e) != list.end(); }

}  // namespace

TEST(MainLineGuideApp, ANewPlayerIsSentIntoLevelOne) {
    test::TempDir dir;
    // No input script is passed, so nothing is tapped: the game has to reach level 1 by itself
    // within these 300 frames.
    const nlohmann::json r = RunGame(dir, "d1", "r1", {"--frames", "300"});
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["state"], "FightState");
    EXPECT_EQ(r["level"]["id"], 1);
    EXPECT_TRUE(Has(r["screensShown"].get<std::vector<std::string>>(), "MenuUI"));
    // Entering the level does not yet finish guide 0; progress counts finished guides.
    EXPECT_EQ(r["guide"]["progress"], 0);
    EXPECT_EQ(r["guide"]["tutorial"]["script"], "GuideLv1");
    EXPECT_EQ(r["guide"]["tutorial"]["step"], 2);
    EXPECT_TRUE(r["guide"]["tutorial"]["dialogue"].is_null());
    EXPECT_EQ(r["log"]["errors"].size(), 0u) << r["log"]["errors"].dump();
}

TEST(MainLineGuideApp, LevelOneWonThenARestartCatchesUpAndShowsTheLevelTwoGuide) {
    test::TempDir dir;
    const nlohmann::json won = RunGame(dir, "d3", "r5a", {"--seed", "1", "--clock", "2025-01-01T10:00:00", "--input", kWalk + "level1_only.txt"});
    ASSERT_TRUE(won.is_object());
    // Same "d3" as the run above, so this start finds level 1 already won.
    const nlohmann::json r = RunGame(dir, "d3", "r5", {"--frames", "120"});
    ASSERT_TRUE(r.is_object());
    const auto& history = r["guide"]["history"];
    // Has to be an ASSERT: indexing a const array past its end below would be undefined.
    ASSERT_GE(history.size(), 2u);
    EXPECT_EQ(history[0]["what"], "catch-up");
    EXPECT_EQ(history[0]["guide"], "GuideLineLevel1");
    EXPECT_EQ(history[1]["what"], "show");
    EXPECT_EQ(history[1]["guide"], "GuideLineLevel2");
    EXPECT_EQ(history[1]["step"], 0);
    EXPECT_EQ(r["state"], "MenuState");
    EXPECT_EQ(r["guide"]["shown"]["target"], "/UIRoot/BottomCanvas/MenuUI/Content/Level");
    EXPECT_EQ(r["guide"]["shown"]["lit"], true);
}

TEST(MainLineGuideApp, ANewPlayersWalkFinishesEveryGuideInOrderAndARestartShowsNone) {
    test::TempDir dir;
    const nlohmann::json r = RunGame(dir, "d2", "r2", {"--seed", "1", "--clock", "2025-01-01T10:00:00", "--input", kWalk + "new_player.txt"});
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["state"], "MenuState");
    EXPECT_EQ(r["guide"]["progress"], 9);
    EXPECT_EQ(r["guide"]["current"], "End");
    // The bare names also demand a null step in each finish entry, as a step would add ":n" and
    // break the match.
    EXPECT_EQ(Entries(r, "finish"),
              (std::vector<std::string>{"GuideLineLevel1", "GuideLineLevel2", "GuideLineTask", "GuideLineChest", "GuideLineLevel_A_Chest",
                                        "GuideLineSmithy", "GuideLineLevel_A_Smithy", "GuideLineSmithyWeapon", "GuideLineUseWeapon"}));
    std::vector<int> progress;
    for (const auto& h : r["guide"]["history"])
        if (h["what"] == "finish") progress.push_back(h["progress"].get<int>());
    // Each finish reports the count including itself, so the first gives 1 and the ninth 9,
    // without gaps or repeats.
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // With no catch-up entry, all nine finishes came from playing the walk.
    EXPECT_TRUE(Entries(r, "catch-up").empty());
    EXPECT_TRUE(Entries(r, "setback").empty());
    const auto shows = Entries(r, "show");
    // Checks presence only: other steps may be shown too, and their order is not compared here.
    for (const char* e : {"GuideLineLevel1:0", "GuideLineLevel2:2", "GuideLineTask:0", "GuideLineTask:1", "GuideLineTask:2", "GuideLineTask:3",
                          "GuideLineChest:0", "GuideLineChest:1", "GuideLineChest:2", "GuideLineChest:3", "GuideLineSmithyWeapon:3",
                          "GuideLineSmithyWeapon:5", "GuideLineSmithyWeapon:6", "GuideLineSmithyWeapon:9", "GuideLineUseWeapon:2",
                          "GuideLineUseWeapon:3", "GuideLineUseWeapon:4"})
        EXPECT_TRUE(Has(shows, e)) << e;
    EXPECT_EQ(r["log"]["errors"].size(), 0u) << r["log"]["errors"].dump();
    // Read before the restart below starts a new log.
    sdkcalls::ExpectNewPlayerSdkCalls(dir.path() / "d2" / "sdk-calls.jsonl");

    // The 120 frames match the restart test above, where a guide does show up in that time, so an
    // empty list here means something.
    const nlohmann::json again = RunGame(dir, "d2", "r3", {"--frames", "120"});
    ASSERT_TRUE(again.is_object());
    EXPECT_EQ(again["state"], "MenuState");
    EXPECT_EQ(again["guide"]["progress"], 9);
    EXPECT_TRUE(Entries(again, "show").empty());
    EXPECT_FALSE(Has(again["screensShown"].get<std::vector<std::string>>(), "MainLineGuideUI"));
}
