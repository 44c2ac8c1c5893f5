/*
 * Checks the save files from record to disk and back: a record becomes indented JSON, is encrypted
 * with AES-256 in ECB mode and is written as Base64 under GameDB in the persistent data directory.
 * The tests go through SaveFile and LoadFile, or plant hand-made content to reach the error paths,
 * and then look at the file, the log and any copy moved aside. Agreement with the openssl command,
 * the choice of key, a writer killed in mid-save and plain JSON resources are covered as well.
 * Data path and key are global, so the fixture points them at a temporary directory and resets
 * them around each test.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/assets/BuiltinResources.h"
#include "engine/system/Crypto.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "framework/storage/AesKey.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/storage/FileUtils.h"
#include "support/TempDir.h"

using engine::LogCapture;
using engine::LogLevel;
namespace fs = std::filesystem;

namespace {

struct TestRecord {
    int HP = 3;
    std::vector<unsigned> UsedWeapon{0, 0, 0};
    std::string Name = "勇者";
    // Lets a test compare a loaded record as a whole.
    bool operator==(const TestRecord&) const = default;
};
// Names the members that are saved, in the order the JSON text is expected to have.
PB_SAVE_RECORD(TestRecord, HP, UsedWeapon, Name)

const char* kPrettyRecord = "{\n  \"HP\": 2,\n  \"UsedWeapon\": [\n    5,\n    0,\n    7\n  ],\n  \"Name\": \"勇者\"\n}";

class SaveFiles : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = engine::Paths::PersistentDataPath();
        engine::Paths::SetPersistentDataPath(dir_.path());
        // Forgets a key chosen earlier, so the next Get() decides again from the environment or
        // the built-in key.
        AesKey::Reset();
    }
    void TearDown() override {
        engine::Paths::SetPersistentDataPath(saved_);
        AesKey::Reset();
    }
    // Plants any content under a save name, bypassing SaveFile. A failed ASSERT_TRUE leaves only
    // this helper, not the calling test.
    static void WriteRaw(const std::string& name, const std::string& content) {
        ASSERT_TRUE(engine::fs::WriteFileAtomic(FileUtils::SaveFilePath(name), content));
    }
    // Builds the same container as a real save but from any text, so JSON that SaveFile would not
    // produce can be tested.
    static std::string EncryptRaw(const std::string& plain) {
        return engine::crypto::Base64Encode(*engine::crypto::AesEcbEncrypt(AesKey::Get(), plain));
    }
    test::TempDir dir_;
    fs::path saved_;
};

std::string Hex(std::string_view bytes) {
    static const char* d = "0123456789abcdef";
    std::string out;
    // High half first: byte 0x4b becomes "4b". The unsigned type keeps bytes above 127 from giving
    // a negative index.
    for (unsigned char c : bytes) { out.push_back(d[c >> 4]); out.push_back(d[c & 15]); }
    return out;
}

// The shell returns a non-zero status when the command is not found.
bool HaveOpenssl() { return std::system("openssl version >/dev/null 2>&1") == 0; }

}  // namespace

TEST_F(SaveFiles, RoundTripWritesExactlyTheContainer) {
    TestRecord rec{2, {5, 0, 7}, "勇者"};
    LogCapture log;
    ASSERT_TRUE(FileUtils::SaveFile("PlayerDataBase", rec));
    EXPECT_EQ(FileUtils::SaveFilePath("PlayerDataBase"), dir_.path() / "GameDB" / "PlayerDataBase.dat");

    const std::string content = *engine::fs::ReadFile(FileUtils::SaveFilePath("PlayerDataBase"));
    EXPECT_EQ(content.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="), std::string::npos)
        << "only Base64: no byte-order mark, no line break";
    EXPECT_EQ(*CommonFunction::AesDecrypt(content), kPrettyRecord) << "indented JSON in declaration order, raw UTF-8";

    auto back = FileUtils::LoadFile<TestRecord>("PlayerDataBase");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, rec);
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(SaveFiles, AbsentMembersKeepTheirDefaults) {
    WriteRaw("PlayerDataBase", EncryptRaw(R"({"HP": 1, "Extra": true})"));
    auto rec = FileUtils::LoadFile<TestRecord>("PlayerDataBase");
    ASSERT_TRUE(rec);
    // HP comes from the file, the unknown member is ignored, and the two absent ones keep the
    // values the struct starts with.
    EXPECT_EQ(*rec, (TestRecord{1, {0, 0, 0}, "勇者"}));
}

TEST_F(SaveFiles, MissingDirectoryOrFileGivesNothingSilently) {
    LogCapture log;
    EXPECT_FALSE(fs::exists(FileUtils::SavePath()));
    EXPECT_FALSE(FileUtils::LoadFile<TestRecord>("PlayerDataBase"));
    // Second case: the directory is there but the file is not.
    fs::create_directories(FileUtils::SavePath());
    EXPECT_FALSE(FileUtils::LoadFile<TestRecord>("PlayerDataBase"));
    // A missing save is normal, as on a first start, so unlike an unreadable one it is not logged.
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(SaveFiles, CipherGivesNothingForEmptyText) {
    // Empty input gives an empty optional both ways, so a caller must check before dereferencing.
    EXPECT_FALSE(CommonFunction::AesEncrypt(""));
    EXPECT_FALSE(CommonFunction::AesDecrypt(""));
    auto coded = CommonFunction::AesEncrypt("中文 text");
    ASSERT_TRUE(coded);
    EXPECT_EQ(*CommonFunction::AesDecrypt(*coded), "中文 text");
}

TEST_F(SaveFiles, AgreesWithTheOpensslCommandLineBothWays) {
    if (!HaveOpenssl()) GTEST_SKIP() << "the openssl command is not installed; known-answer check against it skipped";
    // The -K option takes the raw key as hex digits, 64 for 32 bytes, so no password derivation or
    // salt is involved. With -A the Base64 text stays on one line, as in our files.
    const std::string hexKey = Hex(AesKey::Get());
    const fs::path plain = dir_.path() / "plain.json";

    // Ours -> openssl.
    ASSERT_TRUE(FileUtils::SaveFile("PlayerDataBase", TestRecord{2, {5, 0, 7}, "勇者"}));
    const std::string dec = "openssl enc -d -aes-256-ecb -base64 -A -K " + hexKey + " -in '" +
                            FileUtils::SaveFilePath("PlayerDataBase").string() + "' -out '" + plain.string() + "'";
    ASSERT_EQ(std::system(dec.c_str()), 0) << dec;
    EXPECT_EQ(*engine::fs::ReadFile(plain), kPrettyRecord);

    // openssl -> ours.
    const std::string theirs = "{\n  \"HP\": 1,\n  \"UsedWeapon\": [\n    9,\n    8,\n    0\n  ],\n  \"Name\": \"铁匠\"\n}";
    ASSERT_TRUE(engine::fs::WriteFileAtomic(plain, theirs));
    const std::string enc = "openssl enc -aes-256-ecb -base64 -A -K " + hexKey + " -in '" + plain.string() + "' -out '" +
                            FileUtils::SaveFilePath("PlayerDataEquip").string() + "'";
    ASSERT_EQ(std::system(enc.c_str()), 0) << enc;
    auto loaded = FileUtils::LoadFile<TestRecord>("PlayerDataEquip");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, (TestRecord{1, {9, 8, 0}, "铁匠"}));
}

TEST_F(SaveFiles, UnreadableFilesGiveNothingOneErrorAndAreMovedAside) {
    const std::string good = EncryptRaw(kPrettyRecord);
    const std::string otherKey =
        engine::crypto::Base64Encode(*engine::crypto::AesEcbEncrypt("000000000000000000000000zzzzzzzz", kPrettyRecord));
    // One block that decrypts to 16 bytes ending in 'X': not PKCS7 padding.
    const std::string badPadding = engine::crypto::Base64Encode(
        engine::crypto::AesEcbEncrypt(AesKey::Get(), "0123456789abcdeX")->substr(0, 16));
    // The 16 characters of badPadding fill one block and the cipher adds a second one holding only
    // padding. Keeping just the first block leaves 'X', 88, as the last byte, while PKCS7 allows 1
    // to 16.
    struct Case { const char* what; std::string content; };
    // The first cases fail one layer after another. Cutting 3 characters breaks a Base64 group;
    // cutting 8 keeps whole groups but loses 4 to 6 bytes, so the cipher text is no longer a
    // multiple of 16. Later cases decrypt well and fail in the JSON: 4294967299 is 2^32 + 3, which
    // would turn into a believable 3 if it were cut to 32 bits.
    const Case cases[] = {
        {"truncated Base64", good.substr(0, good.size() - 3)},
        {"truncated at a Base64 group", good.substr(0, good.size() - 8)},
        {"not Base64", "this is not a save file"},
        {"empty file", ""},
        {"written under another key", otherKey},
        {"bad padding", badPadding},
        {"bad JSON", EncryptRaw("{\"HP\": 3,")},
        {"wrong member type", EncryptRaw(R"({"HP": "three", "UsedWeapon": [0, 0, 0], "Name": "x"})")},
        {"not an object", EncryptRaw("null")},
        {"number too large for its member", EncryptRaw(R"({"HP": 1.1e101})")},
        {"whole number beyond 32 bits", EncryptRaw(R"({"HP": 4294967299})")},
        {"fraction for a whole number", EncryptRaw(R"({"HP": 2.5})")},
        {"negative for an unsigned member", EncryptRaw(R"({"UsedWeapon": [1, -1, 0]})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRaw("PlayerDataBase", c.content);
        // New for each case, so the counts start at zero.
        LogCapture log;
        EXPECT_FALSE(FileUtils::LoadFile<TestRecord>("PlayerDataBase"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(log.Records().size(), 1u);
        EXPECT_FALSE(fs::exists(FileUtils::SaveFilePath("PlayerDataBase")));
        // The copy holds the content of this case, so a later bad file replaces the copy left by
        // an earlier one.
        EXPECT_EQ(*engine::fs::ReadFile(FileUtils::SavePath() / "PlayerDataBase.dat.bad"), c.content);
        EXPECT_EQ(log.Records()[0].text.find(AesKey::Get()), std::string::npos) << "the key never reaches the log";
    }
    // The next save starts a new file; the moved-aside copy stays.
    ASSERT_TRUE(FileUtils::SaveFile("PlayerDataBase", TestRecord{}));
    EXPECT_TRUE(FileUtils::LoadFile<TestRecord>("PlayerDataBase"));
    EXPECT_TRUE(fs::exists(FileUtils::SavePath() / "PlayerDataBase.dat.bad"));
}

TEST_F(SaveFiles, FailedSaveKeepsThePreviousFile) {
    ASSERT_TRUE(FileUtils::SaveFile("PlayerDataBase", TestRecord{1, {1, 2, 3}, "a"}));
    const std::string before = *engine::fs::ReadFile(FileUtils::SaveFilePath("PlayerDataBase"));
    LogCapture log;
    // 0xff cannot occur in UTF-8, so the record is refused before the file on disk is touched.
    EXPECT_FALSE(FileUtils::SaveFile("PlayerDataBase", TestRecord{2, {}, "\xff\xfe not UTF-8"}));
    EXPECT_FALSE(FileUtils::SaveFile<TestRecord>("PlayerDataBase", nullptr)) << "missing data: nothing happens";
    EXPECT_FALSE(FileUtils::SaveFile("../outside", TestRecord{}));
    // One error for the bad text and one for the name that leaves the save directory; the null
    // record logs nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(*engine::fs::ReadFile(FileUtils::SaveFilePath("PlayerDataBase")), before);
    EXPECT_FALSE(fs::exists(dir_.path() / "outside.dat"));
}

TEST_F(SaveFiles, KeySettingAcceptsOnlyTheKeyForm) {
    struct Case { const char* key; bool ok; };
    // The form is 24 digits followed by 8 lower-case letters. The refused ones have a letter too
    // few, only 23 digits, a capital letter, or nothing at all.
    const Case cases[] = {{"123456789012345678901234abcdefgh", true}, {"123456789012345678901234abcdefg", false},
                          {"12345678901234567890123aabcdefgh", false}, {"123456789012345678901234abcdefgH", false},
                          {"", false}};
    for (auto& c : cases) EXPECT_EQ(AesKey::IsValid(c.key), c.ok) << c.key;
    EXPECT_TRUE(AesKey::IsValid(AesKey::Get())) << "the built-in key has the key form";

    const std::string builtIn = AesKey::Get();
    ASSERT_TRUE(FileUtils::SaveFile("PlayerDataBase", TestRecord{}));
    ASSERT_TRUE(AesKey::Set("999999999999999999999999qwertyui"));
    // A refused key leaves the one set before in use.
    EXPECT_FALSE(AesKey::Set("short"));
    EXPECT_EQ(AesKey::Get(), "999999999999999999999999qwertyui");
    {
        LogCapture log;
        EXPECT_FALSE(FileUtils::LoadFile<TestRecord>("PlayerDataBase")) << "a file opens only under its own key";
    }

    // Configuration through the environment; a malformed value is refused without being quoted.
    ::setenv(AesKey::kEnvironmentVariable, "111111111111111111111111asdfghjk", 1);
    // Get() keeps the key once chosen, so a changed environment is noticed only after a Reset().
    AesKey::Reset();
    EXPECT_EQ(AesKey::Get(), "111111111111111111111111asdfghjk");
    ::setenv(AesKey::kEnvironmentVariable, "111111111111111111111111ASDFGHJK", 1);
    AesKey::Reset();
    {
        LogCapture log;
        EXPECT_EQ(AesKey::Get(), builtIn);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_FALSE(log.Contains("ASDFGHJK"));
    }
    ::unsetenv(AesKey::kEnvironmentVariable);
}

namespace {

// A record big enough that a save takes a while, with a check that shows a torn write.
struct CrashRecord {
    int Counter = 0;
    std::string Payload;
    int Check = 0;
    bool operator==(const CrashRecord&) const = default;
};
PB_SAVE_RECORD(CrashRecord, Counter, Payload, Check)

CrashRecord MakeCrashRecord(int counter) {
    // Everything follows from the counter, so a loaded record can be rebuilt and compared. Counter
    // 27 gives 50000 times 'b', because 27 % 26 = 1, and Check 190.
    return {counter, std::string(50000, static_cast<char>('a' + counter % 26)), counter * 7 + 1};
}

}  // namespace

TEST_F(SaveFiles, SurvivesBeingKilledInTheMiddleOfSaves) {
    // The seed fixes the delays, but where a kill lands within a save still depends on the
    // machine.
    std::mt19937 rng(12345);
    int lastSeen = -1;
    LogCapture log;
    for (int round = 0; round < 12; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const int start = lastSeen + 1;  // counters only grow across rounds
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            // The child never leaves this loop except by the kill or _exit, so it cannot run on
            // into the rest of the test.
            for (int i = start;; ++i) {
                if (FileUtils::SaveFile("PlayerDataBase", MakeCrashRecord(i))) {
                    char b = 1;
                    // Reports the first finished save to the parent with one byte. _exit skips the
                    // exit handlers and buffered output the child copied from the parent.
                    if (i == start && ::write(fds[1], &b, 1) != 1) ::_exit(2);
                }
            }
        }
        ::close(fds[1]);
        char b = 0;
        // Waits until a file with at least the start counter exists. The parent's write end is
        // already closed, so a child that died early gives 0 here instead of blocking forever.
        ASSERT_EQ(::read(fds[0], &b, 1), 1) << "the child made its first save";
        ::close(fds[0]);
        // Up to 20 ms, so the kills fall at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Proves that the child ended by the signal and not through _exit(2).
        ASSERT_TRUE(WIFSIGNALED(status));

        auto rec = FileUtils::LoadFile<CrashRecord>("PlayerDataBase");
        ASSERT_TRUE(rec) << "round " << round;
        EXPECT_TRUE(*rec == MakeCrashRecord(rec->Counter)) << "a complete record";
        // The save with the start counter was confirmed before the kill, so an older record would
        // mean a finished save was lost.
        EXPECT_GE(rec->Counter, start);
        lastSeen = rec->Counter;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // The next save clears whatever temporaries the killed writers left.
    ASSERT_TRUE(FileUtils::SaveFile("PlayerDataBase", MakeCrashRecord(0)));
    // Counts every entry, so a leftover temporary or a copy moved aside would make it more than
    // one.
    int entries = 0;
    for (auto& e : fs::directory_iterator(FileUtils::SavePath())) { (void)e; ++entries; }
    EXPECT_EQ(entries, 1);
}

TEST(JsonFiles, BuiltInResourcesAndTexts) {
    test::TempDir dir;
    engine::BuiltinResources::SetRoot(dir.path());
    ASSERT_TRUE(engine::fs::WriteFileAtomic(dir.path() / "Config" / "Hero.json", R"({"HP": 2, "Name": "x"})"));
    // Resource names are relative to the root and leave out the ".json" ending.
    EXPECT_TRUE(FileUtils::FileExists("Config/Hero"));
    EXPECT_FALSE(FileUtils::FileExists("Config/Nobody"));
    auto rec = FileUtils::LoadJsonFile<TestRecord>("Config/Hero");
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->HP, 2);
    EXPECT_EQ(rec->Name, "x");
    EXPECT_FALSE(FileUtils::LoadJsonFile<TestRecord>("Config/Nobody"));
    LogCapture log;
    EXPECT_FALSE(FileUtils::LoadJsonFileByStr<TestRecord>("[1, 2"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // The root is global and this directory goes away with the test, so later tests must not find
    // it still set.
    engine::BuiltinResources::SetRoot({});
}
