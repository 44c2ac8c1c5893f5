/*
 * Pins down the small values the board and its tuning rest on: grid index arithmetic, reward
 * tiers, colours, layer masks and curve settings. Expected numbers are written out by hand, so a
 * changed constant or a changed parsing rule shows up here. The layer table is shared by the whole
 * process, so the test that uses it resets it before and after. The curve tests feed JSON straight
 * to the parser first, then through the component with a loader that serves it from memory.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "Config/Const.h"
#include "Config/CurveConfig.h"
#include "Config/CurveData.h"
#include "engine/core/Scene.h"
#include "engine/input/Physics2D.h"
#include "engine/system/Log.h"
#include "board/NodeIndex.h"
#include "framework/helpers/CommonFunction.h"

TEST(NodeIndex, ValueSemantics) {
    const NodeIndex a{2, 3}, b{1, 5};
    EXPECT_EQ(a + b, NodeIndex(3, 8));
    EXPECT_EQ(a - b, NodeIndex(1, -2));
    EXPECT_EQ(-a, NodeIndex(-2, -3));
    EXPECT_EQ(a * 2, NodeIndex(4, 6));
    // Integer division drops the fraction towards zero, so -7 / 2 is -3, not -4.
    EXPECT_EQ(NodeIndex(-7, 7) / 2, NodeIndex(-3, 3));
    EXPECT_EQ(a * b, NodeIndex(2, 15));
    EXPECT_EQ(a.ToString(), "(2,3)");
    EXPECT_EQ(a.GetHashCode(), (2 * 31) ^ 3);
    // The row decides first: (0,6) sorts before (1,0) although its column is larger.
    EXPECT_LT(NodeIndex(0, 6), NodeIndex(1, 0));
    EXPECT_EQ(NodeIndex(1, 2).CompareTo(NodeIndex(1, 2)), 0);
    // With 7 columns, 17 = 2 * 7 + 3 gives row 2, column 3; the next line goes back the same way.
    EXPECT_EQ(NodeIndex::SwitchIndex(17, 7), NodeIndex(2, 3));
    EXPECT_EQ(NodeIndex::SwitchIndex(NodeIndex(2, 3), 7), 17);
    EXPECT_FLOAT_EQ(NodeIndex::Distance({0, 0}, {3, 4}), 5.0f);
    EXPECT_EQ(a.GetHomeIndex(), NodeIndex(2, 0));
    // The duplicate a collapses only if hash and equality agree.
    std::unordered_set<NodeIndex> set{a, a, b};
    EXPECT_EQ(set.size(), 2u);
}

TEST(Const, BoardAndRewardTiers) {
    EXPECT_FALSE(CommonFunction::IsNodeIndexValid(Const::DOOR_INDEX));
    EXPECT_EQ(Const::DOOR_INDEX.x, Const::BOARD_ROWS);
    EXPECT_EQ(Const::DOOR_INDEX.y, 3);
    ASSERT_EQ(Const::StepDiamondReward.size(), 5u);
    for (size_t i = 0; i < Const::StepDiamondReward.size(); ++i) {
        EXPECT_EQ(Const::StepDiamondReward[i].StepNum, 10 + 5 * static_cast<int>(i));
        EXPECT_EQ(Const::StepDiamondReward[i].DiamondCount, static_cast<int>(i) + 1);
    }
    EXPECT_STREQ(Const::Sound::goblin_attack_2, "goblin_attack_3");
    EXPECT_STREQ(Const::Sound::goblin_attack_3, "goblin_attack_2");
    EXPECT_EQ(engine::Color32(Const::ColorConfig::Color1), engine::Color32(177, 83, 66));
    EXPECT_EQ(engine::Color32(Const::ColorNotEnough), engine::Color32(255, 90, 64));
    // The lookup answers 8 for "Level", which becomes 1 << 8 = 256. A name answered with -1 must
    // end up as mask 0, so it matches no layer.
    Const::LayerName::InitLayerMasks([](std::string_view n) { return n == "Level" ? 8 : -1; });
    EXPECT_EQ(Const::LayerName::Level, 256);
    EXPECT_EQ(Const::LayerName::Board_Middle, 0);
    engine::LayerMask::Reset();
    Const::LayerName::InitLayerMasks();
    EXPECT_EQ(Const::LayerName::Level, 1 << 8);  // the engine's built-in "Level"
    const int middle = engine::LayerMask::NameToLayer("Board_Middle");
    // Fatal on failure, because middle is the shift count below and a negative shift is undefined.
    ASSERT_GE(middle, 9);
    EXPECT_EQ(Const::LayerName::Board_Middle, 1 << middle);
    Const::LayerName::InitLayerMasks();  // again: the same layer
    EXPECT_EQ(engine::LayerMask::NameToLayer("Board_Middle"), middle);
    engine::LayerMask::Reset();
}

TEST(CurveData, ParseNamesBadFieldsAndKeepsDefaults) {
    std::vector<std::string> errors;
    auto d = CurveData::Parse(nlohmann::json::parse(R"({"DropHeight": 2.5, "FallCurve": {"keys": []},
                                                        "DropTime": [0.2, 0.4]})"), &errors);
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(d->DropHeight, 2.5f);
    EXPECT_FLOAT_EQ(d->DropTime.y, 0.4f);
    EXPECT_FLOAT_EQ(d->AttackDoorMoveDuration, 0.3f);  // its own default, not reported missing
    EXPECT_EQ(d->FallCurve.Length(), 0);
    auto has = [&](std::string_view s) {
        for (const auto& e : errors) if (e.find(s) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("field FallCurve is not a curve"));
    EXPECT_TRUE(has("field BounceTime is missing"));
    EXPECT_FALSE(has("AttackDoorMoveDuration"));
    // DropHeight and DropTime are read and AttackDoorMoveDuration has its own default, so 28 - 3 =
    // 25 complaints remain, the malformed FallCurve among them.
    EXPECT_EQ(errors.size(), 25u);  // 28 values: two read, one defaulted
    EXPECT_FALSE(CurveData::Parse(nlohmann::json::array(), &errors));
}

TEST(CurveConfig, ComponentTakesTheTuningFile) {
    engine::Scene scene;
    scene.CreateObject("Main");
    const std::string text = R"({"DropHeight": 1.75, "AttackDoorMoveDuration": 0.4})";
    engine::LogCapture log;
    auto* config = CurveConfig::Instance();
    ASSERT_NE(config, nullptr);
    // Only the tuning resource gets a text; other names get nullopt.
    config->LoadValues([&](const std::string& name) -> std::optional<std::string> {
        if (name == CurveData::ResourceName) return text;
        return std::nullopt;
    });
    EXPECT_FLOAT_EQ(CurveConfig::Instance()->DropHeight, 1.75f);
    EXPECT_FLOAT_EQ(CurveConfig::Instance()->AttackDoorMoveDuration, 0.4f);
    // Missing fields are logged as errors, yet the two values present were still applied.
    EXPECT_GT(log.Count(engine::LogLevel::Error, "Tuning/CurveConfig: field FallCurve is missing"), 0);
}
