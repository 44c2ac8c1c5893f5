/*
 * Checks the wrappers that keep one settings value each: int, bool, string and a masked int. An
 * object reads its key once, keeps its own copy and writes each change straight to the store, so
 * the tests compare the object with the store after every step. Constructing one writes nothing,
 * and an object does not notice later changes made through the store or another object.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/system/Settings.h"
#include "framework/storage/PrefsBool.h"
#include "framework/storage/PrefsCheatInt.h"
#include "framework/storage/PrefsInt.h"
#include "framework/storage/PrefsString.h"
#include "support/TempDir.h"

using namespace Extend::PlayerPrefsValues;
using engine::Settings;

namespace {

class StoredValues : public ::testing::Test {
protected:
    // The store must be current before a value object is constructed, since construction reads it.
    void SetUp() override { Settings::Use(&store_); }
    void TearDown() override { Settings::Use(nullptr); }
    test::TempDir dir_;
    engine::SettingsStore store_{dir_.path() / "settings.json"};
};

}  // namespace

TEST_F(StoredValues, IntReadsOnceAndWritesAtOnce) {
    PrefsInt absent("PlayerManager_latestSword", 0);
    EXPECT_EQ(absent, 0);
    EXPECT_FALSE(store_.HasKey("PlayerManager_latestSword")) << "constructing writes nothing";

    store_.SetInt("Normal_CurLevelID", 4);
    PrefsInt a("Normal_CurLevelID", 1);
    PrefsInt b("Normal_CurLevelID", 1);
    EXPECT_EQ(a.GetValue(), 4);

    ++a;
    EXPECT_EQ(store_.GetInt("Normal_CurLevelID"), 5) << "++ writes";
    // This is the first time b is asked, after the store already holds 5, so the 4 must have been
    // read when b was constructed.
    EXPECT_EQ(b.GetValue(), 4) << "two objects on one key do not see each other";
    --a;
    EXPECT_EQ(store_.GetInt("Normal_CurLevelID"), 4);

    EXPECT_EQ(a + 10, 14);
    EXPECT_EQ(a - 10, -6);
    EXPECT_EQ(store_.GetInt("Normal_CurLevelID"), 4) << "+ and - do not write";
    EXPECT_EQ(a.GetValue(), 4);

    a.ChangeValue(3);
    // 4 + 3 + 2 = 9, and the call returns the object it was given.
    EXPECT_EQ(&PrefsInt::Increment(a, 2), &a);
    EXPECT_EQ(store_.GetInt("Normal_CurLevelID"), 9);
    EXPECT_EQ(a.ToString(), "9");

    store_.SetInt("Normal_CurLevelID", 100);
    EXPECT_EQ(a.GetValue(), 9) << "a change by other code is not seen";

    PrefsInt big("big", INT_MAX);
    ++big;
    EXPECT_EQ(big.GetValue(), INT_MIN) << "wraps like a 32-bit register";
}

TEST_F(StoredValues, EmptyKeyThrows) {
    // Caught by hand because the message is checked as well as the type.
    try {
        PrefsInt bad("", 1);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "prefsKey must not be null or empty");
    }
    EXPECT_THROW(PrefsCheatInt("", 1), std::invalid_argument);
}

TEST_F(StoredValues, BoolIsTrueOnlyForAStoredOne) {
    struct Case { int stored; bool expect; };
    for (auto c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        store_.SetInt("GameAnalyticsUtil_isFirstLaunch", c.stored);
        // The default is true, so each false here must come from the stored number.
        EXPECT_EQ(static_cast<bool>(PrefsBool("GameAnalyticsUtil_isFirstLaunch", true)), c.expect) << c.stored;
    }
    PrefsBool fresh("TestClass b", true);
    EXPECT_TRUE(fresh);
    EXPECT_FALSE(store_.HasKey("TestClass b"));
    fresh.SetValue(false);
    // The fallback 9 is neither 0 nor 1, so a missing key would fail the check.
    EXPECT_EQ(store_.GetInt("TestClass b", 9), 0);
    fresh.SetValue(true);
    EXPECT_EQ(store_.GetInt("TestClass b", 9), 1);
}

TEST_F(StoredValues, StringReadsDefaultAndWrites) {
    PrefsString s("name", "默认");
    EXPECT_EQ(s.GetValue(), "默认");
    s.SetValue("勇者");
    EXPECT_EQ(store_.GetString("name"), "勇者");
    EXPECT_EQ(PrefsString("name", "x").ToString(), "勇者");
}

TEST_F(StoredValues, CheatIntKeepsOnlyTheMaskedNumberInMemory) {
    // A fixed seed makes the masks the same on every run.
    engine::Random::InitState(7);
    store_.SetInt("TestClass 9", 1234);
    PrefsCheatInt a("TestClass 9", 4);
    PrefsCheatInt b("TestClass 9", 4);
    EXPECT_EQ(a.GetValue(), 1234);
    EXPECT_EQ(b.GetValue(), 1234);
    EXPECT_EQ(static_cast<int>(a), 1234);
    EXPECT_EQ(a.ToString(), "1234") << "the text shows the number, not its mask";
    EXPECT_EQ(a == 1234, true);

    const PrefsInt& baseA = a;
    const PrefsInt& baseB = b;
    // Read through the base type, which would give the masked number if the call were not virtual.
    EXPECT_EQ(baseA.GetValue(), 1234) << "the getter is virtual";
    EXPECT_EQ(PrefsCheatInt::Decrypt(PrefsCheatInt::Encrypt(1234, 77), 77), 1234);

    a.SetValue(7);
    EXPECT_EQ(store_.GetInt("TestClass 9"), 7);
    EXPECT_EQ(a.GetValue(), 7);
    // b still has its own 1234 although a has stored 7, hence 1234 + 1.
    EXPECT_EQ(baseB + 1, 1235) << "PrefsInt arithmetic goes through the unmasked number";

    ++a;
    EXPECT_EQ(store_.GetInt("TestClass 9"), 8);
    // Unlike on PrefsInt, + changes and stores the value: 8 + 2 = 10.
    PrefsCheatInt& same = a + 2;
    EXPECT_EQ(&same, &a) << "+ changes the object in place";
    EXPECT_EQ(store_.GetInt("TestClass 9"), 10);
    // The result is dropped on purpose; the object itself goes from 10 to -10.
    a - 20;
    EXPECT_EQ(a.GetValue(), -10);
    --a;
    EXPECT_EQ(store_.GetInt("TestClass 9"), -11);
}

TEST_F(StoredValues, CheatIntMasksDifferBetweenObjects) {
    engine::Random::InitState(99);
    // A subclass sees the masked cache; compare it between many objects on one key.
    struct Peek : PrefsCheatInt {
        using PrefsCheatInt::PrefsCheatInt;
        // Returns the cached field as it lies in memory, without unmasking.
        int Raw() const { return _value; }
    };
    int differing = 0;
    Peek first("TestClass 11", 1);
    for (int i = 0; i < 20; ++i) {
        Peek other("TestClass 11", 1);
        EXPECT_EQ(other.GetValue(), 1);
        if (other.Raw() != first.Raw()) ++differing;
    }
    // Not all 20, because two objects may happen to draw the same mask.
    EXPECT_GE(differing, 18);
    EXPECT_EQ(store_.HasKey("TestClass 11"), false);
}
