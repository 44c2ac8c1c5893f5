// The whole game played by the autoplayer through the real binary, headless with --seed 1 and
// --clock 2025-01-01T10:00:00: the sweep of the 90 levels in shards of ten side by side equals the
// kept tests/playthrough/levels.tsv; a shard played twice gives the same table and report; a level
// alone gives its row of the sweep; a recording replays through --input to the same level and board;
// a level left after its rounds ends "timeout" through the settings screen with exit 7; bad flags
// exit 2 and an unwritable table or recording exits 5.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <cstdlib>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunApp.h"
#include "support/TempDir.h"

namespace {

// Runs the real game binary with the autoplayer and compares what comes out: exit code, output
// streams, table and JSON report. Autoplay builds a command line from kRun plus a test's own
// flags, runs it in a given directory and hands back a Played; Lines and RowOf then cut the table
// into rows that can be compared. Most checks rest on seed and clock being fixed, since an exact
// match between separate processes would otherwise mean nothing. Runs going on at the same time
// must be given different directories, because data, table and report have the same names in each.
std::string App() { return test::PlaythroughApp(); }

// Fixed seed and clock make separate processes comparable. The replay test starts from this list
// too, so that it differs from the recorded run in the source of its touches and not in its random
// numbers or hour.
const std::vector<std::string> kRun = {"--headless", "--seed", "1", "--clock", "2025-01-01T10:00:00"};
constexpr const char* kHeader = "level\trounds\thearts\tsteps\tresult";

// The report stays a null JSON value when the run left no report text, so tests check the exit
// code or the rows before they index into it.
struct Played {
    test::AppRun app;
    std::string table;
    nlohmann::json report;
};

// One autoplayed run in its own directory under `dir`: `levels` is "--level N" or "--levels A-B".
Played Autoplay(const std::filesystem::path& dir, const std::vector<std::string>& levels, std::vector<std::string> extra = {}) {
    std::filesystem::create_directories(dir);
    std::vector<std::string> args = kRun;
    args.insert(args.end(), {"--autoplay", "--data-dir", (dir / "data").string(), "--table", (dir / "t.tsv").string(), "--report",
                             (dir / "r.json").string()});
    // The caller's flags go last, after the fixed ones and the output paths.
    args.insert(args.end(), levels.begin(), levels.end());
    args.insert(args.end(), extra.begin(), extra.end());
    Played p;
    p.app = test::RunApp(args, dir, App());
    p.table = test::Slurp(dir / "t.tsv");
    const std::string report = test::Slurp(dir / "r.json");
    // Parsing empty text would throw and hide the real failure. Skipping it lets the caller's
    // assertion show the exit code and stderr instead.
    if (!report.empty()) p.report = nlohmann::json::parse(report);
    return p;
}

// A final newline adds no empty row: "a\nb\n" gives two lines, and empty text gives none, which is
// how a missing table is noticed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The kept table's row of `level`, or "".
std::string RowOf(const std::vector<std::string>& table, int level) {
    // The tab is part of the prefix, so level 3 does not match the row that starts with "37".
    // rfind from position 0 tests the start of the row and nothing further in.
    for (const std::string& row : table)
        if (row.rfind(std::to_string(level) + "\t", 0) == 0) return row;
    return {};
}

// Compares by position without realigning, so one inserted row makes the rows after it show as
// changed too. Where one side is shorter its line counts as empty: an extra row "x" prints as "-"
// and then "+x".
std::string Diff(const std::vector<std::string>& kept, const std::vector<std::string>& got) {
    std::string out;
    for (size_t i = 0; i < std::max(kept.size(), got.size()); ++i) {
        const std::string a = i < kept.size() ? kept[i] : "", b = i < got.size() ? got[i] : "";
        if (a != b) out += "-" + a + "\n+" + b + "\n";
    }
    return out;
}

// Eleven processes run side by side. The directory is declared before the futures, so it is
// destroyed after them, and a future from std::async waits for its task when destroyed; an early
// return therefore cannot remove a directory still in use.
TEST(Playthrough, TheSweepInShardsOfTenIsTheKeptTableAndRepeatsItself) {
    test::TempDir dir;
    std::vector<std::future<Played>> shards;
    // Shard s covers levels s*10+1 to s*10+10: shard 0 plays 1-10 and shard 8 plays 81-90.
    for (int s = 0; s < 9; ++s)
        shards.push_back(std::async(std::launch::async, Autoplay, dir.path() / ("shard" + std::to_string(s)),
                                    std::vector<std::string>{"--levels", std::to_string(s * 10 + 1) + "-" + std::to_string(s * 10 + 10)},
                                    std::vector<std::string>{}));
    // Beside them: the fourth shard again, and level 37 alone.
    auto again = std::async(std::launch::async, Autoplay, dir.path() / "again", std::vector<std::string>{"--levels", "31-40"},
                            std::vector<std::string>{});
    auto alone = std::async(std::launch::async, Autoplay, dir.path() / "alone", std::vector<std::string>{"--levels", "37"},
                            std::vector<std::string>{});
    std::vector<Played> played;
    // Results are taken in shard order, whichever process ends first, so the joined rows come out
    // in level order.
    for (auto& f : shards) played.push_back(f.get());
    const Played second = again.get(), single = alone.get();

    std::vector<std::string> joined = {kHeader};
    for (size_t s = 0; s < played.size(); ++s) {
        const std::vector<std::string> rows = Lines(played[s].table);
        // Must stop here on an empty table, because front, back and begin() + 1 below need at
        // least one row.
        ASSERT_FALSE(rows.empty()) << "shard " << s << ": " << played[s].app.err.substr(0, 2000);
        EXPECT_EQ(rows.front(), kHeader);
        // Drops the shard's own header, as joined already has one. Nine full shards give 1 + 9 *
        // 10 = 91 lines.
        joined.insert(joined.end(), rows.begin() + 1, rows.end());
        // stdout carries the same rows as the file.
        EXPECT_NE(played[s].app.out.find(rows.back()), std::string::npos) << "shard " << s;
    }
    std::ifstream keptFile(std::string(PB_SOURCE_DIR) + "/tests/playthrough/levels.tsv");
    std::stringstream keptText;
    keptText << keptFile.rdbuf();
    // If the kept file cannot be opened this list is empty, and the comparison below fails with
    // all the rows shown as new.
    const std::vector<std::string> kept = Lines(keptText.str());
    EXPECT_EQ(joined, kept) << "the sweep's table differs from tests/playthrough/levels.tsv:\n"
                            << Diff(kept, joined) << "if the change of difficulty is meant, run scripts/playthrough --update";
    // Starts at 1 to pass over the header, which has no result in it.
    for (size_t i = 1; i < joined.size(); ++i)
        EXPECT_NE(joined[i].find("\tsuccess"), std::string::npos) << "not won: " << joined[i];
    // The expected code comes from the shard's own table: 7 if a row says failed or timeout,
    // otherwise 0. The check thus still means something when a level was lost.
    for (size_t s = 0; s < played.size(); ++s)
        EXPECT_EQ(played[s].app.exitCode, played[s].table.find("\tfailed") == std::string::npos &&
                                                  played[s].table.find("\ttimeout") == std::string::npos
                                              ? 0
                                              : 7)
            << "shard " << s;

    // Determinism: the same shard twice, the same table and report; a level alone, its sweep row.
    EXPECT_EQ(second.table, played[3].table);
    // Index 3 is the shard of levels 31-40. The two runs had different directories, so a path or a
    // measured time in the report would break this equality.
    EXPECT_EQ(second.report, played[3].report);
    const std::vector<std::string> one = Lines(single.table);
    ASSERT_EQ(one.size(), 2u) << single.app.err.substr(0, 2000);
    // Alone, level 37 starts from a new data directory; in the shard it follows 31-36. Equal rows
    // show that the levels played before it do not change its result.
    EXPECT_EQ(one[1], RowOf(joined, 37));
}

TEST(Playthrough, OneLevelsRowIsInTheTableTheReportAndStdout) {
    test::TempDir dir;
    const Played p = Autoplay(dir.path(), {"--level", "5"});
    ASSERT_EQ(p.app.exitCode, 0) << p.app.err.substr(0, 2000);
    const std::vector<std::string> rows = Lines(p.table);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], kHeader);
    EXPECT_EQ(rows[1].rfind("5\t", 0), 0u);
    EXPECT_NE(rows[1].find("\tsuccess"), std::string::npos);
    // With the newline added, the printed line must end where the row ends.
    EXPECT_NE(p.app.out.find(rows[1] + "\n"), std::string::npos);
    ASSERT_EQ(p.report["autoplay"].size(), 1u);
    const auto& row = p.report["autoplay"][0];
    // Rebuilds the row from the report's fields in the order of kHeader, so a column added or
    // moved in the table has to be matched here.
    EXPECT_EQ(std::to_string(row["level"].get<int>()) + "\t" + std::to_string(row["rounds"].get<int>()) + "\t" +
                  std::to_string(row["hearts"].get<int>()) + "\t" + std::to_string(row["steps"].get<int>()) + "\t" +
                  row["result"].get<std::string>(),
              rows[1]);
    // The table has no column for tries, so this is checked in the report alone.
    EXPECT_EQ(row["tries"], 1);
    EXPECT_TRUE(p.report["log"]["errors"].empty()) << p.report["log"]["errors"].dump();
}

