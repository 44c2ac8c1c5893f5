// Killed while saving: on one data directory the game plays level after level and is killed with
// SIGKILL at a random moment 0.05 to 2 s after its start, KILL_ROUNDS times (12 when unset; CI
// runs 40). Every fourth round runs to its end instead, so that the levels move on and the kills
// fall on the saves of new levels too. After every round the four save files and the settings
// file read back through the game's own readers, nothing was moved aside as unreadable, the
// progress (passed levels, current level, guide progress) never went back, and every level a run
// reported as won is still passed.
//
// Two players: a returning one whose level is played by the script's autoplay, with pauses and
// resumes around it (each a save); and a new player on the autoplayer's road (the menus, the
// guides, the level map), with an input of only pauses and resumes beside it, whose won levels are
// the rows it printed (each printed once its save is on disk).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "support/ChildProcess.h"
#include "support/ReturningPlayer.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Settings.h"
#include "framework/storage/FileUtils.h"
#include "progress/PlayerData.h"
#include "progress/PlayerDataRecords.h"
#include "support/RunApp.h"
#include "support/TempDir.h"

namespace {

constexpr int kFirstLevel = 3;  // a returning player: levels 1 and 2 passed, every guide done

struct Progress {
    std::set<int> passed;          // levels whose stored flags hold the door
    int current = 0;               // "Normal_CurLevelID"
    int guide = 0;                 // the base record's main-line guide progress
    std::set<std::string> files;   // the save files and settings.json that are there
};

// The data directory as the game reads it: the settings file through the settings store's own
// reader, each save file through FileUtils. Every file that is there must read (a failure names
// it); a file that is not there yet is only allowed until it has first been written (a new player
// killed before the game's first save), which the rounds check by `files`.
template <class Record>
void ReadRecord(const char* name, Progress& p, std::optional<Record>* out = nullptr) {
    if (!std::filesystem::exists(FileUtils::SaveFilePath(name))) return;
    p.files.insert(name);
    const std::optional<Record> record = FileUtils::LoadFile<Record>(name);
    EXPECT_TRUE(record.has_value()) << name << " does not read";
    if (out) *out = record;
}

Progress Read(const std::filesystem::path& data) {
    Progress p;
    if (std::filesystem::exists(data / "settings.json")) {
        p.files.insert("settings.json");
        const std::optional<std::string> text = engine::fs::ReadFile(data / "settings.json");
        engine::SettingsStore settings(data / "unused.json");
        std::string error;
        EXPECT_TRUE(text && settings.ReadText(*text, &error)) << "settings.json does not read: " << error;
        p.current = settings.GetInt("Normal_CurLevelID", 1);
        for (int level = 1; level <= 90; ++level)
            if (settings.GetInt("Normal_GoalCompleteSign_" + std::to_string(level), 0) % 2 == 1) p.passed.insert(level);
    } else {
        p.current = 1;
    }

    const auto saved = engine::Paths::PersistentDataPath();
    engine::Paths::SetPersistentDataPath(data);
    std::optional<PlayerDataBase> base;
    ReadRecord<PlayerDataBase>(PlayerData::BaseName, p, &base);
    ReadRecord<PlayerDataSource>(PlayerData::SourceName, p);
    ReadRecord<PlayerDataEquip>(PlayerData::EquipName, p);
    ReadRecord<PlayerDataChest>(PlayerData::ChestName, p);
    engine::Paths::SetPersistentDataPath(saved);
    p.guide = base ? base->CurMainLineGuideID : 0;
    return p;
}

// Files the game moved aside as unreadable (".bad", ".bad.1", ...).
std::vector<std::string> MovedAside(const std::filesystem::path& data) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(data))
        if (e.path().filename().string().find(".bad") != std::string::npos) out.push_back(e.path().string());
    return out;
}

// Pauses and resumes (each pause saves) while the level starts, the level played by the
// script's autoplay, more pauses and resumes on the result screen, then a quit.
std::string KillScript() {
    std::ostringstream s;
    for (int f = 2; f < 60; f += 6) s << f << " pause\n" << f + 1 << " resume\n";
    s << "60 autoplay\n60 wait-result\n";
    for (int f = 61; f < 120; f += 6) s << f << " pause\n" << f + 1 << " resume\n";
    s << "130 quit\n";
    return s.str();
}

int Rounds() {
    const char* env = std::getenv("KILL_ROUNDS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 12;
}

// The levels a run printed as won: its table rows on stdout ("level rounds hearts steps result").
std::set<int> PrintedWins(const std::filesystem::path& out) {
    std::set<int> won;
    std::istringstream lines(test::Slurp(out));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream row(line);
        std::string level, rounds, hearts, steps, result;
        if (std::getline(row, level, '\t') && std::getline(row, rounds, '\t') && std::getline(row, hearts, '\t') &&
            std::getline(row, steps, '\t') && std::getline(row, result, '\t') && result == "success" &&
            level.find_first_not_of("0123456789") == std::string::npos && !level.empty())
            won.insert(std::stoi(level));
    }
    return won;
}

// One kind of run, started once a round on the same data directory.
struct KillRun {
    // The game's arguments for a round at `level` (the current one), to its end or to be killed.
    std::function<std::vector<std::string>(int level, int round, bool toTheEnd)> args;
    // The levels a run reports as won (from its report or its stdout); `ended`: it ran to its end.
    std::function<std::set<int>(bool ended)> wins;
    int lastLevel = 90;  // the rounds stop once the current level passes it
};

