/*
 * Parses input scripts and checks two commands whose last argument is free text, message and text.
 * Each script line starts with a frame number, and EventsAt returns that frame's events, which
 * carry either a message or a platform event.
 */
#include <gtest/gtest.h>

#include "engine/platform/InputScript.h"

using engine::InputScript;

TEST(InputScriptMessage, TheTextIsTheRestOfTheLine) {
    std::string error;
    // Blanks before the text are skipped, but the two after it are kept; the carriage return
    // belongs to the line ending and is dropped.
    auto script = InputScript::Parse(
        "5 message InlandSdkTools ShowAwardVideoCallBack   a \"quoted\" 中文 text  \r\n"
        "6 message Obj Method\n"
        "6 back\n"
        "7 message Obj Method text # part of it\n",
        &error);
    ASSERT_TRUE(script) << error;
    auto at5 = script->EventsAt(5);
    ASSERT_EQ(at5.size(), 1u);
    ASSERT_TRUE(at5[0].message);
    EXPECT_EQ(at5[0].message->object, "InlandSdkTools");
    EXPECT_EQ(at5[0].message->method, "ShowAwardVideoCallBack");
    EXPECT_EQ(at5[0].message->text, "a \"quoted\" 中文 text  ");
    auto at6 = script->EventsAt(6);
    ASSERT_EQ(at6.size(), 2u);  // in script order
    ASSERT_TRUE(at6[0].message);
    // Text is optional for a message, so a line that ends after the method gives an empty string.
    EXPECT_EQ(at6[0].message->text, "");
    EXPECT_FALSE(at6[1].message);
    EXPECT_EQ(at6[1].event.type, engine::PlatformEvent::Type::BackKey);
    // Once the free text has begun, # is an ordinary character.
    EXPECT_EQ(script->EventsAt(7)[0].message->text, "text # part of it");

    EXPECT_FALSE(InputScript::Parse("1 message OnlyObject\n", &error));
    EXPECT_NE(error.find("line 1: message needs an object and a method"), std::string::npos) << error;
    // Here # comes before the method, so it still starts a comment and leaves the command one
    // argument short.
    EXPECT_FALSE(InputScript::Parse("1 message Obj # Method\n", &error));  // a comment before the method
    EXPECT_NE(error.find("line 1: message needs an object and a method"), std::string::npos) << error;
}

TEST(InputScriptText, TypesTheRestOfTheLine) {
    std::string error;
    auto script = InputScript::Parse("5 text 12 中文 # kept\r\n6 text   7\n", &error);
    ASSERT_TRUE(script) << error;
    auto at5 = script->EventsAt(5);
    ASSERT_EQ(at5.size(), 1u);
    EXPECT_EQ(at5[0].event.type, engine::PlatformEvent::Type::TextInput);
    EXPECT_EQ(at5[0].event.text, "12 中文 # kept");
    EXPECT_EQ(script->EventsAt(6)[0].event.text, "7");
    // Unlike a message, text cannot be empty, and blanks alone count as nothing to type.
    for (const char* bad : {"1 text\n", "1 text   \r\n"}) {
        EXPECT_FALSE(InputScript::Parse(bad, &error)) << bad;
        EXPECT_NE(error.find("line 1: text needs the characters to type"), std::string::npos) << error;
    }
}