TEST(Playthrough, ARecordingReplaysWithoutTheAutoplayerToTheSameLevelAndBoard) {
    test::TempDir dir;
    const auto recording = dir.path() / "m.txt";
    const Played a = Autoplay(dir.path() / "a", {"--level", "12"}, {"--record-input", recording.string()});
    ASSERT_EQ(a.app.exitCode, 0) << a.app.err.substr(0, 2000);
    const std::string script = test::Slurp(recording);
    EXPECT_EQ(script.find("draw"), std::string::npos) << "touches only";
    EXPECT_NE(script.find(" down "), std::string::npos);
    // The replay has no autoplayer to end it, so it is given the recorded run's frame count. Both
    // boards are then compared at the same frame.
    const auto frames = a.report["frames"].get<long long>();
    std::vector<std::string> args = kRun;
    // The data directory is a new one, so the replay starts without the progress saved by the
    // recorded run.
    args.insert(args.end(), {"--level", "12", "--input", recording.string(), "--frames", std::to_string(frames), "--data-dir",
                             (dir.path() / "b-data").string(), "--report", (dir.path() / "b.json").string()});
    const test::AppRun b = test::RunApp(args, dir.path(), App());
    ASSERT_EQ(b.exitCode, 0) << b.err.substr(0, 2000);
    const auto replay = nlohmann::json::parse(test::Slurp(dir.path() / "b.json"));
    EXPECT_EQ(replay["frames"], a.report["frames"]);
    EXPECT_EQ(replay["level"], a.report["level"]);
    EXPECT_EQ(replay["board"], a.report["board"]);
}

