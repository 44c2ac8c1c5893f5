// The script's `draw` through the real game: cells read from the board's report, drawn over the
// board camera and the selection line's own cast, reported as the path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "support/RunApp.h"
#include "support/TempDir.h"

using test::RunApp;

namespace {

using Cell = std::pair<int, int>;

struct ScriptRun {
    test::AppRun app;
    nlohmann::json report;
};

// Every path is built from `name`, so runs that share one TempDir keep their own script, report
// and data directory. A second run under the same name overwrites the first one's files.
ScriptRun RunScript(test::TempDir& dir, const std::string& name, const std::string& script) {
    const auto input = dir.path() / (name + ".input");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the app opens the script.
    std::ofstream(input) << script;
    const auto report = dir.path() / (name + ".json");
    ScriptRun run;
    run.app = RunApp({"--headless", "--frames", "600", "--data-dir", (dir.path() / name).string(), "--level", "3", "--input",
                      input.string(), "--report", report.string()},
                     dir.path());
    // After a failed run the report stays null, so a caller must check the exit code before it
    // reads fields from it.
    if (run.app.exitCode == 0) run.report = nlohmann::json::parse(test::Slurp(report));
    return run;
}

std::string Text(Cell c) { return std::to_string(c.first) + "," + std::to_string(c.second); }

// A match on part of a warning is enough. The report is const here, and nlohmann's const
// operator[] does not add missing keys, so "log" and "warnings" must be in it.
bool Warned(const nlohmann::json& report, const std::string& part) {
    for (const auto& w : report["log"]["warnings"])
        if (w.get<std::string>().find(part) != std::string::npos) return true;
    return false;
}

// From the hero, same-coloured goblins one after another (the first neighbour in board order
// each time), up to `targets` of them.
std::vector<Cell> GoblinRun(const nlohmann::json& board, int targets) {
    // The outer index is x and the inner one y, the same order as the script's "x,y" cells.
    const auto& rows = board["rows"];
    Cell hero{-1, -1};
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y)
            if (rows[x][y]["kind"] == "Player") hero = {x, y};
    std::vector<Cell> path{hero};
    std::string color;
    // The hero is already in the path, so `<=` leaves room for `targets` goblins beside it: with 4
    // the loop still runs at size 4 and ends at size 5.
    while (static_cast<int>(path.size()) <= targets) {
        bool grown = false;
        const Cell last = path.back();
        // x is the outer loop and `grown` ends both, so from 3,3 the cells are tried as 2,2 then
        // 2,3, 2,4, 3,2 and so on, and the first fit wins. Diagonal neighbours count.
        for (int x = last.first - 1; x <= last.first + 1 && !grown; ++x)
            for (int y = last.second - 1; y <= last.second + 1 && !grown; ++y) {
                // The search through the path also drops the centre cell, which is the path's own
                // last entry.
                if (x < 0 || x > 6 || y < 0 || y > 6 || std::find(path.begin(), path.end(), Cell{x, y}) != path.end()) continue;
                const auto& slot = rows[x][y];
                // The colour is empty until the first goblin is taken, so that one may have any
                // colour and each later one must match it.
                if (slot["kind"] != "Goblin" || (!color.empty() && slot["color"] != color)) continue;
                color = slot["color"];
                path.push_back({x, y});
                grown = true;
            }
        // The walk never backtracks: at a dead end the shorter path is returned, so callers must
        // check its length.
        if (!grown) break;
    }
    return path;
}

}  // namespace

TEST(DrawScript, BadCellsStopTheRunNamingThem) {
    test::TempDir dir;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1 draw 3,3 9,1\n", "\"9,1\" is off the board"},
        {"1 draw 7,2\n", "\"7,2\" is off the board"},
        {"1 draw 3;3\n", "\"3;3\" is not x,y"},
        {"1 draw 3,3,\n", "\"3,3,\" is not x,y"},
        {"1 draw\n", "draw needs 1 to 50 cells"},
    };
    // Each case reuses the name "bad", so the script is written anew before each start. The report
    // is left alone because these runs are expected to exit with 2.
    for (const auto& [script, message] : cases) {
        ScriptRun run = RunScript(dir, "bad", script);
        EXPECT_EQ(run.app.exitCode, 2) << script;
        EXPECT_NE(run.app.err.find(message), std::string::npos) << run.app.err;
    }
    std::string many = "1 draw";
    // One cell more than the 50 that the message above allows.
    for (int i = 0; i < 51; ++i) many += " 3,3";
    EXPECT_EQ(RunScript(dir, "many", many + "\n").app.exitCode, 2);
}

