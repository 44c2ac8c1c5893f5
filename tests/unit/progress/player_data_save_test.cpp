// The four records on disk: their exact text, round trips, the per-file fallback and the repairs
// of damaged records.
#include <filesystem>
#include <string>

#include "ProgressFixture.h"
#include "engine/system/Crypto.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/storage/FileUtils.h"

using namespace progress_test;
namespace fs = std::filesystem;

namespace {

// Saves, loads and damages the four player records and compares the results with literal JSON,
// dates and log lines. Most tests plant files with WritePlain, which encrypts JSON as the game
// does, or WriteRaw, which skips the encryption, then load them through PlayerData and check its
// state. The opposite direction goes through SaveData or FileUtils::SaveFile, and Plain decrypts
// the file for comparison. These strings pin layout as well as values, so a changed indent, member
// order or default fails them.
const char* kNewBase =
    "{\n  \"HP\": 3,\n  \"CurMainLineGuideID\": 0,\n  \"DailyTaskList\": {},\n  \"DailyTaskDataCount\": {},\n"
    "  \"DTDailyTime\": \"0001-01-01T00:00:00.0000000\"\n}";
const char* kNewSource = "{\n  \"SourceNumData\": {}\n}";
const char* kNewEquip =
    "{\n  \"UsedWeapon\": [\n    0,\n    0,\n    0\n  ],\n  \"UsedWeaponList\": [],\n  \"UsedArmor\": 0,\n"
    "  \"UsedMedicine\": 0,\n  \"WeaponDurability\": {},\n  \"TipWeaponUnlock\": []\n}";
// The one new-player record here that depends on the clock: LastOpenTime is the test clock's noon
// with its +08:00 offset, while DTDailyTime above is the minimum date and carries no offset.
const char* kNewChestAtNoon = "{\n  \"ChestOpenTimeList\": [],\n  \"LastOpenTime\": \"2024-05-01T12:00:00.0000000+08:00\"\n}";

class SaveData : public ProgressTest {
protected:
    // Returns a marker instead of failing, so a comparison that goes wrong prints which step
    // broke: no file, or a file that did not decrypt.
    static std::string Plain(const std::string& name) {
        auto text = engine::fs::ReadFile(FileUtils::SaveFilePath(name));
        if (!text) return "<missing>";
        auto plain = CommonFunction::AesDecrypt(*text);
        return plain ? *plain : "<undecryptable>";
    }
    // Creates the directory first, as a test may start without one or have just removed it. The
    // helper must return void because ASSERT_TRUE leaves by a plain return; that ends the helper,
    // not the calling test.
    static void WritePlain(const std::string& name, const std::string& json) {
        fs::create_directories(FileUtils::SavePath());
        ASSERT_TRUE(engine::fs::WriteFileAtomic(FileUtils::SaveFilePath(name), *CommonFunction::AesEncrypt(json)));
    }
    // For damage in the encrypted layer itself, which WritePlain could not produce since it would
    // encrypt the damaged text correctly.
    static void WriteRaw(const std::string& name, const std::string& content) {
        fs::create_directories(FileUtils::SavePath());
        ASSERT_TRUE(engine::fs::WriteFileAtomic(FileUtils::SaveFilePath(name), content));
    }
    // The suffix is appended to the complete file name, not swapped for its extension.
    static bool MovedAside(const std::string& name) { return fs::exists(FileUtils::SaveFilePath(name).string() + ".bad"); }
};

}  // namespace

TEST_F(SaveData, NewPlayerRecordsHaveTheirExactText) {
    LoadTables();
    PlayerData& pd = *PlayerData::Instance();
    pd.LoadData();  // before the first daily reset
    // Saved straight after LoadData, which is why kNewBase expects empty daily maps and the
    // minimum DTDailyTime.
    ASSERT_TRUE(pd.SaveData());
    EXPECT_EQ(Plain("PlayerDataBase"), kNewBase);
    EXPECT_EQ(Plain("PlayerDataSource"), kNewSource);
    EXPECT_EQ(Plain("PlayerDataEquip"), kNewEquip);
    EXPECT_EQ(Plain("PlayerDataChest"), kNewChestAtNoon) << "a new player's chain starts at the first start";
}

