// The player data of a headless run: a scripted quit writes the four save files, and the next
// start reads them back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/system/DateTime.h"
#include "framework/helpers/CommonFunction.h"
#include "support/RunApp.h"
#include "support/TempDir.h"

namespace {

// A file that cannot be decrypted gives a marker with its path instead of an exception, so a text
// comparison shows which file it was. The marker is not JSON, so parsing it throws and fails the
// test.
std::string Plain(const std::filesystem::path& file) {
    auto plain = CommonFunction::AesDecrypt(test::Slurp(file));
    return plain ? *plain : "<undecryptable " + file.string() + ">";
}

}  // namespace

TEST(ProgressSave, AScriptedQuitWritesTheNewPlayerAndTheNextStartReadsItBack) {
    test::TempDir dir;
    // The directory is not there yet, which makes the first run a new player's.
    const auto data = dir.path() / "d";
    const auto script = dir.path() / "input.txt";
    std::ofstream(script) << "20 quit\n";
    auto run = test::RunApp({"--headless", "--data-dir", data.string(), "--input", script.string()}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const auto db = data / "GameDB";
    // A fatal check, since the contents of these files are read next.
    for (const char* name : {"PlayerDataBase", "PlayerDataSource", "PlayerDataEquip", "PlayerDataChest"})
        ASSERT_TRUE(std::filesystem::exists(db / (std::string(name) + ".dat"))) << name;
    // The decrypted text is compared character by character, so key order, indentation and line
    // breaks are part of what is checked, not just the values.
    EXPECT_EQ(Plain(db / "PlayerDataSource.dat"), "{\n  \"SourceNumData\": {}\n}");
    EXPECT_EQ(Plain(db / "PlayerDataEquip.dat"),
              "{\n  \"UsedWeapon\": [\n    0,\n    0,\n    0\n  ],\n  \"UsedWeaponList\": [],\n  \"UsedArmor\": 0,\n"
              "  \"UsedMedicine\": 0,\n  \"WeaponDurability\": {},\n  \"TipWeaponUnlock\": []\n}");

    const auto base = nlohmann::ordered_json::parse(Plain(db / "PlayerDataBase.dat"));
    EXPECT_EQ(base["HP"], 3);
    EXPECT_EQ(base["CurMainLineGuideID"], 0);
    ASSERT_TRUE(base["DailyTaskList"].is_array()) << "today's tasks were dealt at start-up";
    for (const auto& entry : base["DailyTaskList"]) {
        const auto state = entry["Value"].get<std::string>();
        // The task with key 99 is the exception: it starts as "Unclaimed" and the others as
        // "Unlock".
        EXPECT_TRUE(state == (entry["Key"] == 99 ? "Unclaimed" : "Unlock")) << entry.dump();
    }
    EXPECT_TRUE(engine::DateTime::ParseIso(base["DTDailyTime"].get<std::string>()).has_value());

    const auto chest = nlohmann::ordered_json::parse(Plain(db / "PlayerDataChest.dat"));
    EXPECT_EQ(chest["ChestOpenTimeList"], nlohmann::ordered_json::array());
    // Kept as a string of its own, because the second run may write the same file again before the
    // two times are compared.
    const std::string firstStart = chest["LastOpenTime"].get<std::string>();
    EXPECT_EQ(firstStart.size(), 33u) << "a clock time with its offset: " << firstStart;

    // The second start reads the records: a new chest record would carry this start's time.
    auto again = test::RunApp({"--headless", "--data-dir", data.string(), "--input", script.string()}, dir.path());
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.err.find("unreadable"), std::string::npos) << again.err;
    // An unchanged time shows that the old record was read back, as the second start happens at a
    // later moment.
    EXPECT_EQ(nlohmann::ordered_json::parse(Plain(db / "PlayerDataChest.dat"))["LastOpenTime"], firstStart);
    EXPECT_FALSE(std::filesystem::exists(db / "PlayerDataBase.dat.bad"));
}
