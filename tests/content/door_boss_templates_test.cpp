// The door bosses' templates: made through the real resource library from the built data set with
// their components, and the content check names what a changed one lacks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "Config/ConfigManger.h"
#include "ChangedContent.h"
#include "ContentCheck.h"
#include "engine/EngineComponents.h"
#include "engine/anim/SkeletalAnimation.h"
#include "resources/ABSourcePath.h"
#include "support/TempDir.h"
#include "unit/resources/ResourceFixture.h"
#include "units/BossDoorControl.h"
#include "units/BuddhaHand.h"
#include "units/DoorBossKinds.h"
#include "units/IceCone.h"
#include "units/anim/UnitAnimComponents.h"

namespace {

// Fixture that makes door-boss templates from the built data set through the resource library.
class DoorBossTemplates : public restest::ResourceTest {
protected:
    // The component types are registered before Start and before any template is made, because the
    // templates carry engine, unit-animation and door-boss components.
    void SetUp() override {
        engine::RegisterEngineComponents();
        GameLogic::RegisterUnitAnimComponents();
        GameLogic::RegisterDoorBosses();
        Start(PB_CONTENT_DIR);
    }
};

}  // namespace

TEST_F(DoorBossTemplates, EveryTemplateIsMadeWithItsComponents) {
    engine::GameObject* parent = GetScene().CreateObject("BoardRoot");
    // Uses EXPECT because an ASSERT cannot stand in a lambda that returns a value. A null result
    // is therefore passed on, and the caller has to test it before use.
    auto make = [&](const std::string& path) {
        engine::GameObject* obj = OM().Instantiate(path, parent);
        EXPECT_NE(obj, nullptr) << path << (Log().Records().empty() ? "" : ": " + Log().Records().back().text);
        return obj;
    };
    engine::GameObject* buddha = make(ABSourcePath::GetMonsterPath("Boss_LittleBuddha"));
    engine::GameObject* snowman = make(ABSourcePath::GetMonsterPath("Boss_SnowMan"));
    engine::GameObject* cone = make(ABSourcePath::GetMonsterPath("IceCone"));
    for (const char* effect : {"Eff_Warring", "Eff_HandSlam"}) make(ABSourcePath::GetLevelPrefabPath(effect));
    // Stops here if one of the three monsters was not made, since their pointers are followed from
    // here on. The two effects are checked inside make alone.
    ASSERT_TRUE(buddha && snowman && cone);
    Frame(5);
    // Counted after Frame(5), so complaints raised after creation fail the test too, not just
    // those from the loading.
    EXPECT_EQ(Log().Count(engine::LogLevel::Error) + Log().Count(engine::LogLevel::Warning), 0)
        << (Log().Records().empty() ? "" : Log().Records().front().text);
    for (const char* hand : {"LeftHand", "RightHand"}) {
        engine::GameObject* obj = buddha->Find(hand);
        ASSERT_NE(obj, nullptr) << hand;
        ASSERT_NE(obj->GetComponent<GameLogic::BuddhaHand>(), nullptr) << hand;
        // Exact comparison is fine for this float, as 8 has an exact binary form; the same goes
        // for 30 on the ice cone.
        EXPECT_EQ(obj->GetComponent<GameLogic::BuddhaHand>()->_moveSpeed, 8.0f);
    }
    // The body is the first skeletal player below the statue (its wrapper binds that one).
    EXPECT_EQ(buddha->GetComponentInChildren<engine::SkeletalAnimation>(true)->GetGameObject()->Name(), "Body");
    ASSERT_NE(snowman->GetComponentInChildren<GameLogic::BossDoorControl>(true), nullptr);
    EXPECT_EQ(snowman->GetComponentInChildren<GameLogic::BossDoorControl>(true)->DoorBrokenEff, "Eff_DoorBroken");
    ASSERT_NE(cone->GetComponent<GameLogic::IceCone>(), nullptr);
    EXPECT_EQ(cone->GetComponent<GameLogic::IceCone>()->_speed, 30.0f);
}

namespace {

// The shipped content with one door-boss template changed.
class ChangedDoorBoss : public contenttest::ChangedContent {
protected:
    // Calls Pack() for each check, so the checker is given the result of packing the templates as
    // they stand after the latest edit.
    std::vector<std::string> Check() { return contentcheck::CheckDoorBossTemplates(Pack()); }
};

// The skeleton of the template's first child (the "Body") or of a named child.
nlohmann::json& SkeletonOf(nlohmann::json& t, const std::string& child = "Body") {
    // The child is found by name but its skeleton by position: component 0 on "Body", component 1
    // on other children, so "LeftHand" reads components[1]. Reordering components in a template
    // breaks this lookup. The result is a reference into the document, which lets a caller edit it
    // in place.
    for (auto& c : t["children"])
        if (c["name"] == child) return c["components"][child == "Body" ? 0 : 1]["fields"]["skeleton"];
    throw std::runtime_error("no child " + child);
}

}  // namespace

TEST_F(ChangedDoorBoss, ShippedTemplatesPassAndFaultsAreNamed) {
    // Comparing with an empty vector, rather than calling empty(), makes a failure print the
    // messages. It also proves the starting point clean for the single-fault cases.
    EXPECT_EQ(Check(), std::vector<std::string>{});
    // The template to change, the edit on its parsed JSON, and a part of the message that has to
    // follow.
    struct Case {
        const char* file;
        std::function<void(nlohmann::json&)> edit;
        const char* expected;
    };
    // Some edits go by position: erase(4) removes the fifth child, which is "RightHand", and
    // components[1] of the snowman's first child holds the idle list. Taking entry 1 out of that
    // list leaves one entry, hence "has 1" in the message.
    const Case cases[] = {
        {"Monster/Boss_LittleBuddha.prefab", [](nlohmann::json& t) { SkeletonOf(t, "LeftHand")["animations"]["attack"]["events"] = nlohmann::json::array(); },
         "LeftHand: \"attack\" must carry exactly one \"attack\" event (it has 0)"},
        {"Monster/Boss_LittleBuddha.prefab", [](nlohmann::json& t) { t["children"].erase(4); }, "has no child \"RightHand\" with a BuddhaHand"},
        {"Monster/Boss_SnowMan.prefab", [](nlohmann::json& t) { SkeletonOf(t)["animations"].erase("enter_2"); }, "has no animation \"enter_2\""},
        {"Monster/Boss_SnowMan.prefab", [](nlohmann::json& t) { t["children"][0]["components"][1]["fields"]["_idleInfos"].erase(1); },
         "needs an idle cycler of two or more entries (has 1)"},
        {"Monster/IceCone.prefab", [](nlohmann::json& t) { t["components"] = nlohmann::json::array(); }, "has no IceCone on its root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The raw text is kept, not the parsed form, so the file can be put back byte for byte.
        const auto original = *engine::fs::ReadFile(File(c.file));
        Change(c.file, c.edit);
        const auto errors = Check();
        // One fault must give one message; a second line would mean that the checker also reports
        // consequences of the first.
        ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0]);
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
        // The cases share one changed content tree, so without this the next case would start with
        // two faults.
        ASSERT_TRUE(engine::fs::WriteFileAtomic(File(c.file), original));
    }
}