TEST_F(SaveData, FilledRecordsKeepOrderAndTimesThroughTheContainer) {
    PlayerDataBase base;
    base.HP = 1;
    base.CurMainLineGuideID = 4;
    // The keys go in as 9, 2, 5, neither ascending nor descending, so a map that sorts on saving
    // fails the text check below, which wants 2 directly after 9.
    base.DailyTaskList.Set(9, ETaskState::Unclaimed);
    base.DailyTaskList.Set(2, ETaskState::Unlock);
    base.DailyTaskList.Set(5, ETaskState::Finished);
    base.DailyTaskDataCount.Set(9, 30);
    base.DailyTaskDataCount.Set(2, 0);
    // Seven decimals fill the whole fraction of the written format, so any rounding on the way to
    // disk shows.
    base.DTDailyTime = engine::DateTime::Now().AddSeconds(0.1234567);
    PlayerDataEquip equip;
    // An empty slot between two weapons and a durability of 0 are legal states and must come back
    // as they are, not be dropped as empty.
    equip.UsedWeapon = {104, 0, 101};
    equip.UsedWeaponList = {101, 104};
    equip.WeaponDurability.Set(104, 0);
    equip.WeaponDurability.Set(101, 3);
    equip.TipWeaponUnlock = {103};
    PlayerDataChest chest;
    chest.LastOpenTime = engine::DateTime::Now().AddDays(1);
    chest.ChestOpenTimeList.emplace_back(2, engine::DateTime::Now().AddSeconds(60));
    chest.ChestOpenTimeList.emplace_back(1, chest.LastOpenTime);
    PlayerDataSource source;
    source.SourceNumData.Set(3, 7);
    source.SourceNumData.Set(1, 0);

    // Goes through FileUtils directly, without PlayerData, so the round trip tests the file format
    // alone and these ids need not fit the game's rules.
    ASSERT_TRUE(FileUtils::SaveFile("PlayerDataBase", base));
    ASSERT_TRUE(FileUtils::SaveFile("PlayerDataEquip", equip));
    ASSERT_TRUE(FileUtils::SaveFile("PlayerDataChest", chest));
    ASSERT_TRUE(FileUtils::SaveFile("PlayerDataSource", source));
    // LoadFile returns an optional. Comparing it whole makes an unreadable file a plain failure,
    // where dereferencing an empty one would be undefined.
    EXPECT_EQ(FileUtils::LoadFile<PlayerDataBase>("PlayerDataBase"), base);
    EXPECT_EQ(FileUtils::LoadFile<PlayerDataEquip>("PlayerDataEquip"), equip);
    EXPECT_EQ(FileUtils::LoadFile<PlayerDataChest>("PlayerDataChest"), chest);
    EXPECT_EQ(FileUtils::LoadFile<PlayerDataSource>("PlayerDataSource"), source);

    const std::string text = Plain("PlayerDataBase");
    // A filled map is written as an array of Key/Value objects and a task state by its name; the
    // empty map in kNewBase is written as {}.
    EXPECT_NE(text.find("\"DailyTaskList\": [\n    {\n      \"Key\": 9,\n      \"Value\": \"Unclaimed\"\n    },\n    {\n      \"Key\": 2,"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"DTDailyTime\": \"2024-05-01T12:00:00.1234567+08:00\""), std::string::npos) << text;
    EXPECT_NE(Plain("PlayerDataChest").find("{\n      \"chestID\": 2,\n      \"chestOpenTime\": \"2024-05-01T12:01:00.0000000+08:00\"\n    }"),
              std::string::npos)
        << Plain("PlayerDataChest");
}

