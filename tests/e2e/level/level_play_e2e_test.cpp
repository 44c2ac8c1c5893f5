// Whole levels through the real game binary, headless at a fixed step with --seed and --clock:
// level 1 won by its stored script (progress, unlock and haul saved), level 4 lost by skipping
// every round, repeatable reports from fresh data directories, and the script's autoplay winning
// the levels that have no enemies.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/FileSystem.h"
#include "framework/storage/FileUtils.h"
#include "progress/PlayerData.h"
#include "progress/PlayerDataRecords.h"
#include "support/RunApp.h"
#include "support/TempDir.h"

namespace {

constexpr int kFrameCap = 40000;

struct LevelRun {
    test::AppRun app;
    nlohmann::json report;
    std::string reportText;
    std::filesystem::path data;
};

// One run of level `level` in the fresh data directory `name` under `dir`.
LevelRun Play(test::TempDir& dir, const std::string& name, int level, const std::filesystem::path& input) {
    LevelRun run;
    run.data = dir.path() / name;
    const auto report = dir.path() / (name + ".json");
    run.app = test::RunApp({"--headless", "--frames", std::to_string(kFrameCap), "--data-dir", run.data.string(), "--level",
                            std::to_string(level), "--seed", "1", "--clock", "2025-01-01T10:00:00", "--input", input.string(),
                            "--report", report.string()},
                           dir.path());
    if (run.app.exitCode == 0) {
        run.reportText = test::Slurp(report);
        run.report = nlohmann::json::parse(run.reportText);
    }
    return run;
}

LevelRun PlayScript(test::TempDir& dir, const std::string& name, int level, const std::string& script) {
    const auto input = dir.path() / (name + ".input");
    std::ofstream(input) << script;
    return Play(dir, name, level, input);
}

std::filesystem::path Data(const char* file) { return std::filesystem::path(PB_SOURCE_DIR) / "tests/e2e/data" / file; }

// The materials a run's data directory holds, read the way the game reads them.
std::optional<PlayerDataSource> SavedMaterials(const std::filesystem::path& data) {
    const auto saved = engine::Paths::PersistentDataPath();
    engine::Paths::SetPersistentDataPath(data);
    std::optional<PlayerDataSource> record = FileUtils::LoadFile<PlayerDataSource>(PlayerData::SourceName);
    engine::Paths::SetPersistentDataPath(saved);
    return record;
}

int Count(const PlayerDataSource& record, uint32_t id) {
    const int32_t* n = record.SourceNumData.TryGetValue(id);
    return n ? *n : 0;
}

std::vector<std::string> Matching(const nlohmann::json& lines, const std::string& part) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.get<std::string>().find(part) != std::string::npos) out.push_back(l.get<std::string>());
    return out;
}

const char* kFirstDraw = "1 banner\n1 wait-draw\n1 quit\n";

TEST(LevelPlay, TheStoredScriptWinsLevelOneAndItsProgressAndHaulAreSaved) {
    test::TempDir dir;
    LevelRun start = PlayScript(dir, "start", 1, kFirstDraw);
    ASSERT_EQ(start.app.exitCode, 0) << start.app.err;
    LevelRun win = Play(dir, "win", 1, Data("level1_win.input"));
    ASSERT_EQ(win.app.exitCode, 0) << win.app.err;
    const nlohmann::json& level = win.report["level"];
    EXPECT_LT(win.report["frames"].get<int>(), kFrameCap) << "the script quit before the cap";
    EXPECT_EQ(level["state"], "Success");
    EXPECT_EQ(level["result"], "success");
    EXPECT_GE(level["goal"]["count"].get<int>(), level["goal"]["needed"].get<int>());
    EXPECT_EQ(level["flags"].get<int>() % 2, 1) << "the door flag";
    EXPECT_EQ(level["stored"]["currentLevel"], 2);
    EXPECT_EQ(level["stored"]["levelFlags"].get<int>() % 2, 1);
    EXPECT_EQ(level["stored"]["nextUnlocked"], true);
    EXPECT_EQ(level["hearts"], 3);
    // Every line drew as written and ran; the errors are those of the start alone.
    EXPECT_TRUE(Matching(win.report["log"]["warnings"], "input script").empty()) << win.report["log"].dump(1);
    EXPECT_EQ(win.report["log"]["errors"], start.report["log"]["errors"]);

    // The haul went into the saved materials on top of what the player had at the start.
    ASSERT_FALSE(level["haul"].empty());
    std::optional<PlayerDataSource> before = SavedMaterials(start.data), after = SavedMaterials(win.data);
    ASSERT_TRUE(before && after);
    for (const auto& entry : level["haul"]) {
        const auto id = entry["id"].get<uint32_t>();
        EXPECT_EQ(Count(*after, id), Count(*before, id) + entry["num"].get<int>()) << "material " << id;
    }
}

