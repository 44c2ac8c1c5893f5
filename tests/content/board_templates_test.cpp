// The board's object templates: each is made through the real resource library from the built data
// set, and the content check refuses one that lacks what the pieces play or read.
#include <gtest/gtest.h>
#include "units/anim/UnitAnimComponents.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "Config/ConfigManger.h"
#include "ChangedContent.h"
#include "board/BoardLights.h"
#include "board/EffectRecycle.h"
#include "ContentCheck.h"
#include "board/LevelData.h"
#include "engine/EngineComponents.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "resources/ABSourcePath.h"
#include "support/TempDir.h"
#include "unit/resources/ResourceFixture.h"

namespace {

// Tests the board's templates from two sides. BoardTemplates makes the listed ones from the built
// content and looks at the live objects and the log; ChangedTemplate edits a temporary copy of the
// template sources, packs it and compares the content check's messages word for word. The order of
// this first list matters, because the goblin part of the first test picks its object by index. A
// new template goes into the list whose path function matches its folder.
const char* const kMonsterTemplates[] = {"Color1",        "Color2",        "Color3",       "Color4",        "Player",        "Block_Stone_1",
                                         "Block_Stone_2", "Block_Stone_3", "Block_Wood_1", "Block_Wood_2",  "Block_Wood_3",  "Block_Ice_1",
                                         "Block_Ice_2",   "Block_Ice_3",   "Mark_AtkUp",   "Mark_AtkDown"};
const char* const kLevelTemplates[] = {"Eff_Stone",      "Eff_Wood",      "Eff_Ice",         "Chest_1",       "Chest_2",        "Chest_3",
                                       "Source_Diamond", "Source_Stone",  "Source_Wood",     "Source_Meat",   "Source_Ice",     "Source_Seed",
                                       "Source_SnakeTail", "Source_IceCore", "Eff_Anger",    "Eff_BaZha2",    "Eff_Stars",      "Door_Forest",
                                       "Door_Canyon",    "Door_Snow",     "Bg_Forest",       "Bg_Canyon",     "Bg_Snow",        "Eff_PlayerEnter",
                                       "Eff_DoorOpen",   "Eff_DoorBroken", "Eff_AtkUp",      "Eff_AtkDown"};

class BoardTemplates : public restest::ResourceTest {
protected:
    void SetUp() override {
        // Component types are registered before the content is started, because templates name
        // their components by type and those names must be known when an object is made.
        engine::RegisterEngineComponents();
        GameLogic::RegisterUnitAnimComponents();
        GameLogic::RegisterBoardEffectComponents();
        GameLogic::RegisterBoardLightComponents();
        Start(PB_CONTENT_DIR);
    }
};

}  // namespace