void KillRounds(const std::filesystem::path& dir, const std::filesystem::path& data, const KillRun& run) {
    const char* seedText = std::getenv("KILL_SEED");
    const unsigned seed = seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : 20250101u;
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> killAfterMs(50, 2000);
    Progress before = Read(data);
    std::set<int> won;
    int killed = 0;
    const int rounds = Rounds();
    for (int round = 1; round <= rounds; ++round) {
        const int level = before.current;
        if (level > run.lastLevel) break;
        const bool toTheEnd = round % 4 == 0;
        const int delay = killAfterMs(rng);
        SCOPED_TRACE("round " + std::to_string(round) + " of " + std::to_string(rounds) + ", level " + std::to_string(level) +
                     (toTheEnd ? std::string(", to its end") : ", killed after " + std::to_string(delay) + " ms") + " (KILL_SEED=" + std::to_string(seed) + ")");
        test::ChildProcess game(run.args(level, round, toTheEnd), {}, dir / "game.out", dir / "game.err");
        ASSERT_TRUE(game.Started());
        bool ended = true;
        if (!game.WaitFor(toTheEnd ? std::chrono::milliseconds(180000) : std::chrono::milliseconds(delay))) {
            ASSERT_FALSE(toTheEnd) << "the run did not end within 3 minutes";
            game.Signal(SIGKILL);
            game.Wait();
            ++killed;
            ended = false;
        } else {
            ASSERT_EQ(game.ExitCode(), 0) << test::Slurp(dir / "game.err");
        }
        for (int w : run.wins(ended)) won.insert(w);

        EXPECT_TRUE(MovedAside(data).empty()) << "moved aside: " << ::testing::PrintToString(MovedAside(data));
        const Progress after = Read(data);
        for (int l : before.passed) EXPECT_TRUE(after.passed.count(l)) << "level " << l << " is no longer passed";
        for (int l : won) EXPECT_TRUE(after.passed.count(l)) << "level " << l << " was reported won and is not passed";
        EXPECT_GE(after.current, before.current) << "the current level went back";
        EXPECT_GE(after.guide, before.guide) << "the guide progress went back";
        for (const std::string& f : before.files) EXPECT_TRUE(after.files.count(f)) << f << " is gone";
        if (::testing::Test::HasFailure()) break;
        before = after;
    }
    std::printf("killed-while-saving: %d rounds, %d killed, levels won %s, current level %d, guide %d\n", rounds, killed,
                ::testing::PrintToString(won).c_str(), before.current, before.guide);
}

TEST(KilledWhileSaving, EveryRoundLeavesReadableSavesAndProgressThatNeverGoesBack) {
    test::TempDir dir;
    const auto data = dir.path() / "data";
    test::PrepareReturningPlayer(data, kFirstLevel);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(Read(data).current, kFirstLevel);
    ASSERT_EQ(Read(data).files.size(), 5u) << "the returning player's four save files and settings.json";
    const auto script = dir.path() / "kill.input";
    std::ofstream(script) << KillScript();
    const auto report = dir.path() / "report.json";

    KillRun run;
    run.args = [&](int level, int round, bool) {
        std::filesystem::remove(report);
        return std::vector<std::string>{PB_APP_PATH, "--headless", "--fixed-dt", "0.25", "--data-dir", data.string(), "--level",
                                        std::to_string(level), "--seed", std::to_string(round), "--clock", "2025-01-01T10:00:00",
                                        "--input", script.string(), "--report", report.string()};
    };
    run.wins = [&](bool ended) {
        std::set<int> won;
        if (!ended) return won;
        const nlohmann::json r = nlohmann::json::parse(test::Slurp(report), nullptr, false);
        EXPECT_TRUE(r.is_object()) << "a run that ended wrote no report";
        if (!r.is_object()) return won;
        EXPECT_TRUE(r["log"]["errors"].empty()) << r["log"].dump(1);
        if (r["level"].is_object() && r["level"]["result"] == "success") won.insert(r["level"]["id"].get<int>());
        return won;
    };
    KillRounds(dir.path(), data, run);
}

// Pauses and resumes only (each pause saves): the autoplayer does the rest.
std::string PauseResumeScript() {
    std::ostringstream s;
    for (int f = 3; f < 100000; f += 60) s << f << " pause\n" << f + 2 << " resume\n";
    return s.str();
}

TEST(KilledWhileSaving, OnTheRoadFromANewPlayerNothingPrintedAsWonIsLost) {
    test::TempDir dir;
    const auto data = dir.path() / "data";
    std::filesystem::create_directories(data);
    const auto script = dir.path() / "road.input";
    std::ofstream(script) << PauseResumeScript();

    KillRun run;
    run.lastLevel = 30;
    run.args = [&](int level, int, bool toTheEnd) {
        // To its end: the current level only; else the road to 30, killed long before.
        return std::vector<std::string>{PB_APP_PATH, "--headless", "--data-dir", data.string(), "--autoplay", "--until-level",
                                        std::to_string(toTheEnd ? level : 30), "--seed", "1", "--clock", "2025-01-01T10:00:00",
                                        "--input", script.string()};
    };
    run.wins = [&](bool) { return PrintedWins(dir.path() / "game.out"); };
    KillRounds(dir.path(), data, run);
}

}  // namespace
