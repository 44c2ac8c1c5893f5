// The level flag and the level's part of the run report, through the real start.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>
#include <vector>

#include "Config/ConfigManger.h"
#include "Config/MonsterData.h"
#include "board/BossFactory.h"
#include "unit/board/LayoutFiles.h"

#include "support/GuideSave.h"
#include "support/RunApp.h"
#include "support/TempDir.h"

using test::RunApp;

namespace {

// Calls with the same TempDir share one data directory, so a later run starts from what an earlier
// one saved. The report is named by level and is overwritten by a repeat, which does no harm as
// the parsed copy is returned by value.
nlohmann::json RunLevel(const std::string& level, test::TempDir& dir, int frames = 180) {
    const auto data = dir.path() / "data";
    const auto report = dir.path() / ("report_" + level + ".json");
    auto run = RunApp({"--headless", "--frames", std::to_string(frames), "--data-dir", data.string(), "--level", level, "--report",
                       report.string()},
                      dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(test::Slurp(report));
}

}  // namespace

TEST(LevelFlag, OutOfRangeOrMissingLevelsAreRefused) {
    test::TempDir dir;
    // 0 and 91 lie just outside the range, and "3x" catches a parser that stops at the first
    // character that is not a digit.
    for (std::vector<std::string> args : {std::vector<std::string>{"--level", "0"}, {"--level", "91"}, {"--level", "-1"}, {"--level", "x"},
                                          {"--level"}, {"--level", "3x"}}) {
        // The flag goes in front so that a bare "--level" stays the last argument. Put behind it,
        // "--headless" would stand where the level's value belongs.
        args.insert(args.begin(), "--headless");
        auto run = RunApp(args, dir.path());
        EXPECT_EQ(run.exitCode, 2) << args.back();
        EXPECT_NE(run.err.find("--level needs a level from 1 to 90"), std::string::npos) << run.err;
    }
}

TEST(LevelFlag, TheMenuReportsNoLevelAndTheRunsLogLines) {
    test::TempDir dir;
    const auto report = dir.path() / "report.json";
    test::WriteGuideProgressSave(dir.path() / "d");  // a returning player: the menu, not level 1
    auto run = RunApp({"--headless", "--frames", "30", "--data-dir", (dir.path() / "d").string(), "--report", report.string()}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto r = nlohmann::json::parse(test::Slurp(report));
    EXPECT_TRUE(r["level"].is_null());
    EXPECT_TRUE(r["board"].is_null());
    // The type is checked before empty(), because a null JSON value counts as empty too and a
    // missing list would pass.
    ASSERT_TRUE(r["log"]["errors"].is_array());
    ASSERT_TRUE(r["log"]["warnings"].is_array());
    EXPECT_TRUE(r["log"]["errors"].empty()) << r["log"]["errors"].dump();
}

TEST(LevelFlag, ALevelStartsWithTheHeroAtItsCellAndTheSameBoardWithinTheHour) {
    test::TempDir dir;
    auto a = RunLevel("3", dir);
    auto b = RunLevel("3", dir);
    EXPECT_EQ(a["state"], "FightState");
    EXPECT_EQ(a["level"]["id"], 3);
    ASSERT_TRUE(a["board"].is_object());
    ASSERT_EQ(a["board"]["rows"].size(), 7u);
    EXPECT_EQ(a["board"]["rows"][0].size(), 7u);
    // The boards are compared only when the seeds agree, as the hour may turn between the two
    // runs.
    if (a["level"]["seed"] == b["level"]["seed"]) EXPECT_EQ(a["board"], b["board"]);
}

// Every level through the game's own start: the board matches the layout (the hero in its cell,
// block tiles with their ids, random goblins of the layout's colours, fixed tiles of theirs, the
// door), and the only errors are the in-level screens that are not built and one "脚本名错误："
// per boss tile and boss door.
TEST(LevelFlag, EveryLevelBuildsItsLayoutThroughTheRealStart) {
    test::TempDir dir;
    // There are 91 slots so that the index is the level's id, and slot 0 stays unused. The vector
    // is never resized and each worker writes only the slots of its own ids, so no lock is needed.
    std::vector<nlohmann::json> reports(91);
    std::vector<std::thread> workers;
    for (int w = 0; w < 6; ++w) {
        // `w` is captured by value because the loop goes on changing it. The references stay valid
        // because the threads are joined before the captured locals go away.
        workers.emplace_back([&, w] {
            // Worker 0 takes 1, 7, ... 85 and worker 5 takes 6, 12, ... 90, so the six cover each
            // level once with 15 runs apiece.
            for (int id = 1 + w; id <= 90; id += 6) {
                const auto scratch = dir.path() / ("run" + std::to_string(id));
                std::filesystem::create_directories(scratch);
                const auto report = scratch / "report.json";
                auto run = RunApp({"--headless", "--frames", "150", "--data-dir", (scratch / "data").string(), "--level",
                                   std::to_string(id), "--report", report.string()},
                                  scratch);
                // A failed run leaves its slot null, and the is_object check after the join
                // reports it under its level's id.
                if (run.exitCode == 0) reports[static_cast<size_t>(id)] = nlohmann::json::parse(test::Slurp(report));
            }
        });
    }
    for (auto& t : workers) t.join();
    for (int id = 1; id <= 90; ++id) {
        SCOPED_TRACE(id);
        const nlohmann::json& r = reports[static_cast<size_t>(id)];
        ASSERT_TRUE(r.is_object());
        LevelDataResult read = boardtest::ShippedLayout(id);
        ASSERT_TRUE(read) << read.Error;
        const LevelData& layout = *read.Data;
        ASSERT_EQ(r["level"]["id"], id);
        const auto& rows = r["board"]["rows"];
        auto cell = [&](NodeIndex i) -> const nlohmann::json& { return rows[static_cast<size_t>(i.x)][static_cast<size_t>(i.y)]; };
        EXPECT_EQ(cell(layout.PlayerIndex)["kind"], "Player");
        std::set<std::string> colours;
        for (ETileColor c : layout.AvailableColors) colours.insert(EnumName(c));
        // The hero's cell counts as taken from the start, so a tile listed there is ignored.
        std::set<NodeIndex> taken{layout.PlayerIndex};
        // Enemies whose class is registered stand in their cells; the others are logged and goblins
        // fill their cells.
        boardtest::LoadShippedTables();
        GameLogic::BossFactory::Initialize();
        // The way goes from the monster's id to its config row and on to the script name known to
        // the factory. An id without a row counts as not registered.
        auto registered = [](uint32_t monster) {
            const auto* row = Config::ConfigManger::Instance().GetData<Config::MonsterData>(monster);
            return row && GameLogic::BossFactory::IsBossRegistered(row->ScriptName);
        };
        const bool doorBoss = layout.DoorType == EDoorType::Boss && registered(layout.DoorStuffingID);
        // One error is expected for a boss door without a registered class, and the loop below
        // adds one for each such boss tile: the door and two tiles make 3.
        int scriptErrors = layout.DoorType == EDoorType::Boss && !doorBoss ? 1 : 0;
        std::map<NodeIndex, const TileData*> first;
        // When a cell is listed twice the first tile wins, since insert reports false for the
        // second. The stored pointers point into the layout's own list, which must not change
        // while they are used.
        for (const TileData& t : layout.TileList)
            if (taken.insert(t.Index).second) first[t.Index] = &t;
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 7; ++y) {
                const NodeIndex at{x, y};
                if (at == layout.PlayerIndex) continue;
                const auto& slot = cell(at);
                auto it = first.find(at);
                const TileData* tile = it == first.end() ? nullptr : it->second;
                if (tile && tile->Type == ETileType::Block) {
                    EXPECT_EQ(slot["kind"], "Block") << at.ToString();
                    EXPECT_EQ(slot["id"], tile->StuffingID) << at.ToString();
                    continue;
                }
                if (tile && tile->Type == ETileType::Boss && registered(tile->StuffingID)) {
                    // A vine elite's first segment may already stand on a cell: the start phase gave it a turn.
                    EXPECT_EQ(slot["kind"], "Boss") << at.ToString();
                    continue;
                }
                // Counted before the trap check and without a `continue`: the class is missing
                // whatever fills the cell, and the cell must still pass the checks below.
                if (tile && tile->Type == ETileType::Boss) ++scriptErrors;
                // A trap is accepted on any cell that is not the hero's, a block's or a registered
                // boss's, and its colour is not checked.
                if (slot["kind"] == "Trap") continue;
                EXPECT_EQ(slot["kind"], "Goblin") << at.ToString();
                if (tile && tile->Type == ETileType::Goblin && !tile->IsRandomColor) {
                    EXPECT_EQ(slot["color"], EnumName(tile->Color)) << at.ToString();
                } else {
                    EXPECT_TRUE(colours.count(slot["color"].get<std::string>())) << at.ToString() << slot.dump();
                }
            }
        // A boss door whose class is not registered is expected to hold a goblin, just like such a
        // tile on the board.
        EXPECT_EQ(r["board"]["door"]["kind"], layout.DoorType == EDoorType::Normal ? "Door" : doorBoss ? "Boss" : "Goblin");
        int script = 0, other = 0;
        for (const auto& e : r["log"]["errors"]) {
            const std::string text = e.get<std::string>();
            // Script name errors are counted, errors that mention GameUI are passed over, and
            // anything else fails at once with its text.
            if (text.find("脚本名错误：") != std::string::npos) ++script;
            else if (text.find("GameUI") == std::string::npos) ++other, ADD_FAILURE() << text;
        }
        EXPECT_EQ(script, scriptErrors);
        EXPECT_EQ(other, 0);
    }
}
