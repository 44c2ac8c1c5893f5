/*
 * Exercises the configuration loaders against tables built in memory, so the tests read no config
 * files from disk. Rows written as JSON literals are turned into text by a small table store,
 * handed to the config manager as a callback, and then read back as typed rows, lists and query
 * results. The manager is a singleton shared by the tests, so the fixture clears it after each
 * one. Further tests call the cell parser, the range lookup and the single-table loader directly,
 * without that fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "Config/BlockData.h"
#include "Config/ChestData.h"
#include "Config/ConfigManger.h"
#include "Config/ConfigParse.h"
#include "Config/EquipData.h"
#include "Config/LanguageData.h"
#include "Config/MonsterData.h"
#include "Config/ScriptableConfigManager.h"
#include "Config/SourceData.h"
#include "Config/TaskDailyData.h"
#include "engine/system/Log.h"

using namespace Config;

namespace {

// Tables served from memory: "Config/<name>" -> {"m_Datas": rows}.
struct Tables {
    std::map<std::string, std::string> texts;
    // Wraps the rows in the object shape the loader expects and stores it as text, so parsing is
    // exercised as well. Returning the object itself allows chaining on a temporary. Adding the
    // same name twice replaces the earlier text.
    Tables& Add(const std::string& name, const nlohmann::json& rows) {
        texts["Config/" + name] = nlohmann::json{{"m_Datas", rows}}.dump();
        return *this;
    }
    // Stores the text untouched, for input that Add could not produce, such as truncated JSON or a
    // top-level array.
    Tables& Raw(const std::string& name, std::string text) {
        texts["Config/" + name] = std::move(text);
        return *this;
    }
    // The callback keeps a pointer to this object rather than a copy of the texts, so the Tables
    // must outlive any use of it. An unknown name yields nullopt, which stands for a missing table
    // and is not the same as an empty one.
    TextSource Source() const {
        return [this](const std::string& name) -> std::optional<std::string> {
            auto it = texts.find(name);
            if (it == texts.end()) return std::nullopt;
            return it->second;
        };
    }
};

// Runs a full load and returns the message of a ConfigLoadError, or an empty string when the load
// succeeds. Other exception types pass through and fail the calling test.
std::string LoadError(const Tables& tables) {
    engine::LogCapture quiet;
    try {
        ConfigManger::Instance().Initialize(tables.Source());
    } catch (const ConfigLoadError& e) {
        return e.what();
    }
    return "";
}

class ConfigTables : public ::testing::Test {
protected:
    // GoogleTest runs this even after a failed ASSERT, so rows from one test cannot leak into the
    // next through the singleton.
    void TearDown() override { ConfigManger::Instance().Clear(); }
    void Load(const Tables& t) {
        engine::LogCapture quiet;
        ConfigManger::Instance().Initialize(t.Source());
    }
};

}  // namespace

// The cell formats of the tables, one case per row of the table below.
TEST_F(ConfigTables, CellFormatsAtLoad) {
    Tables t;
    // Rows 1 to 3 give the three spellings of "no drops": "0", an empty text and an absent field.
    // In row 6, "x,5;7" parses leniently: "x" becomes 0 and the missing second number of "7"
    // becomes 0, giving {0,5} and {7,0}.
    t.Add("BlockData", {{{"ID", 1}, {"DropSource", "0"}},
                        {{"ID", 2}, {"DropSource", ""}},
                        {{"ID", 3}},
                        {{"ID", 4}, {"DropSource", "3,50;4,30;"}},
                        {{"ID", 5}, {"DropSource", "101,30;;"}},
                        {{"ID", 6}, {"DropSource", "x,5;7"}, {"Type", 5}}});
    t.Add("ChestData", {{{"ID", 1}, {"Award", "1,2,5;8,0,1"}}, {{"ID", 2}, {"Award", "0"}}, {{"ID", 3}, {"Award", "2,x,4"}}});
    // Task cells follow different rules from block cells. In "3,10;5" the lone "5" is dropped
    // instead of being padded with 0, and in "2,10,9" the third number is ignored.
    t.Add("TaskDailyData", {{{"ID", 1}, {"Source", "3,10;5"}, {"Chest", "5,1"}, {"Type", 7}},
                            {{"ID", 2}, {"Source", "3,10;"}, {"Chest", "0"}},
                            {{"ID", 3}, {"Source", "1,50;2,10,9"}}});
    // The numbered column pairs are folded into one list, and a pair whose ID is 0 is skipped even
    // though its count is 7. Only 4 with 3 remains for creation, and slot 4 alone fills the repair
    // list.
    t.Add("EquipData", {{{"ID", 101}, {"CreateID_1", 0}, {"CreateNum_1", 7}, {"CreateID_2", 4}, {"CreateNum_2", 3},
                         {"RepairID_4", 2}, {"RepairNum_4", 1}, {"Type", 1}}});
    // The C++ literal "a\\nb" holds a backslash followed by n, not a newline. Both that form and
    // "/n" must become a real line break on load.
    t.Add("LanguageData", {{{"ID", 1}, {"Content", "a\\nb"}}, {{"ID", 2}, {"Content", "a/nb"}}});
    Load(t);
    auto& c = ConfigManger::Instance();

    for (uint32_t id : {1u, 2u, 3u}) EXPECT_FALSE(c.GetData<BlockData>(id)->DropList.has_value()) << id;
    EXPECT_EQ(*c.GetData<BlockData>(4)->DropList, (std::vector<MonsterDrop>{{3, 50}, {4, 30}}));
    EXPECT_EQ(*c.GetData<BlockData>(5)->DropList, (std::vector<MonsterDrop>{{101, 30}}));
    EXPECT_EQ(*c.GetData<BlockData>(6)->DropList, (std::vector<MonsterDrop>{{0, 5}, {7, 0}}));  // lenient pieces
    EXPECT_EQ(c.GetData<BlockData>(6)->BlockType, ESourceType::Ice);

    EXPECT_EQ(*c.GetData<ChestData>(1)->AwardList, (std::vector<ChestAward>{{1, 2, 5}, {8, 0, 1}}));
    EXPECT_FALSE(c.GetData<ChestData>(2)->AwardList.has_value());
    EXPECT_EQ(*c.GetData<ChestData>(3)->AwardList, (std::vector<ChestAward>{{2, 0, 4}}));

    EXPECT_EQ(c.GetData<TaskDailyData>(1)->DropList, (std::vector<ResDrop>{{3, 10}}));
    EXPECT_EQ(c.GetData<TaskDailyData>(1)->ChestList, (std::vector<ResDrop>{{5, 1}}));
    EXPECT_EQ(c.GetData<TaskDailyData>(1)->TaskType, ETaskType::AllKillGoblin_Daily);
    EXPECT_EQ(c.GetData<TaskDailyData>(2)->DropList, (std::vector<ResDrop>{{3, 10}}));
    EXPECT_TRUE(c.GetData<TaskDailyData>(2)->ChestList.empty());
    EXPECT_EQ(c.GetData<TaskDailyData>(3)->DropList, (std::vector<ResDrop>{{1, 50}, {2, 10}}));

    const auto* sword = c.GetData<EquipData>(101);
    EXPECT_EQ(sword->CreateList, (std::vector<ResDrop>{{4, 3}}));
    EXPECT_EQ(sword->RepairList, (std::vector<ResDrop>{{2, 1}}));
    EXPECT_EQ(sword->EquipType, EEquipType::Sword);

    EXPECT_EQ(c.GetData<LanguageData>(1)->Content, "a\nb");
    EXPECT_EQ(c.GetData<LanguageData>(2)->Content, "a\nb");
}

TEST(ConfigParse, Lists) {
    EXPECT_FALSE(ConfigParse::ToStringList("0", ';'));
    EXPECT_FALSE(ConfigParse::ToStringList("", ';'));
    // An empty part in the middle is kept, because dropping it would shift the positions of the
    // parts after it.
    EXPECT_EQ(*ConfigParse::ToStringList("a;;b;", ';'), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(*ConfigParse::ToStringList("a;;", ';'), (std::vector<std::string>{"a", ""}));  // only the last empty part goes
    // Unlike the string list, the number list skips empty parts wherever they occur.
    EXPECT_EQ(ConfigParse::ToIntList("1,-2,,3,", ','), (std::vector<int32_t>{1, -2, 3}));
    EXPECT_TRUE(ConfigParse::ToUintList("0", ',').empty());
    EXPECT_THROW(ConfigParse::ToUintList("1,-2", ','), ConfigCellError);
    EXPECT_THROW(ConfigParse::ToIntList("1,2x", ','), ConfigCellError);
    // One above the largest signed 32-bit value, so it must be refused rather than wrapped to a
    // negative number.
    EXPECT_THROW(ConfigParse::ToIntList("2147483648", ','), ConfigCellError);
    EXPECT_EQ(ConfigParse::DelQuotationMarks("\"ab\""), "ab");
    EXPECT_EQ(ConfigParse::DelQuotationMarks("ab"), "ab");
}

// Every load error names the table, the row and the field, and stops the load.
TEST_F(ConfigTables, MalformedTableStopsWithTableRowAndField) {
    struct Case {
        const char* name;
        Tables tables;
        std::string expected;
    };
    // Each case supplies a single table and leaves the others missing, which does not stop a load,
    // so the error can only come from the table under test.
    std::vector<Case> cases;
    cases.push_back({"task cell not a number", Tables().Add("TaskDailyData", {{{"ID", 7}, {"Source", "3,x"}}}),
                     "Config/TaskDailyData: row 7, field Source: \"x\" is not an unsigned 32-bit number"});
    cases.push_back({"chest part too short", Tables().Add("ChestData", {{{"ID", 5}, {"Award", "1,2,3;4,5"}}}),
                     "Config/ChestData: row 5, field Award: the entry \"4,5\" needs a material id, a minimum and a maximum"});
    cases.push_back({"wrong field type", Tables().Add("MonsterData", {{{"ID", 3}, {"Hp", "many"}}}),
                     "Config/MonsterData: row 3, field Hp: expected a signed 32-bit number, found \"many\""});
    // A row whose ID cannot be read has no usable ID to report, so the message gives its position
    // counted from 1: the row with -4 is entry 2.
    cases.push_back({"negative id", Tables().Add("SourceData", {{{"ID", 1}}, {{"ID", -4}}}),
                     "Config/SourceData: entry 2, field ID: expected an unsigned 32-bit number, found -4"});
    cases.push_back({"text field given a number", Tables().Add("LanguageData", {{{"ID", 9}, {"Content", 12}}}),
                     "Config/LanguageData: row 9, field Content: expected a text, found 12"});
    // The upper bound is inclusive: 7 is the last accepted colour, so 8 is the first value past
    // it.
    cases.push_back({"colour outside its enum", Tables().Add("MonsterData", {{{"ID", 3}, {"Color", 8}}}),
                     "Config/MonsterData: row 3, field Color: expected a number from 0 to 7, found 8"});
    cases.push_back({"negative block type", Tables().Add("BlockData", {{{"ID", 4}, {"Type", -1}}}),
                     "Config/BlockData: row 4, field Type: expected a number from 0 to 8, found -1"});
    cases.push_back({"weapon type outside its enum", Tables().Add("EquipData", {{{"ID", 101}, {"Type", 6}}}),
                     "Config/EquipData: row 101, field Type: expected a number from 0 to 5, found 6"});
    cases.push_back({"task type outside its enum", Tables().Add("TaskDailyData", {{{"ID", 2}, {"Type", 12}}}),
                     "Config/TaskDailyData: row 2, field Type: expected a number from 0 to 11, found 12"});
    cases.push_back({"not JSON", Tables().Raw("EquipData", "{\"m_Datas\": [ {\"ID\": 1,"), "Config/EquipData: not a readable table"});
    cases.push_back({"no row list", Tables().Raw("ChapterData", "[1,2]"), "Config/ChapterData: expected an object with the row list"});
    for (const auto& c : cases) {
        const auto error = LoadError(c.tables);
        // A substring match leaves room for extra text around the expected part. A load that
        // wrongly succeeds returns an empty string, which contains none of these messages and so
        // fails here.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
}

TEST_F(ConfigTables, MissingTableIsLoggedAndStartUpGoesOn) {
    Tables t;
    t.Add("SourceData", {{{"ID", 1}, {"Name", "钻石"}}});
    // The capture must exist before Initialize to see the warning. The Load helper keeps its
    // capture local, so its messages could not be counted here.
    engine::LogCapture log;
    ConfigManger::Instance().Initialize(t.Source());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Configuration table missing: Config/ChestData"), 1);
    EXPECT_EQ(ConfigManger::Instance().GetData<ChestData>(1), nullptr);
    EXPECT_EQ(ConfigManger::Instance().GetDataList<ChestData>(), nullptr);
    EXPECT_EQ(ConfigManger::Instance().GetData<SourceData>(1)->Name, "钻石");
    EXPECT_EQ(ConfigManger::Instance().GetData<SourceData>(2), nullptr);
}

TEST_F(ConfigTables, DuplicateKeysKeepTheFirstRowAndFileOrder) {
    Tables t;
    // IDs arrive as 3, 1, 3. The second 3 is discarded, and the list stays in file order as 3, 1
    // instead of being sorted by ID.
    t.Add("SourceData", {{{"ID", 3}, {"Name", "first"}}, {{"ID", 1}, {"Name", "one"}}, {{"ID", 3}, {"Name", "second"}}});
    Load(t);
    auto& c = ConfigManger::Instance();
    EXPECT_EQ(c.GetData<SourceData>(3)->Name, "first");
    const auto* list = c.GetDataList<SourceData>();
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->ID, 3u);
    EXPECT_EQ((*list)[1]->ID, 1u);
    // Compares addresses, so building a fresh list on each call would fail even with equal
    // contents.
    EXPECT_EQ(c.GetDataList<SourceData>(), list);  // the table's own list
}

TEST_F(ConfigTables, TableQueries) {
    Tables t;
    t.Add("EquipData", {{{"ID", 1}, {"Type", 1}, {"AutoRecover", 1}}, {{"ID", 2}, {"Type", 2}}, {{"ID", 3}, {"Type", 1}}});
    // The extra query argument is matched against different columns: DesValue3 for
    // GetDataByTaskType and DesValue2 for GetDataByTaskTypeSource.
    t.Add("TaskDailyData", {{{"ID", 1}, {"Type", 5}, {"DesValue3", 101}},
                            {{"ID", 2}, {"Type", 5}, {"DesValue3", 102}},
                            {{"ID", 3}, {"Type", 10}, {"DesValue2", 2}},
                            {{"ID", 4}, {"Type", 10}, {"DesValue2", 3}}});
    Load(t);
    auto& c = ConfigManger::Instance();
    const auto* equip = c.GetConfig<EquipDataConfig>();
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(c.GetConfig<EquipDataConfig>(), equip);
    const auto swords = equip->GetDataByType(1);
    ASSERT_EQ(swords.size(), 2u);
    EXPECT_EQ(swords[0]->ID, 1u);
    EXPECT_EQ(swords[1]->ID, 3u);
    ASSERT_EQ(equip->GetDatasAutoRecover().size(), 1u);
    const auto* tasks = c.GetConfig<TaskDailyDataConfig>();
    EXPECT_EQ(tasks->GetDataByTaskType(5).size(), 2u);
    EXPECT_EQ(tasks->GetDataByTaskType(5, 102).front()->ID, 2u);
    EXPECT_EQ(tasks->GetDataByTaskTypeSource(10, 3).front()->ID, 4u);
    EXPECT_TRUE(tasks->GetDataByTaskTypeSource(10, 9).empty());
    EXPECT_EQ(c.GetConfig<ChestDataConfig>(), nullptr);
}

namespace {

// The lambda holds its own copy of the document, so it stays valid after the caller's JSON is
// gone. This source returns parsed JSON, whereas the table source returns text.
Config::DataSource Ranges(nlohmann::json doc) {
    return [doc](const std::string& path) -> std::optional<nlohmann::json> {
        if (path != ScriptableConfigManager::RangeDataPath) return std::nullopt;
        return doc;
    };
}

}  // namespace

TEST(RangeShapes, LookupDuplicatesAndBadEntries) {
    // The second "a" must lose to the first, the entry with a text for x is rejected as a whole,
    // and the nameless entry is stored under "unknown".
    nlohmann::json doc = {{"NodeRanges",
                           {{{"Name", "a"}, {"Range", {{{"x", 1}, {"y", 0}}}}},
                            {{"Name", "a"}, {"Range", {{{"x", 9}, {"y", 9}}}}},
                            {{"Name", "bad"}, {"Range", {{{"x", "1"}}}}},
                            {{"Range", {{{"x", 0}, {"y", 1}}}}}}}};
    engine::LogCapture log;
    auto& m = ScriptableConfigManager::Instance();
    m.Initialize(Ranges(doc));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "范围配置名字重复：a"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Range offset 1 is not"), 1);
    ASSERT_NE(m.GetRangeConfig("a"), nullptr);
    EXPECT_EQ(*m.GetRangeConfig("a"), (std::vector<NodeIndex>{{1, 0}}));
    ASSERT_NE(m.GetRangeConfig("unknown"), nullptr);  // an entry without a name
    // The names "0" and "" mean "no range" and give an empty list, while a name that was not
    // loaded gives a null pointer.
    EXPECT_TRUE(m.GetRangeConfig("0")->empty());
    EXPECT_TRUE(m.GetRangeConfig("")->empty());
    log.Clear();
    EXPECT_EQ(m.GetRangeConfig("bad"), nullptr);
    EXPECT_EQ(m.GetRangeConfig("nope"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "范围配置获取失败：nope"), 1);

    // Loading a document of the wrong shape also discards the ranges from the previous load, so
    // "a" is no longer found.
    m.Initialize(Ranges(nlohmann::json::array()));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "not a range asset"), 1);
    EXPECT_EQ(m.GetRangeConfig("a"), nullptr);
}

TEST(ConfigLoadTool, ResourceNamesFollowTheLoadPath) {
    EXPECT_STREQ(ConfigConst::ConfigLoadPath, "Config/{0}");
    EXPECT_EQ(ConfigLoadTool::ResourceName(ChestData::kTableName), "Config/ChestData");
    Tables t;
    t.Add("ChestData", {{{"ID", 999}, {"Award", "2,5,5"}}});
    auto table = ConfigLoadTool::LoadConfig<ChestData, ChestDataConfig>(t.Source());
    ASSERT_NE(table, nullptr);
    // The loader returns the table through a more general type, so the cast is needed to reach
    // GetData.
    EXPECT_NE(static_cast<ChestDataConfig*>(table.get())->GetData(999), nullptr);
    // The extra parentheses stop the macro from splitting its arguments at the comma between the
    // template parameters.
    EXPECT_EQ((ConfigLoadTool::LoadConfig<SourceData, SourceDataConfig>(t.Source())), nullptr);
}