TEST(DrawScript, ADrawOverCellsFromTheBoardIsReportedAsDrawn) {
    test::TempDir dir;
    // This run draws nothing. It is there to show the board, from which the cells for the second
    // run are chosen.
    ScriptRun first = RunScript(dir, "look", "1 banner\n1 wait-draw\n1 quit\n");
    ASSERT_EQ(first.app.exitCode, 0) << first.app.err;
    EXPECT_EQ(first.report["level"]["steps"], 0);
    const std::vector<Cell> path = GoblinRun(first.report["board"], 4);
    // A fatal check, because path[1] is read further down.
    ASSERT_GE(path.size(), 2u) << "the hero has no goblin beside it";
    std::string cells;
    for (const Cell& c : path) cells += " " + Text(c);
    // The quit waits for the draw.
    ScriptRun drawn = RunScript(dir, "draw", "1 banner\n1 draw" + cells + "\n1 quit\n");
    ASSERT_EQ(drawn.app.exitCode, 0) << drawn.app.err;
    // Cells picked on one board mean nothing on another, so a different seed skips the test
    // instead of failing it. GTEST_SKIP returns, so the refused draw below is skipped as well.
    if (drawn.report["level"]["seed"] != first.report["level"]["seed"]) GTEST_SKIP() << "the hour changed between the runs";
    nlohmann::json expected = nlohmann::json::array();
    // Two ints in braces become the JSON array [x, y], so the expected value is a list of pairs
    // with the hero's cell first.
    for (const Cell& c : path) expected.push_back({c.first, c.second});
    EXPECT_EQ(drawn.report["level"]["path"], expected);
    // Steps count the moves and not the cells: a path of five cells, hero included, is four steps.
    EXPECT_EQ(drawn.report["level"]["steps"], static_cast<int>(path.size()) - 1);
    EXPECT_EQ(drawn.report["level"]["tier"], 0);
    EXPECT_FALSE(Warned(drawn.report, "did not join"));
    EXPECT_FALSE(Warned(drawn.report, "never ran"));

    // Without the hero's cell the draw starts from the hero all the same; a cell two steps
    // away does not join and is named.
    const Cell far{path[0].first + 2 <= 6 ? path[0].first + 2 : path[0].first - 2, path[0].second};
    ScriptRun refused = RunScript(dir, "far", "1 banner\n1 draw " + Text(path[1]) + " " + Text(far) + "\n1 quit\n");
    // A cell that does not join ends up as a warning in the report, while a cell off the board
    // stops the run with exit code 2.
    ASSERT_EQ(refused.app.exitCode, 0) << refused.app.err;
    EXPECT_EQ(refused.report["level"]["steps"], 1);
    EXPECT_TRUE(Warned(refused.report, "input script draw: cell " + Text(far) + " did not join the path")) << refused.report["log"].dump();
}

TEST(DrawScript, LinesAfterADrawThatNeverRunsAreWarned) {
    test::TempDir dir;
    // In the menu nobody may draw, so the draw and the lines after it wait until the frame cap.
    const auto input = dir.path() / "menu.input";
    // There is no quit line, so the 30-frame cap is what ends this run.
    std::ofstream(input) << "1 draw 3,3\n2 back\n";
    const auto report = dir.path() / "menu.json";
    auto app = RunApp({"--headless", "--frames", "30", "--data-dir", (dir.path() / "m").string(), "--input", input.string(), "--report",
                       report.string()},
                      dir.path());
    ASSERT_EQ(app.exitCode, 0) << app.err;
    auto r = nlohmann::json::parse(test::Slurp(report));
    EXPECT_TRUE(Warned(r, "input script: line 1 (draw) never ran"));
    EXPECT_TRUE(Warned(r, "input script: line 2 (event) never ran"));
}
