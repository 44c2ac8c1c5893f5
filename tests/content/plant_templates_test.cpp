// The vines' templates: made through the real resource library from the built data set with their
// components, and the content check names what a changed one lacks (and a vine elite placed so
// that its root is off the board).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "ChangedContent.h"
#include "ContentCheck.h"
#include "engine/EngineComponents.h"
#include "engine/anim/SkeletalAnimation.h"
#include "resources/ABSourcePath.h"
#include "unit/resources/ResourceFixture.h"
#include "units/PlantEnemies.h"
#include "units/SpikeWeed.h"
#include "units/TentacleConfig.h"
#include "units/anim/UnitAnimComponents.h"

namespace {

// Fixture that makes the vine templates from the built data set through the resource library.
class PlantTemplates : public restest::ResourceTest {
protected:
    // As the templates carry components of all three groups, the types are registered before the
    // first one is made.
    void SetUp() override {
        engine::RegisterEngineComponents();
        GameLogic::RegisterUnitAnimComponents();
        GameLogic::RegisterPlantEnemies();
        Start(PB_CONTENT_DIR);
    }
};

}  // namespace

TEST_F(PlantTemplates, EveryTemplateIsMadeWithItsComponents) {
    engine::GameObject* parent = GetScene().CreateObject("BoardRoot");
    // Takes the bare template name and builds the monster path itself. The failure text adds the
    // last log record, where there is one, as the likely reason for a null result.
    auto make = [&](const char* name) {
        engine::GameObject* obj = OM().Instantiate(ABSourcePath::GetMonsterPath(name), parent);
        EXPECT_NE(obj, nullptr) << name << (Log().Records().empty() ? "" : ": " + Log().Records().back().text);
        return obj;
    };
    engine::GameObject* plant = make("Boss_Plant");
    engine::GameObject* vine = make("Elite_Vine");
    engine::GameObject* tentacle = make("Tentacle");
    engine::GameObject* weed = make("SpikeWeed");
    // The EXPECT inside make does not stop the test, so this line has to, before the pointers are
    // used.
    ASSERT_TRUE(plant && vine && tentacle && weed);
    Frame(5);
    // Taken after Frame(5), so the log has to stay free of warnings and errors while the objects
    // run as well as while they are made. The first record is shown because later ones are often
    // just consequences.
    EXPECT_EQ(Log().Count(engine::LogLevel::Error) + Log().Count(engine::LogLevel::Warning), 0)
        << (Log().Records().empty() ? "" : Log().Records().front().text);
    auto* config = tentacle->GetComponent<GameLogic::TentacleConfig>();
    ASSERT_NE(config, nullptr);
    // The clip names are built from a stem and a direction letter: Up gives "angry_U" and Right
    // gives "attack_R".
    EXPECT_EQ(config->GetAngryName(EDirection::Up), "angry_U");
    EXPECT_EQ(config->GetAttackName(EDirection::Right), "attack_R");
    ASSERT_NE(weed->GetComponent<GameLogic::SpikeWeed>(), nullptr);
    for (const char* child : {"Boss", "Eff_BaoZhao2", "Eff_BaoZhao", "door"}) EXPECT_NE(plant->Find(child), nullptr) << child;
    // Every segment shape is a clip of the segment's skeleton.
    auto* skeletal = tentacle->GetComponent<engine::SkeletalAnimation>();
    ASSERT_NE(skeletal, nullptr);
    // Goes through the shapes in the component's own list, so a shape added to the template is
    // covered without a change here.
    for (const auto& info : config->tentacleInfo) EXPECT_NE(skeletal->Data()->FindAnimation(info.name), nullptr) << info.name;
}