// Makes all templates under one parent, lets them run a few frames, then checks the log, the
// atlas, the sprites and one attack animation in turn.
TEST_F(BoardTemplates, EveryTemplateIsMadeWithItsArt) {
    std::vector<std::string> paths;
    for (const char* n : kMonsterTemplates) paths.push_back(ABSourcePath::GetMonsterPath(n));
    for (const char* n : kLevelTemplates) paths.push_back(ABSourcePath::GetLevelPrefabPath(n));
    engine::GameObject* parent = GetScene().CreateObject("BoardRoot");
    std::vector<engine::GameObject*> made;
    for (const auto& path : paths) {
        engine::GameObject* obj = OM().Instantiate(path, parent);
        // Stopping at the first failure keeps made and paths the same length, so made[i] always
        // belongs to paths[i] in the messages below. The last log line is added because it may
        // tell why the object was not made.
        ASSERT_NE(obj, nullptr) << path << (Log().Records().empty() ? "" : ": " + Log().Records().back().text);
        made.push_back(obj);
    }
    // Gives the new objects some updates first, so that problems logged while running are counted
    // too, not only those logged while loading.
    Frame(5);
    EXPECT_EQ(Log().Count(engine::LogLevel::Error) + Log().Count(engine::LogLevel::Warning), 0)
        << (Log().Records().empty() ? "" : Log().Records().front().text);
    EXPECT_NE(RM().GetAtlasHandler().GetAtlas("BoardAtlas"), nullptr);  // loaded with the templates
    for (size_t i = 0; i < made.size(); ++i) {
        // A debris burst keeps its fragments hidden until it bursts.
        const auto* renderer = made[i]->GetComponentInChildren<engine::SpriteRenderer>(true);
        ASSERT_NE(renderer, nullptr) << paths[i];
        ASSERT_NE(renderer->GetSprite(), nullptr) << paths[i];
    }
    // A goblin plays its attack and reports the one hit.
    auto* skeletal = made[3]->GetComponent<engine::SkeletalAnimation>();
    // Index 3 is Color4: the monster paths were pushed first, in list order.
    ASSERT_NE(skeletal, nullptr);
    int hits = 0;
    // The comparison adds 1 for an event named "attack" and 0 for another one. The listener is
    // tied to the object's life and writes to the local hits.
    skeletal->State().AddEventListener([&](engine::TrackEntry&, const engine::SkeletalEvent& e) { hits += e.Name() == "attack"; }, made[3]->Life());
    // The animation is played without looping, so the frames that follow cannot count a hit from a
    // second pass.
    ASSERT_NE(skeletal->State().SetAnimation(0, "attack", false), nullptr);
    Frame(60);
    EXPECT_EQ(hits, 1);
}

namespace {

// The shipped content with one board template changed.
class ChangedTemplate : public contenttest::ChangedContent {
protected:
    // Pack deletes its earlier output first, so each call checks the templates as they stand now.
    std::vector<std::string> Check() { return contentcheck::CheckBoardTemplates(Pack()); }
};

// Returns a reference into the document, so an edit through it changes the template itself. It
// expects the skeleton in the first component.
nlohmann::json& Skeleton(nlohmann::json& t) { return t["components"][0]["fields"]["skeleton"]; }

}  // namespace

// The baseline for the cases below: they expect exactly one message each, which only works if the
// unchanged content gives none.
TEST_F(ChangedTemplate, ShippedTemplatesPass) { EXPECT_EQ(Check(), std::vector<std::string>{}); }

