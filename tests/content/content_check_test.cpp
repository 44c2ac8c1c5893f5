/*
 * Runs the content checker over the built data set and over damaged copies of it, and loads the
 * same data through the game's own readers. The checker returns one text line per fault, so an
 * empty list means a sound set and the damage tests look for an exact message in the joined lines.
 * Damage is done to a temporary copy, which leaves the built data untouched for other tests. The
 * loading tests instead point the global content path at the built set, and have to put the old
 * path back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "Config/ChapterData.h"
#include "Config/ConfigManger.h"
#include "Config/Const.h"
#include "Config/CurveData.h"
#include "Config/ScriptableConfigManager.h"
#include "resources/ResourceManager.h"
#include "ContentCheck.h"
#include "engine/render/Material.h"
#include "engine/system/Log.h"
#include "framework/helpers/CommonFunction.h"
#include "engine/system/FileSystem.h"
#include "support/TempDir.h"

namespace {

// Puts one message on each line, so a failed expectation prints the whole error list and a single
// substring search can cover it.
std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// A copy of the built data set with one table row changed.
class DataCopy {
public:
    // dir_ is a member, so the temporary folder already exists when this body copies the data into
    // it.
    DataCopy() { std::filesystem::copy(PB_CONTENT_DIR, dir_.path(), std::filesystem::copy_options::recursive); }
    // Rewrites one JSON table inside the copy. The ASSERT macros need a void function and return
    // from Patch alone: after a failed patch the calling test still goes on to run the checker.
    void Patch(const std::string& table, uint32_t id, const std::string& field, const nlohmann::json& value) {
        const auto file = dir_.path() / "Resources" / "Config" / (table + ".json");
        auto doc = nlohmann::json::parse(*engine::fs::ReadFile(file));
        bool found = false;
        // The loop does not stop at the first match, so rows sharing the ID would all be changed.
        // Patching the field "ID" itself also works, because a row is compared before it is
        // written.
        for (auto& row : doc["m_Datas"])
            if (row["ID"] == id) {
                // Assigning through the key adds the field when the row lacks it. The SourceData
                // "Colour" case depends on this to create a field unknown to the table.
                row[field] = value;
                found = true;
            }
        ASSERT_TRUE(found) << table << " " << id;
        ASSERT_TRUE(engine::fs::WriteFileAtomic(file, doc.dump()));
    }
    const std::filesystem::path& Path() const { return dir_.path(); }

private:
    test::TempDir dir_;
};

}  // namespace

TEST(ContentCheck, DefaultDataSetIsSound) {
    // The same entry point as in the damage tests below, run on unchanged data. If this fails,
    // their messages may be mixed with faults that were there already.
    const auto errors = contentcheck::CheckDataDir(PB_CONTENT_DIR);
    EXPECT_TRUE(errors.empty()) << Join(errors);
}

// Each broken reference is reported on its own, naming the table, the row and the field.
TEST(ContentCheck, DanglingReferencesAreNamed) {
    // One patch (table, row ID, field, new value) and the text the checker has to give for it.
    struct Case {
        const char* table;
        uint32_t id;
        const char* field;
        nlohmann::json value;
        std::string expected;
    };
    // Some values break a rule rather than a reference. The drop chances "2,85;1,20" add up to 85
    // + 20 = 105, above 100. Text 14 normally reads "第{0}关" with one placeholder, so "关卡" drops
    // the value it takes. The chapter case patches EndID but expects the report under StartID.
    const Case cases[] = {
        {"TaskDailyData", 8, "Chest", "5,1", "Config/TaskDailyData row 8, field Chest: chest 5 has no ChestData row"},
        {"TaskDailyData", 2, "DesValue2", 42, "Config/TaskDailyData row 2, field DesValue2: material 42 has no SourceData row"},
        {"EquipData", 102, "DesID", 7777, "Config/EquipData row 102, field DesID: text 7777 has no LanguageData row"},
        {"MonsterData", 201, "MoveRangeName", "nowhere", "Config/MonsterData row 201, field MoveRangeName: range \"nowhere\" is not in RangeData"},
        {"MonsterData", 301, "ScriptName", "Elite_9", "Config/MonsterData row 301, field ScriptName: \"Elite_9\" is not a registered boss class"},
        {"MonsterData", 401, "CustomParams", "0,3,1,0", "Config/MonsterData row 401, field CustomParams: Elite_Snow's maximum charge must be at least 1"},
        {"MonsterData", 302, "CustomParams", "5,3,0", "Config/MonsterData row 302, field CustomParams: Elite_2's direction must be 1 (left) to 4 (down)"},
        {"BlockData", 12, "DropSource", "2,85;1,20", "Config/BlockData row 12, field DropSource: chances add up to 105, more than 100"},
        {"ChestData", 2, "Award", "1,4,8;9,1,2", "Config/ChestData row 2, field Award: material 9 has no SourceData row"},
        {"ChapterData", 2, "EndID", 59, "Config/ChapterData row 2, field StartID: chapters hold 30 levels each"},
        {"LanguageData", 14, "Content", "关卡", "Config/LanguageData row 14, field Content: takes 1 values"},
        {"TaskDailyData", 1, "Type", 3, "Config/TaskDailyData row 1, field Type: nothing counts tasks of type 3"},
        {"SourceData", 3, "Colour", "red", "Config/SourceData: row 3: Colour is not a field of the table"},
        {"SourceData", 3, "Icon", "tu_nowhere",
         "Config/SourceData row 3, field Icon: sprite \"tu_nowhere\" is not in the bundles (wanted "
         "Assets/ABResource/Texture/Sprite/tu_nowhere.png, packed in \"UIAtlas\")"},
        {"MonsterData", 301, "SoundHurt", "snake_nowhere",
         "Config/MonsterData row 301, field SoundHurt: sound \"snake_nowhere\" is not in the bundles (wanted "
         "Assets/ABResource/Sound/snake_nowhere.wav, .mp3 or .ogg)"},
        {"ChestData", 2, "OpenBox", "OpenBox_9",
         "Config/ChestData row 2, field OpenBox: screen template \"OpenBox_9\" is not in the bundles (wanted "
         "Assets/ABResource/Prefab/UI/OpenBox_9.prefab)"},
        {"EquipData", 103, "ShowEffect", "Weapon_909",
         "Config/EquipData row 103, field ShowEffect: screen template \"Weapon_909\" is not in the bundles (wanted "
         "Assets/ABResource/Prefab/UI/Weapon_909.prefab)"},
    };
    for (const auto& c : cases) {
        // A new copy per case keeps the patches from piling up, so a message can come from this
        // case's change alone.
        DataCopy data;
        data.Patch(c.table, c.id, c.field, c.value);
        const auto errors = contentcheck::CheckDataDir(data.Path());
        const auto all = Join(errors);
        // A substring search lets the checker report further lines for the same patch; the test
        // asks just that the expected one is among them.
        EXPECT_NE(all.find(c.expected), std::string::npos) << c.table << " " << c.id << " " << c.field << ":\n" << all;
    }
}

TEST(ContentCheck, DuplicateRowsAreNamed) {
    DataCopy data;
    // Renumbering row 3 to 2 leaves two rows with ID 2, which is the duplicate the message names.
    data.Patch("ChestData", 3, "ID", 2);
    const auto all = Join(contentcheck::CheckDataDir(data.Path()));
    EXPECT_NE(all.find("Config/ChestData: row 2 is given twice (only the first one is used)"), std::string::npos) << all;
}

TEST(ContentCheck, UnreadableTableStopsTheCheckWithItsError) {
    DataCopy data;
    // A word in a numeric column fails while the table is being read, before references between
    // tables can be compared.
    data.Patch("EquipData", 101, "Durability", "three");
    const auto errors = contentcheck::CheckDataDir(data.Path());
    // Exactly one line is expected: the read error ends the check, so no follow-up faults may
    // appear. The size is asserted first because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u) << Join(errors);
    EXPECT_EQ(errors[0], "Config/EquipData: row 101, field Durability: expected a signed 32-bit number, found \"three\"");
}

// The start-up readers (built-in resources and the bundle index) find the whole data set.
TEST(ContentCheck, StartUpReadersLoadTheDefaultDataSet) {
    // The content path is global state, so the old value is kept for putting back.
    const auto saved = engine::Paths::ContentPath();
    engine::Paths::SetContentPath(PB_CONTENT_DIR);
    // Capturing starts before the readers run, so whatever they log while loading is counted
    // below.
    engine::LogCapture log;
    ABSystem::ResourceManager::Instance().Initialize();
    Config::ConfigManger::Instance().Initialize();
    ScriptableConfigManager::Instance().Initialize();
    const auto tuning = CurveData::Load();
    // Restored before the first ASSERT, since a failing ASSERT leaves the test at once and would
    // skip a later restore.
    engine::Paths::SetContentPath(saved);
    // Both counts have to be zero for the sum to be zero; less severe messages are allowed.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(Config::ConfigManger::Instance().LoadedTables().size(), 11u);
    ASSERT_NE(ScriptableConfigManager::Instance().GetRangeConfig(Const::GoblinAttackRangeName), nullptr);
    EXPECT_EQ(ScriptableConfigManager::Instance().GetRangeConfig(Const::RangeName::fangxing_1)->size(), 8u);
    EXPECT_EQ(Config::ConfigManger::Instance().GetDataList<Config::ChapterData>()->size(), 3u);
    EXPECT_EQ(CommonFunction::GetStringData(14), "第{0}关");
    EXPECT_GT(tuning.FallCurve.Length(), 1);
    // Empties the shared table manager so that the loaded tables do not carry over into other
    // tests.
    Config::ConfigManger::Instance().Clear();
}

TEST(ContentCheck, NamedAssetsAreListedWithTheirPlace) {
    const auto refs = contentcheck::ReferencedAssets(PB_CONTENT_DIR);
    // Gives the first reference with this kind and name, or null. The return type is spelled out
    // because the two returns have different types. The pointer leads into refs, so it is valid as
    // long as that list lives.
    auto find = [&](const std::string& kind, const std::string& name) -> const contentcheck::AssetRef* {
        for (const auto& r : refs)
            if (r.kind == kind && r.name == name) return &r;
        return nullptr;
    };
    const auto* click = find("sound", "btn_click");
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->found);  // made by the placeholder art
    const auto* enter = find("sound", "buddha_enter");
    ASSERT_NE(enter, nullptr);
    // The sound is named inside the compound CustomParams text, so this also shows that names
    // within such parameters are collected, with the row they came from.
    EXPECT_EQ(enter->where, "Config/MonsterData row 601, field CustomParams");
    ASSERT_NE(find("monster template", "Color1"), nullptr);
    ASSERT_NE(find("sprite", "tu_zuanshi"), nullptr);
    EXPECT_TRUE(find("sprite", "tu_zuanshi")->found);
    EXPECT_TRUE(find("sprite", "an_zhangjie_3")->found);
    EXPECT_TRUE(enter->found);
    EXPECT_EQ(find("sound", "0"), nullptr);  // empty cells name nothing
}

TEST(ContentCheck, SharedMaterialsLoadFromTheBundles) {
    const auto saved = engine::Paths::ContentPath();
    engine::Paths::SetContentPath(PB_CONTENT_DIR);
    engine::LogCapture log;
    ABSystem::ResourceManager::Instance().Initialize();
    // Both materials are fetched while the content path still points at the built set; the path
    // goes back before anything is asserted.
    auto grey = CommonFunction::MAT_GRAY();
    auto lock = CommonFunction::MAT_CAPTERLOCK();
    engine::Paths::SetContentPath(saved);
    // The last log record explains a failed load. The empty test guards back(), which must not be
    // called on an empty list.
    ASSERT_NE(grey, nullptr) << (log.Records().empty() ? "" : log.Records().back().text);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(grey->Shader(), engine::MaterialShader::Grey);
    EXPECT_EQ(lock->Shader(), engine::MaterialShader::ChapterLock);
    // Pointers are compared here, so a second call has to hand out the same object, not an equal
    // copy.
    EXPECT_EQ(CommonFunction::MAT_GRAY(), grey);  // kept
}