TEST(Playthrough, ALevelNotWonInItsRoundsIsLeftThroughTheSettingsAsATimeout) {
    test::TempDir dir;
    const Played p = Autoplay(dir.path(), {"--level", "5"}, {"--max-rounds", "1"});
    EXPECT_EQ(p.app.exitCode, 7) << p.app.err.substr(0, 2000);
    const std::vector<std::string> rows = Lines(p.table);
    ASSERT_EQ(rows.size(), 2u);
    std::vector<std::string> fields;
    std::istringstream row(rows[1]);
    for (std::string f; std::getline(row, f, '\t');) fields.push_back(f);
    // The fields are read by index up to 4 below, so a row with fewer columns must stop the test
    // here.
    ASSERT_EQ(fields.size(), 5u) << rows[1];
    EXPECT_EQ(fields[0], "5");
    EXPECT_EQ(fields[1], "2") << "left as the second round started";
    EXPECT_EQ(fields[4], "timeout");
    EXPECT_EQ(p.report["autoplay"][0]["result"], "timeout");
    const auto& shown = p.report["screensShown"];
    EXPECT_NE(std::find(shown.begin(), shown.end(), "SettingUI"), shown.end()) << shown.dump();
    // Leaving through the settings ends in the menu, not in the fight.
    EXPECT_EQ(p.report["state"], "MenuState");
}