TEST_F(SaveData, TimesWithAnotherOffsetBecomeLocal) {
    // Both texts name the same instant: 06:30 at +02:00 is 04:30 UTC, which is 12:30 at +08:00.
    // The fraction is given once with seven digits and once with one, and both must read as half a
    // second.
    WritePlain("PlayerDataChest",
               R"({"ChestOpenTimeList": [{"chestID": 1, "chestOpenTime": "2024-05-01T06:30:00.5000000+02:00"}],
                   "LastOpenTime": "2024-05-01T04:30:00.5Z"})");
    PlayerData& pd = Start();
    const auto queue = pd.GetCurAllChest();
    // Ends the test on an empty queue, since queue[0] below would then be out of range.
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].chestOpenTime.ToIsoString(), "2024-05-01T12:30:00.5000000+08:00");
    EXPECT_EQ(pd.ChestRecord().LastOpenTime.ToIsoString(), "2024-05-01T12:30:00.5000000+08:00");
}

// Each case spoils one file; only that record restarts, and a damaged file is kept aside.
TEST_F(SaveData, OnlyTheUnreadableFileRestartsAndIsKeptAside) {
    // The good values differ from a new player's (HP 2 against 3, guide id 5 against 0, one
    // material, one weapon), so a record that was read can be told from one that restarted.
    const std::string goodBase = R"({"HP": 2, "CurMainLineGuideID": 5})";
    const std::string goodSource = R"({"SourceNumData": [{"Key": 2, "Value": 40}]})";
    const std::string goodEquip = R"({"UsedWeapon": [101, 0, 0], "UsedWeaponList": [101], "WeaponDurability": [{"Key": 101, "Value": 2}]})";
    struct Case {
        const char* what;
        const char* file;   // the spoiled file
        std::string text;   // its plain JSON (or raw content when raw)
        bool raw = false;
    };
    // 32 bytes is a valid AES-256 key length, so the encryption itself succeeds and the file is
    // proper Base64 that the game's own key cannot turn back into the record.
    const std::string otherKey(32, 'k');
    // The two raw cases damage the encrypted layer: 20 Base64 characters decode to 15 bytes, less
    // than one 16-byte AES block. The others are encrypted correctly and are wrong inside.
    // 4294967296 is 2^32, which would become 0 if it were cut to 32 bits instead of refused.
    const Case cases[] = {
        {"truncated Base64", "PlayerDataEquip", (*CommonFunction::AesEncrypt(goodEquip)).substr(0, 20), true},
        {"another key", "PlayerDataEquip", engine::crypto::Base64Encode(*engine::crypto::AesEcbEncrypt(otherKey, goodEquip)), true},
        {"not JSON", "PlayerDataSource", "{\"SourceNumData\": [", false},
        {"a bad state name", "PlayerDataBase", R"({"HP": 2, "DailyTaskList": [{"Key": 1, "Value": "Done"}]})", false},
        {"a state as a number", "PlayerDataBase", R"({"HP": 2, "DailyTaskList": [{"Key": 1, "Value": 2}]})", false},
        {"a count beyond 32 bits", "PlayerDataSource", R"({"SourceNumData": [{"Key": 2, "Value": 4294967296}]})", false},
        {"a negative id", "PlayerDataEquip", R"({"UsedWeaponList": [-1]})", false},
        {"a fraction", "PlayerDataBase", R"({"HP": 2.5})", false},
        {"a null member", "PlayerDataBase", R"({"HP": null})", false},
        {"a bad date-time", "PlayerDataBase", R"({"DTDailyTime": "2024-13-01T00:00:00.0000000"})", false},
        {"a non-empty object as a map", "PlayerDataSource", R"({"SourceNumData": {"2": 40}})", false},
        {"an entry without Value", "PlayerDataSource", R"({"SourceNumData": [{"Key": 2}]})", false},
        {"not an object", "PlayerDataEquip", "[1, 2, 3]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Also removes the .bad files; one left by an earlier case for the same record would
        // satisfy MovedAside.
        fs::remove_all(FileUtils::SavePath());
        WritePlain("PlayerDataBase", goodBase);
        WritePlain("PlayerDataSource", goodSource);
        WritePlain("PlayerDataEquip", goodEquip);
        // Overwrites one of the good files just written, so the other two show that the damage
        // stays within its own record.
        if (c.raw) {
            WriteRaw(c.file, c.text);
        } else {
            WritePlain(c.file, c.text);
        }
        // Declared inside the loop so that the count of exactly one error belongs to this case
        // alone.
        engine::LogCapture log;
        LoadTables();
        PlayerData& pd = *PlayerData::Instance();
        pd.LoadData();
        // A std::string, because == between two char pointers would compare addresses and + could
        // not append the suffix.
        const std::string spoiled = c.file;
        EXPECT_EQ(pd.HP(), spoiled == "PlayerDataBase" ? 3 : 2);
        EXPECT_EQ(pd.CurMainLineGuideID(), spoiled == "PlayerDataBase" ? 0 : 5);
        EXPECT_EQ(pd.SourceRecord().SourceNumData.Count(), spoiled == "PlayerDataSource" ? 0u : 1u);
        EXPECT_EQ(pd.HasWeapon(101), spoiled != "PlayerDataEquip");
        EXPECT_EQ(log.Count(engine::LogLevel::Error, spoiled + ".dat is unreadable"), 1);
        EXPECT_TRUE(MovedAside(spoiled));
        EXPECT_FALSE(fs::exists(FileUtils::SaveFilePath(spoiled))) << "the next save writes a fresh file beside the kept one";
    }
}

TEST_F(SaveData, NoDirectoryGivesANewPlayerSilently) {
    // Capturing begins before Start, so an error logged while loading would be counted. An absent
    // file is normal for a new player, unlike an unreadable one.
    engine::LogCapture log;
    PlayerData& pd = Start();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(pd.HP(), 3);
    EXPECT_EQ(pd.CurUsedWeapon(), (std::vector<uint32_t>{0, 0, 0}));
    EXPECT_EQ(pd.ChestRecord().LastOpenTime, engine::DateTime::Now());
    EXPECT_FALSE(fs::exists(FileUtils::SavePath())) << "loading writes nothing";
}

TEST_F(SaveData, AbsentMembersKeepDefaultsAndEmptyMapsReadAsObjectsOrArrays) {
    // An empty map may be {} or []; an object with entries is refused, as the cases above show.
    WritePlain("PlayerDataBase", R"({"HP": 1, "DailyTaskList": {}, "DailyTaskDataCount": []})");
    // The unknown member Extra is ignored, and the absent UsedWeapon becomes three empty slots.
    WritePlain("PlayerDataEquip", R"({"WeaponDurability": [{"Key": 103, "Value": 4}], "Extra": true})");
    // Both times are left out and read as MinValue. With no chest file at all, LastOpenTime would
    // be the current time instead.
    WritePlain("PlayerDataChest", R"({"ChestOpenTimeList": [{"chestID": 2}]})");
    engine::LogCapture log;
    PlayerData& pd = Start();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(pd.HP(), 1);
    EXPECT_EQ(pd.CurUsedWeapon(), (std::vector<uint32_t>{0, 0, 0}));
    EXPECT_EQ(pd.GetWeaponDurability(103), 4);
    ASSERT_EQ(pd.GetCurAllChest().size(), 1u);
    EXPECT_EQ(pd.GetCurAllChest()[0].chestOpenTime, engine::DateTime::MinValue());
    EXPECT_EQ(pd.ChestRecord().LastOpenTime, engine::DateTime::MinValue()) << "a chest record read from a file is used as read";
}

TEST_F(SaveData, DamagedRecordsAreRepairedAndTheRepairsLogged) {
    WritePlain("PlayerDataBase", R"({"HP": 7, "DailyTaskDataCount": [{"Key": 1, "Value": -4}]})");
    WritePlain("PlayerDataSource", R"({"SourceNumData": [{"Key": 2, "Value": -5}, {"Key": 3, "Value": 6}]})");
    WritePlain("PlayerDataEquip", R"({"UsedWeapon": [104, 999], "UsedWeaponList": [101, 101, 0, 103, 104, 301],
                                      "WeaponDurability": [{"Key": 101, "Value": -1}]})");
    engine::LogCapture log;
    PlayerData& pd = Start();
    EXPECT_EQ(pd.HP(), 3);
    EXPECT_EQ(pd.baseData.DailyTaskDataCount[1], 0);
    EXPECT_EQ(pd.GetSourceNum(2), 0);
    EXPECT_EQ(pd.GetSourceNum(3), 6);
    // Dropping the zero and the second 101 leaves 101, 103, 104, 301; the last three of these
    // stay.
    EXPECT_EQ(pd.EquipRecord().UsedWeaponList, (std::vector<uint32_t>{103, 104, 301})) << "distinct, the three equipped last";
    // 104 keeps slot 0 because the list has it. 999 is not in the list and goes, and the two free
    // slots take the remaining 103 and 301 in list order.
    EXPECT_EQ(pd.CurUsedWeapon(), (std::vector<uint32_t>{104, 103, 301})) << "slots agree with the list";
    EXPECT_EQ(pd.GetWeaponDurability(101), 0);
    // Six members are damaged: HP, a daily count, a material, the slots, the list and a
    // durability. The lower bound leaves room for a member that logs more than one line.
    EXPECT_GE(log.Count(engine::LogLevel::Warning, "repaired"), 6);
    EXPECT_TRUE(log.Contains("save file PlayerDataBase repaired: HP was 7, now 3"));

    // A consistent record is left alone and logs nothing.
    log.Clear();
    // Saving first puts the repaired values in the files, so this load shows that a repair leaves
    // nothing for a second one to change.
    pd.SaveData();
    pd.LoadData();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "repaired"), 0);
}