TEST(LevelPlay, SkippingEveryRoundOfLevelFourLosesItAndKeepsNothing) {
    test::TempDir dir;
    LevelRun start = PlayScript(dir, "start", 4, kFirstDraw);
    ASSERT_EQ(start.app.exitCode, 0) << start.app.err;
    LevelRun lost = Play(dir, "lost", 4, Data("level4_lose.input"));
    ASSERT_EQ(lost.app.exitCode, 0) << lost.app.err;
    const nlohmann::json& level = lost.report["level"];
    EXPECT_LT(lost.report["frames"].get<int>(), kFrameCap);
    EXPECT_EQ(level["state"], "Failed");
    EXPECT_EQ(level["result"], "failed");
    EXPECT_EQ(level["hearts"], 0);
    EXPECT_EQ(level["goal"]["complete"], false);
    EXPECT_EQ(level["flags"], 0);
    EXPECT_EQ(level["stored"]["currentLevel"], 4) << "the stored level stays";
    EXPECT_EQ(level["stored"]["levelFlags"], 0);
    EXPECT_EQ(level["stored"]["nextUnlocked"], false);
    EXPECT_TRUE(Matching(lost.report["log"]["warnings"], "input script").empty()) << lost.report["log"].dump(1);
    EXPECT_EQ(lost.report["log"]["errors"], start.report["log"]["errors"]);
    std::optional<PlayerDataSource> before = SavedMaterials(start.data), after = SavedMaterials(lost.data);
    ASSERT_TRUE(before && after);
    EXPECT_EQ(after->SourceNumData, before->SourceNumData) << "a loss adds nothing";
}

TEST(LevelPlay, TwoFreshDataDirectoriesGiveByteIdenticalReports) {
    test::TempDir dir;
    LevelRun a = Play(dir, "a", 1, Data("level1_win.input"));
    LevelRun b = Play(dir, "b", 1, Data("level1_win.input"));
    ASSERT_EQ(a.app.exitCode, 0) << a.app.err;
    ASSERT_EQ(b.app.exitCode, 0) << b.app.err;
    ASSERT_FALSE(a.reportText.empty());
    EXPECT_TRUE(a.reportText == b.reportText) << "the reports differ";
}

TEST(LevelPlay, AutoplayWinsTheLevelsWithoutEnemiesAndQuitsAfterTheResult) {
    test::TempDir dir;
    std::map<int, int> frames, rounds;
    // Levels 1 and 2 open with their tutorial, whose dialogues wait for taps autoplay does not make.
    for (int level : {3, 6, 9}) {
        const std::string name = "auto" + std::to_string(level);
        LevelRun run = PlayScript(dir, name, level, "1 autoplay quit\n");
        ASSERT_EQ(run.app.exitCode, 0) << run.app.err;
        const nlohmann::json& l = run.report["level"];
        frames[level] = run.report["frames"].get<int>();
        rounds[level] = run.report["level"]["round"].get<int>();
        EXPECT_LT(frames[level], kFrameCap) << level;
        EXPECT_EQ(l["state"], "Success") << level;
        EXPECT_EQ(l["stored"]["currentLevel"], level + 1) << level;
        EXPECT_EQ(l["stored"]["nextUnlocked"], true) << level;
        EXPECT_TRUE(Matching(run.report["log"]["warnings"], "autoplay").empty()) << run.report["log"].dump(1);
        EXPECT_TRUE(Matching(run.report["log"]["warnings"], "input script").empty()) << run.report["log"].dump(1);
    }
    // Without "quit" the lines after it run once the level has its result: the same game, and the
    // quit 120 frames earlier.
    LevelRun then = PlayScript(dir, "then", 3, "1 autoplay\n1 wait-result\n1 quit\n");
    ASSERT_EQ(then.app.exitCode, 0) << then.app.err;
    EXPECT_EQ(then.report["level"]["state"], "Success");
    EXPECT_EQ(then.report["level"]["round"], rounds[3]);
    EXPECT_EQ(frames[3] - then.report["frames"].get<int>(), 120);
    EXPECT_TRUE(Matching(then.report["log"]["warnings"], "never ran").empty());
}

}  // namespace
