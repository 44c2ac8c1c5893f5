#include <gtest/gtest.h>

#include "engine/platform/InputScript.h"

using engine::InputScript;

// A tap's release lands two frames after its press; a game command on the next frame waits for
// what the tap does (the level banner's tap starts the player's turn), so the release must come
// before the command or the two wait for each other for ever.
TEST(InputScriptCommands, ACommandWaitsForTheTouchesOfTheLinesAboveIt) {
    std::string error;
    auto script = InputScript::Parse("200 tap-object /UIRoot/Banner\n201 wait-draw\n202 quit\n", &error);
    ASSERT_TRUE(script) << error;
    int asked = 0;
    bool ready = false;
    auto run = [&](const engine::ScriptedGameCommand&) {
        ++asked;
        return ready ? InputScript::CommandState::Done : InputScript::CommandState::Waiting;
    };
    ASSERT_EQ(script->Take(200, run).size(), 1u);  // the press
    EXPECT_TRUE(script->Take(201, run).empty());
    EXPECT_EQ(asked, 0) << "the command is not asked before the tap's release";
    const auto release = script->Take(202, run);
    ASSERT_EQ(release.size(), 1u);
    EXPECT_EQ(release[0].event.type, engine::PlatformEvent::Type::PointerUp);
    EXPECT_EQ(asked, 1) << "asked right after the release, and still waiting";
    ready = true;
    const auto after = script->Take(203, run);
    ASSERT_EQ(after.size(), 1u) << "the quit, kept at its distance from the command";
    EXPECT_TRUE(script->NotRun().empty());
}

TEST(InputScriptCommands, AutoplayTakesNothingOrQuit) {
    struct Row {
        const char* text;
        const char* args;  // nullptr: refused
    };
    for (const Row& r : {Row{"5 autoplay\n", ""}, Row{"5 autoplay quit\n", "quit"}, Row{"5 autoplay now\n", nullptr},
                         Row{"5 autoplay quit now\n", nullptr}}) {
        std::string error;
        auto script = InputScript::Parse(r.text, &error);
        if (!r.args) {
            EXPECT_FALSE(script) << r.text;
            EXPECT_NE(error.find("line 1"), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(script) << error;
        std::vector<engine::ScriptedGameCommand> asked;
        script->Take(5, [&](const engine::ScriptedGameCommand& c) {
            asked.push_back(c);
            return InputScript::CommandState::Done;
        });
        ASSERT_EQ(asked.size(), 1u) << r.text;
        EXPECT_EQ(asked[0].name, "autoplay");
        EXPECT_EQ(asked[0].args, r.args);
    }
}
