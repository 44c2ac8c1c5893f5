/*
 * Tests the checks on level layouts, first on single layouts and then on a whole packed folder.
 * Layouts are read from the source tree as JSON, changed in memory and handed to the checker,
 * which returns one line per fault. The fixture loads the configuration tables from the built data
 * set beforehand, because layouts refer to blocks, monsters and chests by row number. The last
 * test goes through files instead: it writes a level folder, packs it with the bundler tool and
 * checks the result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <nlohmann/json.hpp>

#include "Config/ConfigManger.h"
#include "ContentCheck.h"
#include "board/LevelData.h"
#include "engine/system/FileSystem.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

// Points into the source content, not the built set, so the layouts can be read as plain files
// without opening a bundle.
const std::filesystem::path kLevels = std::filesystem::path(PB_SOURCE_DIR) / "content" / "ABResource" / "Config" / "Level";

// Reads a layout afresh from disk on each call, so a caller may change the result freely. A
// missing file is recorded as a failure and gives an empty object, which keeps the parser from
// throwing on absent text.
json Layout(int id) {
    const auto text = engine::fs::ReadFile(kLevels / (std::to_string(id) + ".asset"));
    EXPECT_TRUE(text) << id;
    return json::parse(text.value_or("{}"));
}

// The configuration tables of the built data set, for the checks that look rows up.
class LevelCheck : public ::testing::Test {
protected:
    void SetUp() override {
        const auto resources = std::filesystem::path(PB_CONTENT_DIR) / "Resources";
        // The tables come through a reader function instead of the bundles. The names passed in
        // already contain the "Config/" folder, as the tables lie in Resources/Config. The path is
        // captured by value, so the function does not depend on a local variable of SetUp.
        Config::ConfigManger::Instance().Initialize([resources](const std::string& name) -> std::optional<std::string> {
            return engine::fs::ReadFile(resources / (name + ".json"));
        });
    }
    // The manager is shared by the whole process, so its tables are dropped after each test.
    void TearDown() override { Config::ConfigManger::Instance().Clear(); }
};

}  // namespace

TEST_F(LevelCheck, EveryShippedLayoutPasses) {
    // Three chapters of 30 levels give the ids 1 to 90.
    for (int id = 1; id <= 90; ++id) {
        const auto errors = contentcheck::CheckLevelLayout(id, Layout(id));
        EXPECT_TRUE(errors.empty()) << "level " << id << ": " << (errors.empty() ? "" : errors[0]);
    }
    // The loop above reads source layouts one by one; this call checks the packed ones in the
    // built data set, including that none is missing or extra.
    EXPECT_TRUE(contentcheck::CheckLevelLayouts(PB_CONTENT_DIR).empty());
}

// One fault per layout, each named by level and field. Level 12 (normal door, elite tiles, a boss
// goal over elite 201, chest and elite sub-goals) and level 45 (a boss door) are the bases.
TEST_F(LevelCheck, OneFaultLayoutsNameLevelAndField) {
    // A base level, one change to its layout and the message it must cause. A plain function
    // pointer is enough because the lambdas capture nothing.
    struct Case {
        int level;
        void (*change)(json&);
        const char* expected;  // the whole line, or its start up to the explanation
    };
    // The numbers follow from the bases. Level 12 has five tiles, so a pushed one becomes
    // TileList[5]. Its first chest ratio is 70 with 30 in the rest, so setting 60 gives 60 + 30 =
    // 90. Cell indexes end at 6 on both axes, which makes (7,3) and (3,7) fall outside. Where one
    // change would cause a second fault, the edit adjusts the related fields too: the boss-door
    // case sets GoalStuffingID to 201 along with DoorStuffingID.
    const Case cases[] = {
        {12, [](json& j) { j["ID"] = 13; }, "Level 12, field ID: the layout of level 12 says 13"},
        {12, [](json& j) { j["TileList"][0]["StuffingID"] = 99; }, "Level 12, field TileList[0].StuffingID: block 99 has no BlockData row"},
        {12, [](json& j) { j["TileList"][0]["Index"] = {{"x", 7}, {"y", 3}}; }, "Level 12, field TileList[0].Index: (7,3) is not a board cell"},
        {12, [](json& j) { j["TileList"][1]["Index"] = j["TileList"][0]["Index"]; }, "Level 12, field TileList[1].Index: cell "},
        {12, [](json& j) { j["TileList"][0]["Index"] = j["PlayerIndex"]; }, "Level 12, field TileList[0].Type: the hero's cell "},
        {12, [](json& j) { j["TileList"].push_back({{"Index", j["PlayerIndex"]}, {"Type", "Goblin"}, {"IsRandomColor", false}}); },
         "Level 12, field TileList[5].Type: the hero's cell "},
        {12, [](json& j) { j["TileList"][4]["StuffingID"] = 601; }, "Level 12, field TileList[4].StuffingID: monster 601 (Boss_LittleBuddha) is not a board elite"},
        {12, [](json& j) { j["TileList"][4]["StuffingID"] = 104; }, "Level 12, field TileList[4].StuffingID: monster 104 (a goblin) is not a board elite"},
        {12, [](json& j) { j["DynamicBossList"][1]["BossID"] = 999; }, "Level 12, field DynamicBossList[1].BossID: monster 999 has no MonsterData row"},
        {12, [](json& j) { j["GoalCount"] = 0; }, "Level 12, field GoalCount: at least 1 kill is needed"},
        {12, [](json& j) { j["GoalCount"] = 3; }, "Level 12, field GoalCount: 3 kills asked, "},
        {12, [](json& j) { j["GoalStuffingID"] = "701"; }, "Level 12, field GoalCount: 2 kills asked, "},
        {12, [](json& j) { j["GoalStuffingID"] = "x"; }, "Level 12, field GoalStuffingID: \"x\" is not a monster id"},
        {12, [](json& j) { j["GoalStuffingID"] = ""; }, "Level 12, field GoalStuffingID: a boss goal names the monsters it counts"},
        {12, [](json& j) { j["ChestData"]["ChestList"][0]["ID"] = 9; }, "Level 12, field ChestData.ChestList[0].ID: chest 9 has no ChestData row"},
        {12, [](json& j) { j["ChestData"]["ChestList"][0]["Ratio"] = 60; }, "Level 12, field ChestData.ChestList: the ratios add up to 90, not 100"},
        {12, [](json& j) { j["ChestData"]["ChestList"] = json::array(); }, "Level 12, field ChestData.ChestList: the chest sub-goal needs a chest"},
        {12, [](json& j) { j["SubGoalBossID"] = 402; }, "Level 12, field SubGoalBossID: monster 402 is not placed"},
        {12, [](json& j) { j["BgName"] = "../Bg"; }, "Level 12, field BgName: \"../Bg\" is not a plain name"},
        {12, [](json& j) { j["DoorName"] = "Door Forest"; }, "Level 12, field DoorName: \"Door Forest\" is not a plain name"},
        {12, [](json& j) { j["DoorName"] = ""; }, "Level 12, field DoorName: a name is needed"},
        {12, [](json& j) { j["GoalIcon"] = "UI/icon"; }, "Level 12, field GoalIcon: \"UI/icon\" is not a plain name"},
        {12, [](json& j) { j["TileList"] = json::array({j["TileList"][2], j["TileList"][3]}); j["TileList"][0]["Type"] = "Goblin"; j["TileList"][1]["Type"] = "Goblin";
                            // With the tiles cut down to two goblins, the boss goal, a sub-goal
                            // and the dynamic bosses would refer to things no longer there. They
                            // are changed as well, so that the lack of material is the one fault
                            // left.
                            j["GoalType"] = "Goblin"; j["HasSubGoal3"] = false; j["DynamicBossList"] = json::array(); },
         "Level 12, field TileList: the level drops 0 kinds of material"},
        {12, [](json& j) { j["AvailableColors"] = json::array(); }, "Level 12, field AvailableColors: "},
        {12, [](json& j) { j["PlayerIndex"] = {{"x", -1}, {"y", 3}}; }, "Level 12, field PlayerIndex: "},
        {12, [](json& j) { j["TileList"][0]["Colour"] = "Color1"; }, "Level 12, field TileList[0].Colour: unknown field"},
        {45, [](json& j) { j["DoorStuffingID"] = 201; j["GoalStuffingID"] = "201"; }, "Level 45, field DoorStuffingID: monster 201 is not a door boss"},
        {45, [](json& j) { j["GoalType"] = "Goblin"; j["GoalCount"] = 40; }, "Level 45, field GoalType: a boss door ends the level only through a boss goal"},
        {45, [](json& j) { j["DynamicBossList"][0]["BossAppearType"] = "SinceOpenDoor"; }, "Level 45, field DynamicBossList[0].BossAppearType: SinceOpenDoor on a boss-door level"},
        {45, [](json& j) { j["ChestData"]["AppearType"] = "SinceOpenDoor"; }, "Level 45, field ChestData.AppearType: SinceOpenDoor on a boss-door level"},
        {45, [](json& j) { j["GoalCount"] = 2; }, "Level 45, field GoalCount: 2 kills asked, "},
        {45, [](json& j) { j["DecoratorList"][0]["ScriptName"] = "SD_Heal"; }, "Level 45, field DecoratorList[0].ScriptName: \"SD_Heal\" is not a registered decorator"},
        {45, [](json& j) { j["DecoratorList"][0]["ParamStr"] = "-1"; }, "Level 45, field DecoratorList[0].ParamStr: \"-1\" is not "},
        {45, [](json& j) { j["DecoratorList"][0]["ParamStr"] = "a,Eff_AtkDown"; }, "Level 45, field DecoratorList[0].ParamStr: \"a,Eff_AtkDown\" is not "},
        {45, [](json& j) { j["DecoratorList"][0]["ParamStr"] = "-1,"; }, "Level 45, field DecoratorList[0].ParamStr: a name is needed"},
        {45, [](json& j) { j["DecoratorList"][0]["EffectNodes"][1]["Index"] = {{"x", 3}, {"y", 7}}; },
         "Level 45, field DecoratorList[0].EffectNodes[1].Index: (3,7) is not a board cell"},
        {45, [](json& j) { j["DecoratorList"][0]["EffectNodes"][0]["Prefab"] = "a/b"; }, "Level 45, field DecoratorList[0].EffectNodes[0].Prefab: \"a/b\" is not a plain name"},
    };
    for (const Case& c : cases) {
        // Each case starts from a newly read layout, so nothing has to be undone afterwards.
        json j = Layout(c.level);
        c.change(j);
        const auto errors = contentcheck::CheckLevelLayout(c.level, j);
        // Requires a single message and shows the first two when there are more, which usually
        // tells what else the edit upset.
        ASSERT_EQ(errors.size(), 1u) << c.expected << (errors.empty() ? std::string(" (no error)") : "\n first: " + errors[0] + (errors.size() > 1 ? "\n second: " + errors[1] : ""));
        // rfind with position 0 can match at the start alone, so this is a "starts with" test. It
        // lets an expected text stop before an explanation whose wording is not fixed here.
        EXPECT_EQ(errors[0].rfind(c.expected, 0), 0u) << errors[0];
    }
}

// The folder holds one layout per chapter level and nothing else.
TEST_F(LevelCheck, MissingAndStrayLayoutsAreNamed) {
    test::TempDir dir;
    const auto root = dir.path() / "ABResource";
    std::filesystem::create_directories(root / "Config" / "Level");
    // Starts at 2, so level 1 is the missing layout.
    for (int id = 2; id <= 90; ++id)
        ASSERT_TRUE(engine::fs::WriteFileAtomic(root / "Config" / "Level" / (std::to_string(id) + ".asset"), Layout(id).dump()));
    // The content is that of level 90, so its ID does not fit the file name. No message about the
    // ID is expected: a stray file is named as such and its fields are not reported.
    ASSERT_TRUE(engine::fs::WriteFileAtomic(root / "Config" / "Level" / "91.asset", Layout(90).dump()));
    // The content is a good level 7, and 7.asset exists as well. Just the leading zero is wrong,
    // which shows that the file name has to be the plain number.
    ASSERT_TRUE(engine::fs::WriteFileAtomic(root / "Config" / "Level" / "07.asset", Layout(7).dump()));
    const auto config = dir.path() / "BuildABConfig.json";
    // The smallest configuration that serves here: no atlases and one entry, covering the level
    // folder.
    ASSERT_TRUE(engine::fs::WriteFileAtomic(config, R"({"AtlasList": [], "ABList": [{"Path": "Assets/ABResource/Config/Level", "Mode": "OneToAB"}]})"));
    const auto out = dir.path() / "data";
    // Runs the real bundler, so the check reads true bundles. The paths are quoted for the shell.
    // Normal output is thrown away, but error output still reaches the test log.
    const std::string command = std::string(PB_BINARY_DIR) + "/tools/pb_bundler --config '" + config.string() + "' --root '" + root.string() +
                                "' --out '" + out.string() + "' > /dev/null";
    // A failed bundler run ends the test here, because there would be no proper data folder to
    // check.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto errors = contentcheck::CheckLevelLayouts(out);
    // Collected in a set so that the order of the messages does not matter.
    std::set<std::string> got(errors.begin(), errors.end());
    // The paths in the messages begin with "Assets/ABResource", the name inside the bundles, and
    // not with the temporary folder.
    EXPECT_EQ(got, (std::set<std::string>{
                       "Assets/ABResource/Config/Level/07.asset: not the layout of a chapter level (levels are <id>.asset, ids of the chapters)",
                       "Assets/ABResource/Config/Level/91.asset: not the layout of a chapter level (levels are <id>.asset, ids of the chapters)",
                       "Level 1: no layout (wanted Assets/ABResource/Config/Level/1.asset)"}));
}
