#include <gtest/gtest.h>

#include "engine/platform/InputScript.h"

using engine::InputScript;

TEST(InputScriptMessage, TheTextIsTheRestOfTheLine) {
    std::string error;
    auto script = InputScript::Parse(
        "5 message InlandSdkTools ShowAwardVideoCallBack   a \"quoted\" 中文 text  \r\n"
        "6 message Obj Method\n"
        "6 back\n"
        "7 message Obj Method text # a comment\n",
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
    EXPECT_EQ(at6[0].message->text, "");
    EXPECT_FALSE(at6[1].message);
    EXPECT_EQ(at6[1].event.type, engine::PlatformEvent::Type::BackKey);
    EXPECT_EQ(script->EventsAt(7)[0].message->text, "text ");

    EXPECT_FALSE(InputScript::Parse("1 message OnlyObject\n", &error));
    EXPECT_NE(error.find("line 1: message needs an object and a method"), std::string::npos) << error;
}
