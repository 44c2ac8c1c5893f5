/*
 * Checks the framework's general helpers one group at a time: colour matching, weighted drops,
 * random numbers, board directions, config text, and copying objects. Most tests run a table of
 * inputs and expected results through a single function and print the case on failure. Drop
 * handling goes from text to a parsed list, then to a pick by roll, and finally to a survey over a
 * whole level layout. That survey reads the ConfigManger singleton, which is filled from in-memory
 * JSON and cleared again afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "Config/ConfigManger.h"
#include "Config/EquipData.h"
#include "engine/system/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/helpers/CommonFunction.h"

// The order of the arguments matters. Last matches as the second colour but not as the first, and
// Player matches as the first but not as the second. All matches on either side; ordinary colours
// must be equal, and None does not match Color1.
TEST(CommonFunction, IsRightColor) {
    using C = EUnitColor;
    struct Case { C c1, c2; bool ok; };
    const Case cases[] = {
        {C::Color2, C::Last, true},  {C::Last, C::Color2, false}, {C::Player, C::Color3, true},
        {C::All, C::Color1, true},   {C::Color4, C::All, true},   {C::Color1, C::Color1, true},
        {C::Color1, C::Color2, false}, {C::None, C::Color1, false}, {C::Color3, C::Player, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonFunction::IsRightColor(c.c1, c.c2), c.ok) << int(c.c1) << "," << int(c.c2);
}

TEST(CommonFunction, ParseDropListAndRolls) {
    // "0" is an empty cell in the config text. When nothing usable is left after splitting, the
    // result is no list at all, not an empty one.
    EXPECT_FALSE(CommonFunction::ParseDropList(0, "0"));
    EXPECT_FALSE(CommonFunction::ParseDropList(0, ""));
    EXPECT_FALSE(CommonFunction::ParseDropList(0, ";0;"));
    EXPECT_EQ(CommonFunction::ParseDropList(0, "101,30;102,70")->size(), 2u);
    // Empty pieces between or after semicolons are skipped.
    EXPECT_EQ(CommonFunction::ParseDropList(0, "101,30;;")->size(), 1u);

    const std::vector<MonsterDrop> two{{101, 30}, {102, 70}};
    const std::vector<MonsterDrop> one{{101, 30}};
    struct Case { const std::vector<MonsterDrop>* list; int roll; bool hit; uint32_t id; };
    // Weights add up along the list: 101 owns rolls 0 to 29, and 102 owns the next 70, 30 to 99.
    // With 101 alone, a roll of 30 or more falls past the end and is a miss.
    const Case cases[] = {{&two, 0, true, 101}, {&two, 29, true, 101}, {&two, 30, true, 102}, {&two, 99, true, 102},
                          {&one, 29, true, 101}, {&one, 30, false, 0}, {&one, 99, false, 0}};
    for (const auto& c : cases) {
        // Starts at a value that no case expects, so a miss has to write 0 and cannot simply leave
        // the variable alone.
        uint32_t id = 77;
        EXPECT_EQ(CommonFunction::PickDropSourceID(*c.list, c.roll, id), c.hit) << c.roll;
        EXPECT_EQ(id, c.id) << c.roll;
    }
    uint32_t id = 5;
    EXPECT_FALSE(CommonFunction::RandomDropSourceID(std::nullopt, id));
    EXPECT_EQ(id, 0u);
    // A weight of 100 covers the whole range of rolls, so the outcome is certain despite the
    // random draw.
    EXPECT_TRUE(CommonFunction::RandomDropSourceID(std::vector<MonsterDrop>{{7, 100}}, id));
    EXPECT_EQ(id, 7u);
}

TEST(CommonFunction, NextFloat) {
    GameRandom r(1);
    EXPECT_FLOAT_EQ(CommonFunction::NextFloat(r, 0.5f, 0.5f), 0.5f);
    GameRandom untouched(1);
    // Both generators share a seed, so equal next values prove that equal bounds returned early
    // without advancing r.
    EXPECT_EQ(r.Next(), untouched.Next());  // no number was drawn
    for (int i = 0; i < 200; ++i) {
        const float v = CommonFunction::NextFloat(r, 0.0f, 0.5f);
        EXPECT_GE(v, 0.0f);
        // Results are whole hundredths and the upper bound is excluded, so between 0 and 0.5 the
        // largest is 0.49. The small margin covers float rounding.
        EXPECT_LE(v, 0.49f + 1e-6f);
        EXPECT_NEAR(v * 100.0f, std::round(v * 100.0f), 1e-3f);
    }
    CommonFunction::SeedMRandom(42);
    const int a = CommonFunction::MRandom().Next(0, 1000);
    // Seeding the shared generator again restarts its sequence, so the first draw repeats.
    CommonFunction::SeedMRandom(42);
    EXPECT_EQ(CommonFunction::MRandom().Next(0, 1000), a);
}

TEST(CommonFunction, GuideWeaponGate) {
    const std::map<uint32_t, int32_t> owned{{1, 0}, {2, 0}, {3, 0}, {4, 100}};
    // A resource that is not in the map counts as 0 owned.
    auto count = [&](uint32_t id) { auto it = owned.find(id); return it == owned.end() ? 0 : it->second; };
    struct Case { std::vector<ResDrop> cost; bool ok; };
    // Two limits hold together: at most two resources may fall short, and the missing amounts may
    // add up to at most 20. Three resources short by 1 each fail on the first limit, and 10 + 11 =
    // 21 fails on the second. Resources owned in full do not count towards either.
    const Case cases[] = {
        {{}, true},
        {{{4, 50}}, true},
        {{{1, 10}, {2, 10}}, true},                 // two short, 20 missing
        {{{1, 1}, {2, 1}, {3, 1}}, false},          // three short
        {{{1, 21}}, false},                         // 21 missing
        {{{1, 10}, {2, 11}, {4, 1}}, false},        // 21 missing over two
        {{{1, 20}, {4, 100}}, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(CommonFunction::CanGuideSmithyWeaponCreate(cases[i].cost, count), cases[i].ok) << i;
}

TEST(CommonFunction, BoardGeometry) {
    struct Case { NodeIndex d; EDirection dir; };
    // The first component decides whenever it is not zero: {2, -3} is Up and {-1, 5} is Down,
    // whatever the second one says. The second chooses between Right and Left only when the first
    // is 0. Only signs matter, not sizes.
    const Case cases[] = {{{2, -3}, EDirection::Up}, {{-1, 5}, EDirection::Down}, {{0, 2}, EDirection::Right},
                          {{0, -1}, EDirection::Left}};
    for (const auto& c : cases) EXPECT_EQ(CommonFunction::GetDirectionByOffset(c.d), c.dir) << c.d.ToString();
    {
        engine::LogCapture log;
        // A zero offset has no direction; it gives None and logs one error.
        EXPECT_EQ(CommonFunction::GetDirectionByOffset({0, 0}), EDirection::None);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "GetDirectionByOffset error: (0,0)"), 1);
    }
    for (auto dir : {EDirection::Left, EDirection::Right, EDirection::Up, EDirection::Down})
        EXPECT_EQ(CommonFunction::GetDirectionByOffset(CommonFunction::GetNodeIndexOffsetByDirection(dir)), dir);
    EXPECT_EQ(CommonFunction::GetNodeIndexOffsetByDirection(EDirection::None), NodeIndex::Zero);
    // Index 6 is the last valid one in the first component, and negative indices are rejected.
    EXPECT_TRUE(CommonFunction::IsNodeIndexValid({6, 0}));
    EXPECT_FALSE(CommonFunction::IsNodeIndexValid({7, 3}));
    EXPECT_FALSE(CommonFunction::IsNodeIndexValid({0, -1}));
    // The size of x is kept and its sign shows the facing: an offset to the right makes it
    // negative. The board offset {1, 0} gives a positive x, whereas a purely vertical move between
    // two positions leaves -2 as it was.
    EXPECT_EQ(CommonFunction::GetDirScale({2, 1, 1}, NodeIndex{0, 1}).x, -2);
    EXPECT_EQ(CommonFunction::GetDirScale({-2, 1, 1}, NodeIndex{1, 0}).x, 2);
    EXPECT_EQ(CommonFunction::GetDirScale({-2, 1, 1}, {0, 0, 0}, {0, 5, 0}).x, -2);
    EXPECT_EQ(CommonFunction::GetDirScale({2, 1, 1}, {0, 0, 0}, {1, 0, 0}).x, -2);
    // Angles are in degrees, with straight up at 90.
    EXPECT_FLOAT_EQ(CommonFunction::Get2DQuaternion({0, 1}), 90.0f);
}

TEST(CommonFunction, JudgeGoalComplete) {
    using S = EGoalCompleteSign;
    // Complete means that each flag of the second argument is also set in the first. Extra flags
    // do no harm, and an empty requirement is met at once.
    EXPECT_TRUE(CommonFunction::JudgeGoalComplete(S::Door | S::Chest, S::Door));
    EXPECT_FALSE(CommonFunction::JudgeGoalComplete(S::Door, S::Door | S::Elite));
    EXPECT_TRUE(CommonFunction::JudgeGoalComplete(S::None, S::None));
    EXPECT_TRUE(CommonFunction::JudgeGoalComplete(S::Door | S::Chest | S::Elite, S::Chest | S::Elite));
}

TEST(CommonFunction, TextHelpers) {
    EXPECT_TRUE(CommonFunction::IsConfigStringNull("0"));
    EXPECT_FALSE(CommonFunction::IsConfigStringNull("00"));
    EXPECT_EQ(CommonFunction::SetConfigStringToEmptyIf0("0"), "");
    // The separator follows each item, the last one included. ToStringList drops the empty piece
    // after a trailing separator but keeps one in the middle, so "1,2," splits back into two
    // items.
    EXPECT_EQ(CommonFunction::ListToString({1, 2}, ','), "1,2,");
    EXPECT_EQ(CommonFunction::ToStringList("a,,b,", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(CommonFunction::ToStringList("", ',').empty());
    EXPECT_EQ(CommonFunction::ToIntList("0", ','), std::vector<int32_t>{0});  // a number here, not an empty cell
    // Number lists skip empty pieces, unlike the string list above.
    EXPECT_EQ(CommonFunction::ToUintList("4,,5", ','), (std::vector<uint32_t>{4, 5}));
    // One suffix is removed per call.
    EXPECT_EQ(CommonFunction::RemoveCloneStr("Goblin(Clone)(Clone)"), "Goblin(Clone)");
    EXPECT_EQ(CommonFunction::RemoveCloneStr("Goblin"), "Goblin");
}

namespace {

// A level layout record as the drop survey reads it.
struct FakeLayout {
    // GetAllDropSource takes this stand-alone type, so it relies on the member names used here.
    // The enumerators must also keep the names it refers to.
    enum class ETileType { Goblin = 0, Boss = 1, Trap = 2, Block = 3 };
    struct Boss { uint32_t BossID; };
    struct Tile { ETileType Type; uint32_t StuffingID; };
    // Appears at the start of the error messages checked below.
    int ID = 12;
    std::vector<Boss> DynamicBossList;
    std::vector<Tile> TileList;
};

}  // namespace

TEST(CommonFunction, GetAllDropSource) {
    std::map<std::string, std::string> texts{
        {"Config/MonsterData", R"({"m_Datas": [{"ID": 201, "DropSource": "4,50;1,20"}, {"ID": 601, "DropSource": "0"}]})"},
        {"Config/BlockData", R"({"m_Datas": [{"ID": 11, "DropSource": "2,70;1,5"}, {"ID": 21, "DropSource": "3,70;4,10"}]})"}};
    {
        // Catches what is logged while loading, where tables other than these two are reported as
        // absent. It ends before the capture used for the counts begins.
        engine::LogCapture quiet;
        Config::ConfigManger::Instance().Initialize([&](const std::string& n) -> std::optional<std::string> {
            auto it = texts.find(n);
            return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
    }
    using T = FakeLayout::ETileType;
    FakeLayout layout;
    layout.DynamicBossList = {{201}, {999}};
    layout.TileList = {{T::Goblin, 0}, {T::Block, 11}, {T::Boss, 601}, {T::Trap, 11}, {T::Block, 21}, {T::Block, 55}};
    engine::LogCapture log;
    auto drops = CommonFunction::GetAllDropSource(layout);
    // Bosses come before tiles, and an ID stays where it first appeared. Boss 201 gives 4 and 1,
    // block 11 adds 2, and block 21 adds 3; their further 1 and 4 are duplicates. Monster 601 has
    // "0" and adds nothing.
    EXPECT_EQ(drops, (std::vector<uint32_t>{4, 1, 2, 3}));
    // An unknown ID is logged once and skipped, and the survey carries on with the rest.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "12 找不到 BossID = 999"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "12 找不到 BlockID = 55"), 1);
    drops.push_back(9);  // the caller's own list: a second call is not affected
    EXPECT_EQ(CommonFunction::GetAllDropSource(layout), (std::vector<uint32_t>{4, 1, 2, 3}));
    // The singleton would otherwise carry these tables into other tests.
    Config::ConfigManger::Instance().Clear();
}

TEST(CommonFunction, SlotColours) {
    EXPECT_EQ(engine::Color32(CommonFunction::GetSlotColorValue(EUnitColor::Color4)), engine::Color32(25, 163, 129));
    EXPECT_EQ(CommonFunction::GetSlotColorValue(EUnitColor::All), engine::Color::White());
    // Values that are not a slot colour give a fully transparent one.
    for (auto c : {EUnitColor::None, EUnitColor::Last, EUnitColor::Player})
        EXPECT_EQ(CommonFunction::GetSlotColorValue(c).a, 0.0f);
}

TEST(CommonFunction, CopyTemplateAndLayers) {
    engine::Scene scene;
    auto* parent = scene.CreateObject("List");
    auto* tpl = scene.CreateObject("Row", parent);
    scene.CreateObject("Icon", tpl);
    // Position, scale and rotation are all moved away from their defaults so that the reset on the
    // copy can be seen.
    tpl->GetTransform()->SetLocalPosition({5, 6, 0});
    tpl->GetTransform()->SetLocalScale({2, 2, 2});
    tpl->GetTransform()->SetLocalRotationZ(30);
    EXPECT_EQ(CommonFunction::CopyTemplate(nullptr, parent), nullptr);
    EXPECT_EQ(CommonFunction::CopyTemplate(tpl, nullptr), nullptr);
    auto* copy = CommonFunction::CopyTemplate(tpl, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), parent);
    // The copy starts from a neutral local transform instead of inheriting the template's, while
    // its children are copied along.
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(copy->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(copy->GetTransform()->LocalRotationZ(), 0.0f);
    ASSERT_NE(copy->Find("Icon"), nullptr);
    CommonFunction::SetLayer(copy->GetTransform(), 5);
    EXPECT_EQ(copy->Layer(), 5);
    // The layer is applied down the hierarchy. The template keeps layer 0, so the copy shares no
    // objects with it.
    EXPECT_EQ(copy->Find("Icon")->Layer(), 5);
    EXPECT_EQ(tpl->Layer(), 0);
}