TEST_F(SaveData, SavesOnPauseQuitAndRequestsButNotOnResume) {
    PlayerData& pd = Start();
    // Reads the file anew at each call, so the checks see what is on disk and not what PlayerData
    // holds in memory. It is empty while no save has happened.
    auto base = [] { return FileUtils::LoadFile<PlayerDataBase>("PlayerDataBase"); };
    pd.ChangeHP(-1);
    scene_.BroadcastApplicationPause(false);
    EXPECT_FALSE(base().has_value()) << "resuming does not save the player data";
    scene_.BroadcastApplicationPause(true);
    ASSERT_TRUE(base().has_value());
    EXPECT_EQ(base()->HP, 2);

    pd.ChangeHP(-1);
    pd.SaveSoon();
    // Asking twice in one frame is allowed; after the tick no request is left pending.
    pd.SaveSoon();
    EXPECT_EQ(base()->HP, 2) << "a requested save waits for the end of the frame";
    scene_.Tick(1.0 / 60);
    EXPECT_EQ(base()->HP, 1);
    EXPECT_FALSE(pd.SavePending());

    pd.ChangeHP(-1);
    // No Tick follows: the quit has to save at once, as there may be no further frame.
    scene_.BroadcastApplicationQuit();
    EXPECT_EQ(base()->HP, 0);
    EXPECT_EQ(PlayerData::Instance(), &pd) << "the quit keeps the instance";
}

