// The road: `--autoplay` alone plays a new player's game through the real screens, headless with
// --seed 1 and --clock 2025-01-01T10:00:00, from an empty data directory. Levels 1-30 in one run
// with --check-saves: every row won, the saves read back as the game holds them, the level (settings)
// and the guide progress (the player record) stored, every screen of the road shown. The same road one process per level on
// one directory (--until-level k): each run ends at its level's win, its progress stored.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "autoplay/Autoplayer.h"
#include "framework/helpers/CommonFunction.h"
#include "support/GuideSave.h"
#include "support/RunApp.h"
#include "support/TempDir.h"

namespace {

const std::vector<std::string> kRun = {"--headless", "--seed", "1", "--clock", "2025-01-01T10:00:00", "--autoplay", "--check-saves"};
const std::vector<std::string> kScreens = {"MenuUI",  "LevelUI",         "GameUI",    "SettlementUI",    "InnUI",
                                           "ChestPavilionUI", "SmithyUI", "MainLineGuideUI", "GuideUI"};

struct Road {
    test::AppRun app;
    nlohmann::json report;
    nlohmann::json settings;
};

// One road run on `data` up to level `until`, its report in `dir`.
Road RunRoad(const std::filesystem::path& dir, const std::filesystem::path& data, int until, const std::string& name) {
    std::vector<std::string> args = kRun;
    const std::filesystem::path report = dir / (name + ".json");
    args.insert(args.end(), {"--until-level", std::to_string(until), "--data-dir", data.string(), "--report", report.string()});
    Road r;
    r.app = test::RunApp(args, dir, test::PlaythroughApp());
    if (const std::string text = test::Slurp(report); !text.empty()) r.report = nlohmann::json::parse(text);
    if (const std::string text = test::Slurp(data / "settings.json"); !text.empty()) r.settings = nlohmann::json::parse(text);
    return r;
}

int Stored(const nlohmann::json& settings, const std::string& key) {
    return settings.contains(key) ? settings[key].value("value", -1) : -1;
}

std::vector<std::string> SaveCheckErrors(const nlohmann::json& report) {
    std::vector<std::string> out;
    for (const auto& line : report["log"]["errors"])
        if (line.get<std::string>().rfind("check-saves", 0) == 0) out.push_back(line);
    return out;
}

// The four save files, decrypted with the game's key; null for a file that is missing or not JSON.
std::vector<nlohmann::json> Saves(const std::filesystem::path& data) {
    std::vector<nlohmann::json> out;
    for (const char* name : {"PlayerDataBase", "PlayerDataSource", "PlayerDataEquip", "PlayerDataChest"}) {
        const std::optional<std::string> text = CommonFunction::AesDecrypt(test::Slurp(data / "GameDB" / (std::string(name) + ".dat")));
        out.push_back(text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json());
        if (out.back().is_discarded()) out.back() = nullptr;
    }
    return out;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

TEST(Road, LevelsOneToThirtyInOneRunWinWithTheGuidesAndTheSavesAsPlayed) {
    test::TempDir dir;
    const auto start = std::chrono::steady_clock::now();
    const Road r = RunRoad(dir.path(), dir.path() / "data", 30, "road");
    std::printf("the road 1-30 in one run: %.1f s\n", Seconds(start));
    ASSERT_EQ(r.app.exitCode, 0) << r.app.err.substr(0, 3000);
    const nlohmann::json& rows = r.report["autoplay"];
    ASSERT_EQ(rows.size(), 30u) << rows.dump();
    for (int k = 1; k <= 30; ++k) {
        EXPECT_EQ(rows[k - 1]["level"], k);
        EXPECT_EQ(rows[k - 1]["result"], "success") << rows[k - 1].dump();
        EXPECT_GE(rows[k - 1]["tries"].get<int>(), 1);
    }
    EXPECT_TRUE(SaveCheckErrors(r.report).empty()) << r.report["log"]["errors"].dump();
    EXPECT_EQ(Stored(r.settings, "Normal_CurLevelID"), 31);
    const std::vector<nlohmann::json> saves = Saves(dir.path() / "data");
    for (const nlohmann::json& save : saves) EXPECT_TRUE(save.is_object());
    EXPECT_EQ(saves[0].value("CurMainLineGuideID", -1), 9);
    EXPECT_EQ(r.report["guide"]["progress"], 9);
    const std::set<std::string> shown(r.report["screensShown"].begin(), r.report["screensShown"].end());
    for (const std::string& screen : kScreens) EXPECT_TRUE(shown.count(screen)) << screen << " never shown: " << r.report["screensShown"].dump();
}

TEST(Road, OneProcessALevelOnOneDirectoryGoesOnFromTheSave) {
    test::TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    const auto start = std::chrono::steady_clock::now();
    std::set<std::string> shown;
    for (int k = 1; k <= 30; ++k) {
        const Road r = RunRoad(dir.path(), data, k, "r" + std::to_string(k));
        ASSERT_EQ(r.app.exitCode, 0) << "level " << k << ": " << r.app.err.substr(0, 3000);
        const nlohmann::json& rows = r.report["autoplay"];
        ASSERT_FALSE(rows.empty()) << "level " << k;
        EXPECT_EQ(rows.back()["level"], k);
        EXPECT_EQ(rows.back()["result"], "success");
        EXPECT_TRUE(SaveCheckErrors(r.report).empty()) << "level " << k << ": " << r.report["log"]["errors"].dump();
        EXPECT_EQ(Stored(r.settings, "Normal_CurLevelID"), k + 1);
        EXPECT_EQ(Stored(r.settings, "Normal_GoalCompleteSign_" + std::to_string(k)) % 2, 1) << "level " << k << "'s door";
        for (const auto& s : r.report["screensShown"]) shown.insert(s.get<std::string>());
        if (k == 30) {
            EXPECT_EQ(Saves(data)[0].value("CurMainLineGuideID", -1), 9);
        }
    }
    std::printf("the road 1-30 one process a level: %.1f s\n", Seconds(start));
    for (const std::string& screen : kScreens) EXPECT_TRUE(shown.count(screen)) << screen << " never shown";
}

// A level not won is played again, 3 tries at most: a returning player (the guides done, level 1
// current) leaves level 1 after its first round each time, through the menu, the map and its card
// again; a new player's level 1 keeps the settings button greyed, so the road ends at once.
TEST(Road, ALevelLeftIsPlayedAgainThreeTimesAtMostAndALevelThatCannotBeLeftEndsTheRoad) {
    test::TempDir dir;
    struct Case {
        const char* name;
        int guideProgress;  // -1: an empty data directory
        int tries;
        const char* error;
    };
    const Case cases[] = {{"returning", 9, 3, "not won (timeout, try 3 of 3)"}, {"new", -1, 1, "cannot be left"}};
    for (const Case& c : cases) {
        const std::filesystem::path data = dir.path() / c.name;
        if (c.guideProgress >= 0) test::WriteGuideProgressSave(data, c.guideProgress);
        std::vector<std::string> args = kRun;
        const std::filesystem::path report = dir.path() / (std::string(c.name) + ".json");
        args.insert(args.end(), {"--max-rounds", "1", "--data-dir", data.string(), "--report", report.string()});
        const test::AppRun app = test::RunApp(args, dir.path(), test::PlaythroughApp());
        EXPECT_EQ(app.exitCode, 7) << c.name << ": " << app.err.substr(0, 2000);
        const nlohmann::json r = nlohmann::json::parse(test::Slurp(report), nullptr, false);
        ASSERT_TRUE(r.is_object()) << c.name;
        ASSERT_EQ(r["autoplay"].size(), 1u) << c.name << ": " << r["autoplay"].dump();
        EXPECT_EQ(r["autoplay"][0]["level"], 1);
        EXPECT_EQ(r["autoplay"][0]["result"], "timeout");
        EXPECT_EQ(r["autoplay"][0]["tries"], c.tries) << c.name;
        EXPECT_NE(r["log"]["errors"].dump().find(c.error), std::string::npos) << c.name << ": " << r["log"]["errors"].dump();
        if (c.tries == 3) {
            EXPECT_NE(r["screensShown"].dump().find("LevelUI"), std::string::npos) << "the map's card starts each try";
        }
    }
}

// Hurt before a level, with 20 diamonds: the inn's rest first (the guides done, so nothing else
// leads there; two hearts cost 10), then the map and the level with full hearts.
TEST(Road, AHurtPlayerHealsAtTheInnBeforeTheLevel) {
    test::TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data / "GameDB");
    const auto sealed = CommonFunction::AesEncrypt(nlohmann::json({{"HP", 1}, {"CurMainLineGuideID", 9}}).dump());
    ASSERT_TRUE(sealed);
    std::ofstream(data / "GameDB" / "PlayerDataBase.dat", std::ios::binary) << *sealed;
    const nlohmann::json diamonds = {{"Key", 1}, {"Value", 20}};
    const auto source = CommonFunction::AesEncrypt(nlohmann::json({{"SourceNumData", {diamonds}}}).dump());
    ASSERT_TRUE(source);
    std::ofstream(data / "GameDB" / "PlayerDataSource.dat", std::ios::binary) << *source;
    const Road r = RunRoad(dir.path(), data, 1, "healed");
    ASSERT_EQ(r.app.exitCode, 0) << r.app.err.substr(0, 2000);
    EXPECT_NE(r.report["screensShown"].dump().find("InnUI"), std::string::npos) << r.report["screensShown"].dump();
    ASSERT_EQ(r.report["autoplay"].size(), 1u);
    EXPECT_EQ(r.report["autoplay"][0]["hearts"], 3) << "level 1 loses no heart at seed 1: it started with 3";
}

// What the road does with a main-line guide step, from what it shows.
TEST(Road, AGuideStepsLitControlIsTappedOnceTheLockLiftsAndAStepWithoutOneOnItsBackdrop) {
    using Autoplay::ChooseGuideTap;
    using Autoplay::GuideTap;
    struct Case {
        bool shown, locked, hasTarget, lit, onlyBackdrop;
        GuideTap tap;
    };
    const Case cases[] = {
        {false, false, true, true, false, GuideTap::None},     // no step: the screens decide
        {true, true, true, true, false, GuideTap::Wait},       // the lock would take the touch
        {true, true, false, false, false, GuideTap::Wait},
        {true, false, true, true, false, GuideTap::Target},    // the lit control
        {true, false, true, false, false, GuideTap::Wait},     // lit later (the step's delay)
        {true, false, false, false, false, GuideTap::Backdrop},  // nothing to light: the backdrop closes it
        {true, false, true, true, true, GuideTap::Backdrop},   // every touch goes to the backdrop
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseGuideTap(c.shown, c.locked, c.hasTarget, c.lit, c.onlyBackdrop), c.tap)
            << c.shown << c.locked << c.hasTarget << c.lit << c.onlyBackdrop;
}

}  // namespace
