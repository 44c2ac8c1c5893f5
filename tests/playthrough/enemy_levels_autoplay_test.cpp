// Every level that places an enemy (a boss tile, a falling enemy or a boss door), played to its
// end by the script's autoplay through the real game binary (the release one in scripts/test), headless at seed 7 and at two hours
// of an injected clock (the level's own seed takes the hour): each is won without an error line,
// a door boss takes its turns and dies with its door broken, the same command gives the same
// report again (the door-boss levels, run twice), and over all these runs each of the seven enemy
// scripts shows its whole turn (turns, anger, an attack; the vines and the plant also grow).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/RunApp.h"
#include "support/TempDir.h"

namespace {

constexpr int kFrameCap = 40000;
const char* const kClocks[] = {"2025-01-01T10:00:00", "2025-01-01T22:00:00"};

// One run of the binary: level, clock and which of the two runs of the same command.
struct LevelRun {
    int level = 0;
    const char* clock = "";
    int copy = 0;
    int exitCode = -1;
    std::string err;
    std::vector<std::string> oddEnemyLines;  // "[Enemy]" lines naming neither "boss" nor "start"
    std::string reportText;
    nlohmann::json report;
};

// The levels whose layout places an enemy, read from the shipped layouts.
std::vector<int> EnemyLevels() {
    std::vector<int> levels;
    for (int level = 1; level <= 90; ++level) {
        const auto path = std::filesystem::path(PB_SOURCE_DIR) / "content/ABResource/Config/Level" / (std::to_string(level) + ".asset");
        const auto layout = nlohmann::json::parse(test::Slurp(path));
        bool enemy = layout["DoorType"] == "Boss" || !layout["DynamicBossList"].empty();
        for (const auto& t : layout["TileList"]) enemy = enemy || t["Type"] == "Boss";
        if (enemy) levels.push_back(level);
    }
    return levels;
}

void Play(const std::filesystem::path& root, LevelRun& run) {
    const std::string name = std::to_string(run.level) + "-" + std::string(run.clock).substr(11, 2) + "-" + std::to_string(run.copy);
    const auto dir = root / name;
    std::filesystem::create_directories(dir);
    const auto input = dir / "input.txt";
    std::ofstream(input) << "1 autoplay quit\n";
    const auto report = dir / "report.json";
    test::AppRun app = test::RunApp({"--headless", "--frames", std::to_string(kFrameCap), "--data-dir", (dir / "data").string(), "--level",
                                     std::to_string(run.level), "--seed", "7", "--clock", run.clock, "--input", input.string(), "--report",
                                     report.string()},
                                    dir, test::PlaythroughApp());
    run.exitCode = app.exitCode;
    run.err = app.err.substr(0, 2000);
    std::istringstream lines(app.out + app.err);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find("[Enemy] round ");
        if (at == std::string::npos) continue;
        const size_t colon = line.find(':', at);
        const std::string head = line.substr(at, colon == std::string::npos ? std::string::npos : colon - at);
        if (head.find(" boss") == std::string::npos && head.find(" start") == std::string::npos) run.oddEnemyLines.push_back(line);
    }
    if (app.exitCode == 0 && std::filesystem::exists(report)) {
        run.reportText = test::Slurp(report);
        run.report = nlohmann::json::parse(run.reportText, nullptr, false);
    }
    std::filesystem::remove_all(dir / "data");
}

// Every enemy level at both hours, and the door-boss levels a second time, run a few processes at
// a time. One test: ctest runs each test in a process of its own, and these runs are the cost.
std::vector<LevelRun> PlayAll(const std::filesystem::path& root) {
    std::vector<LevelRun> runs;
    for (int level : EnemyLevels()) {
        const auto layout = nlohmann::json::parse(test::Slurp(std::filesystem::path(PB_SOURCE_DIR) / "content/ABResource/Config/Level" /
                                                               (std::to_string(level) + ".asset")));
        const int copies = layout["DoorType"] == "Boss" ? 2 : 1;
        for (const char* clock : kClocks)
            for (int copy = 0; copy < copies; ++copy) {
                LevelRun run;
                run.level = level;
                run.clock = clock;
                run.copy = copy;
                runs.push_back(std::move(run));
            }
    }
    std::atomic<size_t> next{0};
    const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 8u);
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            for (size_t i = next++; i < runs.size(); i = next++) Play(root, runs[i]);
        });
    for (auto& t : pool) t.join();
    return runs;
}

