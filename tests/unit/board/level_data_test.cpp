/*
 * Reads level layouts from JSON into LevelData and checks the values, the defaults and the
 * refusals. One complete layout serves as the base: it is read as it stands, written out and read
 * back, and damaged in one place per fault case. A result holds either the record or an error with
 * the path of the field, so the tests check it before dereferencing Data. The level number passed
 * beside the layout labels errors and does not fill in ID. The last test builds its records
 * directly, without JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "board/LevelData.h"

using nlohmann::json;

namespace {

// A small complete layout; each fault case below changes one thing in it.
json GoodLayout() {
    // Other tests index into these lists, for example AvailableColors[2] and TileList[1], so keep
    // their lengths when editing. A non-const json index past the end of an array pads it with
    // null, which would add a second fault to a case.
    return json::parse(R"({
      "ID": 12, "BgName": "Bg_Forest", "FgName": "", "DoorCenterOffset": {"x": 0, "y": 0.5, "z": 0},
      "Eff_PlayerEnter": "Eff_PlayerEnter", "Eff_DoorOpen": "Eff_DoorOpen", "Eff_DoorBroken": "Eff_DoorBroken",
      "DoorType": "Normal", "DoorName": "Door_Normal", "DoorStuffingID": 0,
      "HasSubGoal2": true, "ChestData": {"AppearType": "SinceStart", "RoundNum": 3, "ChestList": [{"ID": 1, "Ratio": 60}, {"ID": 2, "Ratio": 40}]},
      "HasSubGoal3": false, "SubGoalBossID": 0, "GoalType": "Goblin", "GoalStuffingID": "", "GoalCount": 40, "GoalIcon": "Color1",
      "InitAngryGoblin": 2, "IncAngryGoblin": 2, "MaxAngryGoblin": 5,
      "AvailableColors": ["Color1", "Color2", "Color4"], "PlayerIndex": {"x": 0, "y": 3},
      "DynamicBossList": [{"BossID": 201, "BossAppearType": "SinceOpenDoor", "RoundNum": 2}],
      "DecoratorList": [{"ScriptName": "SD_PlayerAtkChange", "EffectNodes": [{"Index": {"x": 2, "y": 2}, "Icon": "", "Prefab": "Mark_AtkUp"}], "ParamStr": "1,atk_up"}],
      "TileList": [{"Index": {"x": 4, "y": 0}, "Type": "Block", "IsRandomColor": true, "Color": "Color1", "StuffingID": 101},
                   {"Index": {"x": 2, "y": 2}, "Type": "Goblin", "IsRandomColor": false, "Color": "Color4", "StuffingID": 0}]
    })");
}

}  // namespace

TEST(LevelData, ReadsEveryField) {
    const LevelDataResult r = LevelData::FromJson(GoodLayout().dump(), 12);
    // The assert ends the test on a refusal, before the dereference below.
    ASSERT_TRUE(r) << r.Error;
    const LevelData& l = *r.Data;
    EXPECT_EQ(l.ID, 12);
    EXPECT_EQ(l.BgName, "Bg_Forest");
    EXPECT_FLOAT_EQ(l.DoorCenterOffset.y, 0.5f);
    EXPECT_EQ(l.DoorType, EDoorType::Normal);
    EXPECT_EQ(l.ChestData.ChestList.size(), 2u);
    EXPECT_EQ(l.ChestData.ChestList[1].Ratio, 40);
    EXPECT_FALSE(l.HasSubGoal3);
    EXPECT_EQ(l.GoalCount, 40);
    // The order of the list counts as well as its content.
    EXPECT_EQ(l.AvailableColors, (std::vector<ETileColor>{ETileColor::Color1, ETileColor::Color2, ETileColor::Color4}));
    EXPECT_EQ(l.PlayerIndex, NodeIndex(0, 3));
    ASSERT_EQ(l.DynamicBossList.size(), 1u);
    EXPECT_EQ(l.DynamicBossList[0].BossAppearType, EBossAppearType::SinceOpenDoor);
    ASSERT_EQ(l.DecoratorList.size(), 1u);
    EXPECT_EQ(l.DecoratorList[0].EffectNodes[0].Index, NodeIndex(2, 2));
    ASSERT_EQ(l.TileList.size(), 2u);
    EXPECT_EQ(l.TileList[0].Type, ETileType::Block);
    EXPECT_EQ(l.TileList[0].StuffingID, 101u);
    EXPECT_FALSE(l.TileList[1].IsRandomColor);
    EXPECT_EQ(l.TileList[1].Color, ETileColor::Color4);
    // The written form reads back to the same record.
    const LevelDataResult again = LevelData::FromDocument(l.ToJson(), 12);
    ASSERT_TRUE(again) << again.Error;
    // Compares whole records, which also covers members without a check of their own. A member
    // dropped in the first read would be missing on both sides and still compare equal, so the
    // checks by name above are needed too.
    EXPECT_EQ(*again.Data, l);
}

TEST(LevelData, AbsentMembersKeepNewRecordValues) {
    // AvailableColors has to be present because a layout without colours is refused. The tile and
    // the offset are given in part, to show that defaults apply inside nested objects as well.
    const LevelDataResult r =
        LevelData::FromJson(std::string_view(R"({"AvailableColors": ["Color2"], "TileList": [{"Index": {"x": 1}}], "DoorCenterOffset": {"z": 2}})"), 7);
    ASSERT_TRUE(r) << r.Error;
    const LevelData& l = *r.Data;
    // Stays 0 although 7 was passed in: the number does not stand in for an absent ID.
    EXPECT_EQ(l.ID, 0);
    // Both flags default to true, so a layout that wants no such goal has to write false.
    EXPECT_TRUE(l.HasSubGoal2);
    EXPECT_TRUE(l.HasSubGoal3);
    EXPECT_EQ(l.PlayerIndex, NodeIndex(0, 0));
    EXPECT_EQ(l.DoorCenterOffset, engine::Vector3(0, 0, 2));
    ASSERT_EQ(l.TileList.size(), 1u);
    const TileData& t = l.TileList[0];
    // Only x was written; the missing y reads as 0.
    EXPECT_EQ(t.Index, NodeIndex(1, 0));
    EXPECT_EQ(t.Type, ETileType::Goblin);
    EXPECT_TRUE(t.IsRandomColor);
    EXPECT_EQ(t.Color, ETileColor::Color1);
    EXPECT_EQ(t.StuffingID, 0u);
}

// One fault per layout: the error names the level and the field.
TEST(LevelData, RefusesOneFaultLayouts) {
    // The change is a plain function pointer, so the lambdas in the table cannot capture anything.
    // The field is the exact path expected, with dots between members and list positions in
    // brackets.
    struct Case {
        const char* name;
        void (*change)(json&);
        const char* field;
    };
    // The path points at the innermost faulty member, but a cell off the board is reported as the
    // whole PlayerIndex. Board coordinates run from 0 to 6, so x = 7 is the first value too high.
    // 4294967296 is 2^32, one more than an unsigned 32-bit id can hold, and 3000000000 exceeds the
    // signed limit of 2147483647.
    const Case cases[] = {
        {"unknown top member", [](json& j) { j["Colors"] = 1; }, "Colors"},
        {"unknown tile member", [](json& j) { j["TileList"][1]["Hp"] = 3; }, "TileList[1].Hp"},
        {"unknown cell member", [](json& j) { j["PlayerIndex"]["z"] = 0; }, "PlayerIndex.z"},
        {"enum by number", [](json& j) { j["DoorType"] = 1; }, "DoorType"},
        {"enum name unknown", [](json& j) { j["TileList"][0]["Type"] = "Chest"; }, "TileList[0].Type"},
        {"colour out of the list", [](json& j) { j["AvailableColors"][2] = "Color5"; }, "AvailableColors[2]"},
        {"negative id", [](json& j) { j["TileList"][0]["StuffingID"] = -1; }, "TileList[0].StuffingID"},
        {"id too large", [](json& j) { j["DoorStuffingID"] = 4294967296ull; }, "DoorStuffingID"},
        {"int too large", [](json& j) { j["GoalCount"] = 3000000000ull; }, "GoalCount"},
        {"fraction for a whole number", [](json& j) { j["ChestData"]["ChestList"][0]["Ratio"] = 0.5; }, "ChestData.ChestList[0].Ratio"},
        {"text for a number", [](json& j) { j["DynamicBossList"][0]["RoundNum"] = "2"; }, "DynamicBossList[0].RoundNum"},
        {"number for a bool", [](json& j) { j["HasSubGoal2"] = 1; }, "HasSubGoal2"},
        {"null text", [](json& j) { j["BgName"] = nullptr; }, "BgName"},
        {"vector part a text", [](json& j) { j["DoorCenterOffset"]["x"] = "0"; }, "DoorCenterOffset.x"},
        {"list not a list", [](json& j) { j["TileList"] = json::object(); }, "TileList"},
        {"node not an object", [](json& j) { j["DecoratorList"][0]["EffectNodes"][0] = 3; }, "DecoratorList[0].EffectNodes[0]"},
        {"hero above the board", [](json& j) { j["PlayerIndex"] = {{"x", 7}, {"y", 3}}; }, "PlayerIndex"},
        {"hero left of the board", [](json& j) { j["PlayerIndex"] = {{"x", 0}, {"y", -1}}; }, "PlayerIndex"},
        {"no colours", [](json& j) { j["AvailableColors"] = json::array(); }, "AvailableColors"},
        {"colours left out", [](json& j) { j.erase("AvailableColors"); }, "AvailableColors"},
    };
    for (const Case& c : cases) {
        // A fresh layout per case keeps faults from adding up, so the reported field can only come
        // from this change.
        json j = GoodLayout();
        c.change(j);
        const LevelDataResult r = LevelData::FromJson(j.dump(), 12);
        EXPECT_FALSE(r) << c.name;
        EXPECT_EQ(r.Field, c.field) << c.name;
        // Searching backwards from position 0 can match only at the start, so this tests a prefix,
        // such as "Level 12, field DoorType: ". The wording of the reason after it is left open.
        EXPECT_EQ(r.Error.rfind(std::string("Level 12, field ") + c.field + ": ", 0), 0u) << c.name << ": " << r.Error;
    }
}

TEST(LevelData, RefusesWhatIsNotALayout) {
    // The first two texts do not parse at all; the others are valid JSON whose top value is not an
    // object.
    for (const char* text : {"", "{", "[]", "3", "\"layout\"", "null"}) {
        const LevelDataResult r = LevelData::FromJson(std::string_view(text), 5);
        EXPECT_FALSE(r) << text;
        // No field can be named here, so only the level number is required at the start.
        EXPECT_EQ(r.Error.rfind("Level 5", 0), 0u) << r.Error;
    }
    EXPECT_EQ(LevelData::FromJson(std::string_view("{"), 5).Error, "Level 5: the layout is not JSON");
}

TEST(LevelData, InitializeAndCopyValue) {
    LevelData l;
    l.Initialize();
    EXPECT_EQ(l.AvailableColors.size(), 4u);
    // 49 tiles are the 7 by 7 board. The three positions sampled lie on its diagonal, where
    // position is 8 times the coordinate: 8 gives (1, 1) and 48 gives (6, 6).
    ASSERT_EQ(l.TileList.size(), 49u);
    EXPECT_EQ(l.TileList[0].Index, NodeIndex(0, 0));
    EXPECT_EQ(l.TileList[8].Index, NodeIndex(1, 1));
    EXPECT_EQ(l.TileList[48].Index, NodeIndex(6, 6));

    // Each value after the cell differs from what a new tile holds, so a member that was not
    // copied would show up below.
    TileData from{{3, 3}, ETileType::Boss, false, ETileColor::Color3, 202};
    TileData to;
    to.Index = {1, 2};
    to.CopyValue(from);
    // The target keeps its own cell: copying takes over what stands on a tile, not where the tile
    // is.
    EXPECT_EQ(to.Index, NodeIndex(1, 2));
    EXPECT_EQ(to.Type, ETileType::Boss);
    EXPECT_FALSE(to.IsRandomColor);
    EXPECT_EQ(to.Color, ETileColor::Color3);
    EXPECT_EQ(to.StuffingID, 202u);
    EXPECT_EQ(LevelData::AssetPath(12), "Assets/ABResource/Config/Level/12.asset");
}