TEST(Playthrough, TheSweepStopsOnceItsUntilLevelIsWonAndItsSavesReadBackAsPlayed) {
    test::TempDir dir;
    const Played p = Autoplay(dir.path(), {"--levels", "1-5"}, {"--until-level", "3", "--check-saves"});
    EXPECT_EQ(p.app.exitCode, 0) << p.app.err.substr(0, 2000);
    const std::vector<std::string> rows = Lines(p.table);
    // The range goes to 5 but the run stops at 3: a header and three rows.
    ASSERT_EQ(rows.size(), 4u) << p.table;
    // The header sits at index 0, so level k is at index k.
    for (int level = 1; level <= 3; ++level) EXPECT_EQ(rows[level].rfind(std::to_string(level) + "\t", 0), 0u) << rows[level];
    for (const std::string& row : rows) EXPECT_EQ(row.find("failed"), std::string::npos) << row;
    EXPECT_EQ(p.report["autoplay"].size(), 3u);
    EXPECT_EQ(p.report["state"], "FightState") << "quit on level 3's settlement";
    const auto& shown = p.report["screensShown"];
    EXPECT_NE(std::find(shown.begin(), shown.end(), "SettlementUI"), shown.end()) << shown.dump();
    // The message may be on either stream, so both are searched together.
    for (int level = 1; level <= 3; ++level)
        EXPECT_NE((p.app.out + p.app.err).find("check-saves: level " + std::to_string(level) + ": the saves read back"), std::string::npos);
    EXPECT_EQ((p.app.out + p.app.err).find("differs"), std::string::npos) << p.app.err.substr(0, 2000);
    EXPECT_TRUE(p.report["log"]["errors"].empty()) << p.report["log"].dump(1);
}

TEST(Playthrough, BadFlagsExit2AndAnUnwritableTableOrRecordingExits5) {
    test::TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    const auto input = dir.path() / "touch.txt";
    std::ofstream(input) << "10 pause\n12 resume\n20 tap 100 100\n";
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* names;  // what the error names
    };
    // The parent directories are never created, so opening the file for writing fails.
    const std::string nowhere = (dir.path() / "no" / "such" / "dir" / "t.tsv").string();
    // Level ranges are tried below 1, above 90, reversed and not numeric. The cases without
    // --autoplay use flags that need it.
    const std::vector<Case> cases = {
        {{"--autoplay", "--levels", "0-3"}, 2, "--levels"},
        {{"--autoplay", "--levels", "9-2"}, 2, "--levels"},
        {{"--autoplay", "--levels", "1-91"}, 2, "--levels"},
        {{"--autoplay", "--levels", "a-b"}, 2, "--levels"},
        {{"--autoplay", "--levels", "-3"}, 2, "--levels"},
        {{"--autoplay", "--levels", "91"}, 2, "--levels"},
        {{"--autoplay", "--level", "5", "--max-rounds", "0"}, 2, "--max-rounds"},
        {{"--autoplay", "--levels", "1-3", "--until-level", "0"}, 2, "--until-level"},
        {{"--autoplay", "--levels", "1-3", "--until-level", "91"}, 2, "--until-level"},
        {{"--autoplay", "--levels", "1-3", "--until-level", "x"}, 2, "--until-level"},
        {{"--level", "5", "--until-level", "5"}, 2, "--until-level"},
        {{"--level", "5", "--check-saves"}, 2, "--check-saves"},
        {{"--autoplay", "--scene", "widgets"}, 2, "--scene"},
        {{"--level", "5", "--table", "t.tsv"}, 2, "--table"},
        {{"--level", "5", "--record-input", "m.txt"}, 2, "--record-input"},
        {{"--autoplay", "--level", "5", "--input", input.string()}, 2, "--input line 3"},
        {{"--autoplay", "--level", "5", "--table", nowhere}, 5, "cannot write the table"},
        {{"--autoplay", "--level", "5", "--record-input", nowhere}, 5, "cannot write the recording"},
    };
    for (const Case& c : cases) {
        // The seed and clock of kRun are left out, since no result of play is compared. The cases
        // run one after another, so they can share one data directory.
        std::vector<std::string> args = {"--headless", "--frames", "5", "--data-dir", data.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const test::AppRun run = test::RunApp(args, dir.path(), App());
        EXPECT_EQ(run.exitCode, c.code) << c.names << ": " << run.err;
        // Just stderr is searched: the message has to name the flag or the file at fault there,
        // not on stdout.
        EXPECT_NE(run.err.find(c.names), std::string::npos) << run.err;
    }
}

}  // namespace