std::string Where(const LevelRun& run) { return "level " + std::to_string(run.level) + " at " + run.clock; }

void ExpectWonWithoutErrors(const std::vector<LevelRun>& runs) {
    for (const LevelRun& run : runs) {
        if (run.copy != 0) continue;
        SCOPED_TRACE(Where(run));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_TRUE(run.report.is_object()) << run.err;
        const auto& r = run.report;
        EXPECT_EQ(r["level"]["result"], "success") << r["level"].dump();
        EXPECT_LT(r["frames"].get<int>(), kFrameCap);
        EXPECT_TRUE(r["log"]["errors"].empty()) << r["log"]["errors"].dump(1);
        EXPECT_TRUE(run.oddEnemyLines.empty()) << run.oddEnemyLines.front();
        ASSERT_FALSE(r["enemies"].empty());
        for (const auto& e : r["enemies"]) {
            if (e["family"] != "door") continue;
            EXPECT_GE(e["turns"].get<int>(), 1) << e.dump();
            EXPECT_EQ(e["dead"], true) << e.dump();
            EXPECT_EQ(e["doorBroken"], true) << e.dump();
        }
    }
}

void ExpectTheSameReportTwice(const std::vector<LevelRun>& runs) {
    std::map<std::pair<int, std::string>, const LevelRun*> first;
    for (const LevelRun& run : runs)
        if (run.copy == 0) first[{run.level, run.clock}] = &run;
    int twice = 0;
    for (const LevelRun& run : runs) {
        if (run.copy != 1) continue;
        ++twice;
        const LevelRun& other = *first.at({run.level, run.clock});
        ASSERT_FALSE(run.reportText.empty()) << Where(run);
        EXPECT_TRUE(run.reportText == other.reportText) << Where(run) << ": the two reports differ";
    }
    EXPECT_GE(twice, 18) << "the nine door-boss levels at both hours";
}

// Over all the runs each of the seven enemy scripts shows somewhere turns 2+, angers 1+ and
// attacks 1+ (the vine elite and the plant also grown 1+).
void ExpectEachScriptsWholeTurn(const std::vector<LevelRun>& runs) {
    struct Most {
        int turns = 0, angers = 0, attacks = 0, grown = 0;
    };
    std::map<std::string, Most> most;
    for (const LevelRun& run : runs) {
        if (run.copy != 0 || !run.report.is_object()) continue;
        for (const auto& e : run.report["enemies"]) {
            Most& m = most[e["script"].get<std::string>()];
            m.turns = std::max(m.turns, e["turns"].get<int>());
            m.angers = std::max(m.angers, e["angers"].get<int>());
            m.attacks = std::max(m.attacks, e["attacks"].get<int>());
            m.grown = std::max(m.grown, e["grown"].get<int>());
        }
    }
    for (const char* script : {"Boss_LittleBuddha", "Boss_SnowMan", "Boss_Plant", "Elite_1", "Elite_2", "Elite_Snow", "Elite_Vine"}) {
        SCOPED_TRACE(script);
        ASSERT_EQ(most.count(script), 1u) << "no level made one";
        const Most& m = most[script];
        EXPECT_GE(m.turns, 2);
        EXPECT_GE(m.angers, 1);
        EXPECT_GE(m.attacks, 1);
        if (std::string(script) == "Boss_Plant" || std::string(script) == "Elite_Vine") {
            EXPECT_GE(m.grown, 1);
        }
    }
    EXPECT_EQ(most.size(), 7u) << "only the seven enemy scripts are made";
}

TEST(EnemyLevelsAutoplay, EveryEnemyLevelIsWonTheSameWayTwiceAndEachEnemyShowsItsWholeTurn) {
    test::TempDir dir;
    const std::vector<LevelRun> runs = PlayAll(dir.path());
    ASSERT_GT(runs.size(), 100u) << "the chapters place enemies in most levels";
    {
        SCOPED_TRACE("won, no error, door bosses dead at their broken doors");
        ExpectWonWithoutErrors(runs);
    }
    {
        SCOPED_TRACE("the same command twice");
        ExpectTheSameReportTwice(runs);
    }
    {
        SCOPED_TRACE("each script's turns, anger and attack");
        ExpectEachScriptsWholeTurn(runs);
    }
}

}  // namespace
