/*
 * Checks the helpers that resource loading builds on, with no scene or fixture: asset paths made
 * from short names, the bare file name taken out of a path, the CRC-32 of a text and the MList
 * container. The path and file name tests run over tables whose rows do not depend on each other.
 * The checksums matter beyond this test, because the resource tests look up cached assets by the
 * CRC of their path. The list test is one long sequence in which most steps work on what the
 * earlier ones left, so its order must be kept.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "resources/ABSourcePath.h"
#include "resources/ABUtility.h"
#include "resources/Crc32.h"
#include "resources/MList.h"

using namespace ABSystem;

TEST(ABSourcePath, Templates) {
    struct Case {
        std::string got, want;
    };
    // Sounds and images take their extension from the enum argument, while the other helpers have
    // a fixed one. The two player helpers end in the same file name and differ only in the folder.
    const Case cases[] = {
        {ABSourcePath::GetSoundPath("btn_click", EMusicType::wav), "Assets/ABResource/Sound/btn_click.wav"},
        {ABSourcePath::GetSoundPath("bgm_inlevel", EMusicType::mp3), "Assets/ABResource/Sound/bgm_inlevel.mp3"},
        {ABSourcePath::GetSoundPath("x", EMusicType::ogg), "Assets/ABResource/Sound/x.ogg"},
        {ABSourcePath::GetPrefabPath("A"), "Assets/ABResource/Prefab/A.prefab"},
        {ABSourcePath::GetUIPrefabPath("MenuUI"), "Assets/ABResource/Prefab/UI/MenuUI.prefab"},
        {ABSourcePath::GetPlayerPath(), "Assets/ABResource/Prefab/Monster/Player.prefab"},
        {ABSourcePath::GetUIPlayerPath(), "Assets/ABResource/Prefab/UI/Player.prefab"},
        {ABSourcePath::GetMonsterPath("Boss1"), "Assets/ABResource/Prefab/Monster/Boss1.prefab"},
        {ABSourcePath::GetLevelPrefabPath("Door"), "Assets/ABResource/Prefab/Level/Door.prefab"},
        {ABSourcePath::GetGuideObjPath("Hand"), "Assets/ABResource/Prefab/Guide/Hand.prefab"},
        {ABSourcePath::GetLevelConfigPath("12"), "Assets/ABResource/Config/Level/12.asset"},
        {ABSourcePath::GetScriptableConfigPath("RangeData"), "Assets/ABResource/Config/RangeData.asset"},
        {ABSourcePath::GetAtlasPath("UIAtlas"), "Assets/ABResource/Texture/Atlas/UIAtlas.spriteatlas"},
        {ABSourcePath::GetFontPath("Num"), "Assets/ABResource/Font/Num.fontsettings"},
        {ABSourcePath::GetSpritePath("icon_gold", EImageType::png), "Assets/ABResource/Texture/Sprite/icon_gold.png"},
        {ABSourcePath::GetTexturePath("bg", EImageType::jpg), "Assets/ABResource/Texture/Raw/bg.jpg"},
        {ABSourcePath::GetScenePath("Test"), "Assets/ABResource/Scene/Test.prefab"},
        {ABSourcePath::GetMatGreyPath("Grey"), "Assets/ABResource/Material/Grey.mat"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(ABUtility, GetFileNameByPath) {
    // The name starts after the last slash and ends at the dot of what remains. For "a.b/c.d" that
    // leaves "c.d" and then "c"; for "x/.hidden" the dot comes first, so nothing is left.
    const std::pair<const char*, const char*> cases[] = {
        {"Assets/ABResource/Texture/Atlas/UIAtlas.spriteatlas", "UIAtlas"},
        {"Assets/ABResource/Scene/Test.prefab", "Test"},
        {"noext", "noext"},
        {"dir/noext", "noext"},
        {"a.b/c", "c"},  // a dot only in a folder name is no extension
        {"a.b/c.d", "c"},
        {"x/.hidden", ""},
        {"", ""},
        {"dir/", ""},
    };
    for (const auto& [path, want] : cases) EXPECT_EQ(ABUtility::GetFileNameByPath(path), want) << path;
}

TEST(Crc32Key, KnownAnswersAndUtf8) {
    EXPECT_EQ(Crc32::GetCrc32(""), 0u);
    EXPECT_EQ(Crc32::GetCrc32("123456789"), 0xCBF43926u);
    // "宝箱" as UTF-8 bytes E5 AE 9D E7 AE B1; the standard CRC of those six bytes.
    EXPECT_EQ(Crc32::GetCrc32("宝箱"), Crc32::GetCrc32("\xE5\xAE\x9D\xE7\xAE\xB1"));
    // The line above compares two results of the same function, so it shows only that the literal
    // is compiled as UTF-8. The fixed number also catches bytes above 0x7F being handled wrongly.
    EXPECT_EQ(Crc32::GetCrc32("\xE5\xAE\x9D\xE7\xAE\xB1"), 0x5739E744u);
}

TEST(MList, GrowsReadsAndRemoves) {
    MList<int> l;
    EXPECT_EQ(l.Capacity(), 8);
    for (int i = 0; i < 9; ++i) l.Add(i);
    // The ninth element does not fit into 8 places, and the capacity doubles.
    EXPECT_EQ(l.Capacity(), 16);
    EXPECT_EQ(l.Count(), 9);
    try {
        (void)l[l.Count()];
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "index out of range");
    }
    // Remove reports whether it found something: 0 is taken out and the rest moves down, while 42
    // is not in the list and changes nothing.
    EXPECT_TRUE(l.Remove(0));
    EXPECT_EQ(l[0], 1);
    EXPECT_FALSE(l.Remove(42));
    // Dequeue takes from the head and Pop from the tail, which leaves 2 to 7.
    EXPECT_EQ(l.Dequeue(), 1);
    EXPECT_EQ(l.Pop(), 8);
    l.InsertToHead(-1);
    // Index 100 lies far past the seven elements, so 99 is appended at the end instead of the call
    // throwing.
    l.Insert(100, 99);
    EXPECT_EQ(l.ToArray(), (std::vector<int>{-1, 2, 3, 4, 5, 6, 7, 99}));
    l.Clear();
    EXPECT_THROW(l.GetFirst(false), std::invalid_argument);
    try {
        MList<int> bad(0);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid capatity:0");
    }
    // The list is empty here and the function would never be called, yet a null one is still
    // refused.
    EXPECT_THROW(l.ForEach(nullptr), std::invalid_argument);
}