namespace {

// Content with one vine template or level layout changed, packed again for each check.
class ChangedPlant : public contenttest::ChangedContent {
protected:
    std::vector<std::string> Check() { return contentcheck::CheckPlantContent(Pack()); }
    // The layout's source file inside the changed content, which is the one to edit; the packed
    // result is made from it by the next Check().
    std::filesystem::path Layout(int id) const { return dir_.path() / "ABResource" / "Config" / "Level" / (std::to_string(id) + ".asset"); }
};

// Finds the skeleton by component type, so the order of the components does not matter. It returns
// a reference into the document for editing in place, and throws if the node has none, which fails
// the test instead of letting an edit go nowhere.
nlohmann::json& SkeletonAt(nlohmann::json& node) {
    for (auto& c : node["components"])
        if (c["type"] == "SkeletalAnimation") return c["fields"]["skeleton"];
    throw std::runtime_error("no skeleton");
}

// Looks among the direct children alone, not deeper. The result can be passed to SkeletonAt, as
// done for the plant, whose skeleton sits on its "Boss" child and not on the root.
nlohmann::json& Child(nlohmann::json& t, const std::string& name) {
    for (auto& c : t["children"])
        if (c["name"] == name) return c;
    throw std::runtime_error("no child " + name);
}

}  // namespace

TEST_F(ChangedPlant, ShippedContentPassesAndFaultsAreNamed) {
    // The unchanged content has to pass first; otherwise the single message asked for below could
    // not be put down to the edit.
    EXPECT_EQ(Check(), std::vector<std::string>{});
    struct Case {
        const char* file;
        std::function<void(nlohmann::json&)> edit;
        const char* expected;
    };
    // An event can be missing in two ways, and both are tried: "attack_L" keeps an empty list,
    // while "vine_boom" loses the "events" key altogether. In the last case erase(0) takes out the
    // root's first component, which is the SpikeWeed.
    const Case cases[] = {
        {"Monster/Tentacle.prefab", [](nlohmann::json& t) { SkeletonAt(t)["animations"]["attack_L"]["events"] = nlohmann::json::array(); },
         "the vine segment: \"attack_L\" carries no \"attack\" event"},
        {"Monster/Tentacle.prefab", [](nlohmann::json& t) { SkeletonAt(t)["animations"].erase("UL"); }, "the vine segment: has no animation \"UL\""},
        {"Monster/Boss_Plant.prefab", [](nlohmann::json& t) { SkeletonAt(Child(t, "Boss"))["animations"]["vine_boom"].erase("events"); },
         "\"vine_boom\" must carry exactly one \"die\" event"},
        {"Monster/Elite_Vine.prefab", [](nlohmann::json& t) { SkeletonAt(t)["animations"].erase("angry"); }, "has no animation \"angry\""},
        {"Monster/SpikeWeed.prefab", [](nlohmann::json& t) { t["components"].erase(0); }, "the spike weed: has no SpikeWeed component"},
    };
    for (const Case& c : cases) {
        // Adds the expected message to failures in this round, so the case can be told even when
        // Change or the packing fails.
        SCOPED_TRACE(c.expected);
        const auto original = *engine::fs::ReadFile(File(c.file));
        Change(c.file, c.edit);
        const auto errors = Check();
        // More than one line would mean that the edit did more harm than meant, or that an earlier
        // template was not put back.
        ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0]);
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
        // Puts the exact old text back, since the next case edits the same tree.
        ASSERT_TRUE(engine::fs::WriteFileAtomic(File(c.file), original));
    }
}

TEST_F(ChangedPlant, AVineEliteWithItsRootOffTheBoardIsNamed) {
    // Level 8 places vine 501 (its root below it) at (4,3); moved to the bottom row its root is off the board.
    auto doc = nlohmann::json::parse(*engine::fs::ReadFile(Layout(8)));
    // The tile is searched for by its monster number, so the test does not depend on where it
    // stands in the list. -1 means not found, and the assertion after the loop stops before it
    // could be used as an index.
    int index = -1;
    for (size_t i = 0; i < doc["TileList"].size(); ++i)
        if (doc["TileList"][i]["StuffingID"] == 501) index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    // x counts rows from the bottom, so the cell below (4,3) is (3,3), still on the board. Below
    // (0,6) comes (-1,6), which is outside, while the elite's own cell remains valid.
    doc["TileList"][static_cast<size_t>(index)]["Index"] = {{"x", 0}, {"y", 6}};
    ASSERT_TRUE(engine::fs::WriteFileAtomic(Layout(8), doc.dump()));
    const auto errors = Check();
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0]);
    // The whole line is compared. The list position comes from the search above, and both the
    // elite's cell and its root's cell have to be named.
    EXPECT_EQ(errors[0], "Level 8, field TileList[" + std::to_string(index) + "].Index: the vine elite at (0,6) has its root (-1,6) off the board");
}
