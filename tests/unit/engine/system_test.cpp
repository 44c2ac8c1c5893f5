/*
 * Exercises file handling, path checks, log silencing and the typed JSON settings store against
 * real files. Tests that need a directory make their own temporary one, so no leftovers pass
 * between them. The settings tests put a file or some values in place, open a store, perhaps save,
 * and then judge the result through a second store or the raw files. Where messages are counted,
 * the log capture is started before the step that may log, since it can only count what comes
 * after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "support/TempDir.h"

using namespace engine;

TEST(FileSystem, AtomicWriteReplacesAndLeavesNoTemporaries) {
    test::TempDir dir;
    // Nothing here makes the sub directory, so the first write has to create it.
    auto file = dir.path() / "sub" / "a.txt";
    ASSERT_TRUE(fs::WriteFileAtomic(file, "one"));
    ASSERT_TRUE(fs::WriteFileAtomic(file, "two"));
    EXPECT_EQ(*fs::ReadFile(file), "two");
    // A temporary left beside the target by either write would raise this count to 2.
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(file.parent_path())) { (void)e; ++entries; }
    EXPECT_EQ(entries, 1);
}

TEST(FileSystem, AtomicWriteIntoUnwritablePlaceFailsAndKeepsOld) {
    std::string error;
    // The kernel lets nobody create directories under /proc, not even root, so this fails
    // whichever user runs the tests.
    EXPECT_FALSE(fs::WriteFileAtomic("/proc/definitely/not/here.txt", "x", &error));
    EXPECT_FALSE(error.empty());
}

TEST(FileSystem, MoveAsideKeepsNewestCopies) {
    test::TempDir dir;
    auto file = dir.path() / "save.dat";
    // The rounds write "0" to "4" and keep three copies. The newest is .bad, older ones shift to
    // .bad.1 and .bad.2, so "4", "3" and "2" remain while "0" and "1" fall off the end.
    for (int i = 0; i < 5; ++i) {
        fs::WriteFileAtomic(file, std::to_string(i));
        ASSERT_TRUE(fs::MoveAside(file, 3));
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(*fs::ReadFile(dir.path() / "save.dat.bad"), "4");
    EXPECT_EQ(*fs::ReadFile(dir.path() / "save.dat.bad.1"), "3");
    EXPECT_EQ(*fs::ReadFile(dir.path() / "save.dat.bad.2"), "2");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "save.dat.bad.3"));
}

TEST(FileSystem, SafeRelativePaths) {
    struct Case { const char* path; bool ok; };
    // Refused are the empty path, absolute paths, paths that climb out through "..", and empty
    // segments, whether from a double slash or a trailing one.
    const Case cases[] = {
        {"Config/ChestData", true}, {"a/b/c.png", true}, {"", false}, {"/etc/passwd", false},
        {"../x", false}, {"a/../../x", false}, {"a//b", false}, {"a/", false}, {"..", false},
    };
    for (auto& c : cases) EXPECT_EQ(fs::IsSafeRelativePath(c.path), c.ok) << c.path;
}

// The silence keeps stderr quiet while it lives, counts what was written, lets other sinks see
// every record, and gives stderr back.
TEST(LogSilenceTest, CountsDropsAndRestoresStderr) {
    testing::internal::CaptureStderr();
    {
        // Declared before the silence, so it is destroyed after it and is listening for all three
        // messages.
        LogCapture inner(false);
        LogSilence quiet;
        Log::Warning("w");
        Log::Error("e1");
        Log::Error("e2");
        EXPECT_EQ(quiet.Count(LogLevel::Info), 0);
        EXPECT_EQ(quiet.Count(LogLevel::Warning), 1);
        EXPECT_EQ(quiet.Count(LogLevel::Error), 2);
        EXPECT_EQ(inner.Records().size(), 3u) << "other sinks still get the records";
    }
    Log::Info("after");
    // An exact match: if any of the three silenced lines had leaked, it would stand before this
    // one.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[log] after\n");
}

TEST(Settings, TypedValuesSurviveASaveAndReload) {
    test::TempDir dir;
    auto file = dir.path() / "settings.json";
    {
        // This store ends with the block, so the second one can learn the values only from the
        // file.
        SettingsStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        store.SetInt("a", 7);
        store.SetFloat("b", 1.5f);
        store.SetString("c", "中文");
        EXPECT_FALSE(std::filesystem::exists(file)) << "only Save writes";
        ASSERT_TRUE(store.Save());
    }
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("a"), 7);
    EXPECT_FLOAT_EQ(store.GetFloat("b"), 1.5f);
    EXPECT_EQ(store.GetString("c"), "中文");
    // The key holds the float 1.5. It is not cut down to 1; the caller's 3 comes back instead.
    EXPECT_EQ(store.GetInt("b", 3), 3) << "a value of another type reads as the default";
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
}

TEST(Settings, ASaveClearsTheTemporariesOfAWriteCutShort) {
    test::TempDir dir;
    auto file = dir.path() / "settings.json";
    // A kill inside the write leaves its temporary; an unrelated file stays.
    std::ofstream(dir.path() / "settings.json.tmp.Ab12Cd") << "{\"half";
    // Shares the settings file's name as a prefix but has no ".tmp." part, so a cleanup that
    // matched on the prefix alone would delete it.
    std::ofstream(dir.path() / "settings.json.bak") << "kept";
    SettingsStore store(file);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"settings.json", "settings.json.bak"}));
}

TEST(Settings, DamagedFileIsMovedAsideWithOneError) {
    test::TempDir dir;
    auto file = dir.path() / "settings.json";
    fs::WriteFileAtomic(file, "{not json");
    // Started before the store exists, so the error is counted whether the file is read on
    // construction or at the first lookup.
    LogCapture log;
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("x", 5), 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "settings.json.bad"));
    // The store stays usable after the damage: a new file goes under the old name, and the copy
    // set aside keeps its bytes.
    store.SetInt("x", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(*fs::ReadFile(dir.path() / "settings.json.bad"), "{not json");
}

// The text entry point reads what Save writes, replaces the file's values (the file is then never
// read over them), and a damaged text touches no file.
TEST(Settings, TextInMemoryStandsForTheFile) {
    test::TempDir dir;
    auto file = dir.path() / "settings.json";
    fs::WriteFileAtomic(file, R"({"a": {"type": "int", "value": 1}})");
    SettingsStore store(file);
    ASSERT_TRUE(store.ReadText(R"({"a": {"type": "int", "value": 2}, "s": {"type": "string", "value": "中文"}})"));
    EXPECT_EQ(store.GetInt("a"), 2) << "the file is not read over the text's values";
    store.SetFloat("f", 0.25f);
    // Never saved, so other.json must still not exist at the end; reading and writing text alone
    // creates no file.
    SettingsStore copy(dir.path() / "other.json");
    ASSERT_TRUE(copy.ReadText(store.WriteText()));
    EXPECT_EQ(copy.GetInt("a"), 2);
    EXPECT_EQ(copy.GetString("s"), "中文");
    EXPECT_FLOAT_EQ(copy.GetFloat("f"), 0.25f);

    LogCapture log;
    std::string error;
    // The entry has a type but no value, and the error names the key at fault.
    EXPECT_FALSE(copy.ReadText(R"({"a": {"type": "int"}})", &error));
    EXPECT_EQ(error, "bad entry a");
    EXPECT_FALSE(copy.HasKey("a")) << "a damaged text leaves the store empty";
    EXPECT_EQ(log.Records().size(), 0u) << "the caller reports it";
    // The first store holds 2 for this key, but without a Save the file still says 1.
    EXPECT_EQ(*fs::ReadFile(file), R"({"a": {"type": "int", "value": 1}})");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "other.json"));
}

TEST(Settings, OutOfRangeNumbersMarkTheFileDamaged) {
    // In turn: far too large for an int; 2 to the power 32, which would wrap to 0 in 32 bits; not
    // a whole number; and above the largest float, about 3.4e38.
    const char* files[] = {R"({"a": {"type": "int", "value": 1.1e101}})", R"({"a": {"type": "int", "value": 4294967296}})",
                           R"({"a": {"type": "int", "value": 2.5}})", R"({"a": {"type": "float", "value": 1e39}})"};
    for (const char* text : files) {
        test::TempDir dir;
        auto file = dir.path() / "settings.json";
        fs::WriteFileAtomic(file, text);
        LogCapture log;
        SettingsStore store(file);
        EXPECT_EQ(store.GetInt("a", 5), 5) << text;
        // The count is what proves the float case, because GetInt would return 5 for a valid float
        // entry too.
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
    }
}

TEST(Settings, NonFiniteFloatIsRefusedSoTheFileStaysReadable) {
    test::TempDir dir;
    auto file = dir.path() / "settings.json";
    SettingsStore store(file);
    store.SetInt("keep", 3);
    store.SetFloat("vol", 0.5f);
    LogCapture log;
    // JSON has no way to write infinity or NaN. A refused value leaves the key as it was, so vol
    // keeps 0.5 and nan is never created, with one warning each.
    store.SetFloat("vol", std::numeric_limits<float>::infinity());
    store.SetFloat("nan", std::nanf(""));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    ASSERT_TRUE(store.Save());
    SettingsStore again(file);
    EXPECT_EQ(again.GetInt("keep"), 3);
    EXPECT_FLOAT_EQ(again.GetFloat("vol"), 0.5f);
    EXPECT_FALSE(again.HasKey("nan"));
    // The capture was still running while the second store loaded, so zero errors means the saved
    // file parsed.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(Settings, TextThatIsNotUtf8DoesNotStopTheSave) {
    test::TempDir dir;
    auto file = dir.path() / "settings.json";
    SettingsStore store(file);
    store.SetInt("keep", 3);
    // The byte 0xff cannot occur anywhere in valid UTF-8.
    store.SetString("name", "ab\xff");
    ASSERT_TRUE(store.Save());
    SettingsStore again(file);
    EXPECT_EQ(again.GetInt("keep"), 3);
    EXPECT_EQ(again.GetString("name"), "ab\xef\xbf\xbd") << "the bad byte became U+FFFD";
}