TEST_F(SaveData, ARecordSetNeverLoadedDoesNotOverwriteThePlayersFiles) {
    WritePlain("PlayerDataSource", R"({"SourceNumData": [{"Key": 2, "Value": 40}]})");
    engine::LogCapture log;
    PlayerData& pd = *PlayerData::Instance();  // made, but start-up never loaded it
    EXPECT_FALSE(pd.SaveData());
    scene_.BroadcastApplicationQuit();
    // The planted text is on one line, while a save writes indented JSON, so even a rewrite with
    // equal values would be noticed.
    EXPECT_EQ(Plain("PlayerDataSource"), R"({"SourceNumData": [{"Key": 2, "Value": 40}]})");
    EXPECT_FALSE(std::filesystem::exists(FileUtils::SaveFilePath("PlayerDataBase")));
    EXPECT_TRUE(log.Contains("player data not saved: it was never loaded"));
}

TEST_F(SaveData, ClearDataWritesNewRecordsAndKeepsMemory) {
    PlayerData& pd = Start();
    // The gain makes file and memory differ after the clear: no materials on disk, 5 units in
    // memory.
    pd.ObtainSource(2, 5);
    pd.ClearData();
    EXPECT_EQ(Plain("PlayerDataSource"), kNewSource);
    EXPECT_EQ(pd.GetSourceNum(2), 5);
}