TEST_F(ChangedTemplate, FaultsAreNamed) {
    struct Case {
        const char* file;
        std::function<void(nlohmann::json&)> edit;
        const char* expected;
    };
    // Each edit breaks one rule and lists the full message for it. For Color4, the pushed event
    // joins the shipped one, hence "it has 2".
    const Case cases[] = {
        {"Monster/Color4.prefab", [](nlohmann::json& t) { Skeleton(t)["animations"]["attack"]["events"].push_back({0.5, "attack"}); },
         "Config/MonsterData row 104, field PrefabName (Color4): \"attack\" must carry exactly one \"attack\" event (it has 2)"},
        {"Monster/Color2.prefab", [](nlohmann::json& t) { Skeleton(t)["animations"].erase("fall"); },
         "Config/MonsterData row 102, field PrefabName (Color2): has no animation \"fall\""},
        {"Monster/Color1.prefab", [](nlohmann::json& t) {
             // The two animations go together with their idle entries, so no remaining entry names
             // an erased animation and only the entry count is reported.
             Skeleton(t)["animations"].erase("idle_2");
             Skeleton(t)["animations"].erase("idle_3");
             for (auto& c : t["components"])
                 if (c["type"] == "IdleAnimRandom") {
                     auto& idles = c["fields"]["_idleInfos"];
                     // Keeps the first entry alone, which gives the "has 1" in the message.
                     idles.erase(idles.begin() + 1, idles.end());
                 }
         },
         "Config/MonsterData row 101, field PrefabName (Color1): needs two or more idle entries (has 1)"},
        {"Monster/Block_Stone_3.prefab", [](nlohmann::json& t) { t["children"][2]["transform"]["position"] = {0.4, 0.4, 0}; },
         "Config/BlockData row 13, field PrefabName (Block_Stone_3): its hit-point label is not at the lower right"},
        {"Monster/Block_Ice_1.prefab", [](nlohmann::json& t) { t.erase("components"); },
         "Config/BlockData row 31, field PrefabName (Block_Ice_1): has no Animator"},
        {"Level/Door_Snow.prefab", [](nlohmann::json& t) { t["components"][0]["fields"]["controller"]["states"].erase(1); },
         "Level 61, field DoorName (Door_Snow): has no animator state \"open\""},
        {"Monster/Player.prefab", [](nlohmann::json& t) { Skeleton(t)["skins"].erase("skin_baojian"); },
         "the hero (Player): has no skin \"skin_baojian\""},
        {"Monster/Player.prefab", [](nlohmann::json& t) { Skeleton(t)["animations"].erase("dash_end"); },
         "the hero (Player): has no animation \"dash_end\""},
        {"Monster/Player.prefab", [](nlohmann::json& t) { Skeleton(t)["animations"]["attack2"]["events"] = {{0.3, "attack"}, {0.6, "attack"}, {0.9, "attack"}}; },
         "the hero (Player): \"attack2\" must carry four or more \"attack\" events"},
        {"Monster/Player.prefab", [](nlohmann::json& t) { Skeleton(t)["animations"]["opendoor_2"]["events"] = {{0.1, "attack"}}; },
         "the hero (Player): \"opendoor_1\" and \"opendoor_2\" must carry exactly one \"attack\" event between them"},
        {"Monster/Player.prefab", [](nlohmann::json& t) { Skeleton(t)["animations"]["attack1_2"].erase("events"); },
         "the hero (Player): \"attack1_2\" must carry exactly one \"attack\" event"},
    };
    for (const Case& c : cases) {
        // The original text is kept to undo the edit. Five cases change Player.prefab, and without
        // the restore each would also report the faults of those before it.
        const auto saved = *engine::fs::ReadFile(File(c.file));
        Change(c.file, c.edit);
        // Comparing the whole list also fails on extra messages, not just on a missing one. As an
        // EXPECT it lets the loop go on to restore the file.
        EXPECT_EQ(Check(), std::vector<std::string>{c.expected}) << c.file;
        ASSERT_TRUE(engine::fs::WriteFileAtomic(File(c.file), saved));
    }
}

TEST_F(ChangedTemplate, MissingBoardTemplateFailsTheCheck) {
    std::filesystem::remove(File("Level/Chest_2.prefab"));
    // Must be the same directory that Pack writes to.
    const auto out = dir_.path() / "data";
    // Called only to pack the content without the chest; its messages are not used here.
    Check();
    // Pack writes into an emptied directory, so the tables are added afterwards; copied earlier,
    // they would be deleted.
    std::filesystem::copy(std::filesystem::path(PB_CONTENT_DIR) / "Resources", out / "Resources", std::filesystem::copy_options::recursive);
    const auto errors = contentcheck::CheckDataDir(out);
    // Has to stop the test on another count, since errors[0] is read next. The failure text shows
    // up to two messages.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0] + (errors.size() > 1 ? "\n" + errors[1] : ""));
    EXPECT_EQ(errors[0], "Config/ChestData row 2, field SceneObj: level template \"Chest_2\" is not in the bundles (wanted Assets/ABResource/Prefab/Level/Chest_2.prefab)");
}

// The level start's reader loads a layout from the bundles; a level without one is named.
TEST_F(BoardTemplates, LayoutsLoadFromTheBundles) {
    const LevelDataResult level = LevelData::Load(12);
    // Stops here if the load failed, because level.Data is dereferenced below.
    ASSERT_TRUE(level) << level.Error;
    EXPECT_EQ(level.Data->ID, 12);
    EXPECT_EQ(level.Data->BgName, "Bg_Forest");
    // Declared after the good load, so it covers only the load that is meant to fail.
    engine::LogCapture quiet;
    const LevelDataResult none = LevelData::Load(91);
    EXPECT_FALSE(none);
    EXPECT_EQ(none.Error, "Level 91: the layout Assets/ABResource/Config/Level/91.asset cannot be loaded");
}
