// The developer scene "screens" in a real window on SDL's offscreen driver: a scripted run taps
// each button of the scene and the buttons of each pop-up screen by object path, and the
// screenshots show each screen in its place. Window 540 x 960: a canvas point (x, y) of the
// 1080 x 1920 design is the window pixel (270 + x / 2, 480 - y / 2).
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "e2e/screens/SceneRunFixture.h"
#include "support/RunApp.h"
#include "support/Screenshot.h"

namespace {

constexpr const char* kScene = "/UIRoot/BottomCanvas/ScreensScene/";
constexpr uint32_t kHintBg = 0x1B1B26, kDiamond = 0x4FC3F7, kGreenButton = 0x3FAE5A, kBlueButton = 0x3A7BD5, kBubble = 0xFFF8E1,
                   kChest = 0x9C6B3C, kTitleGold = 0xFFD54F, kWhite = 0xFFFFFF, kIconGrey = 0xBEBCB6;

class PopupScreensEndToEnd : public test::SceneRunFixture {
protected:
    void SetUp() override {
        const std::string s = kScene;
        std::ostringstream script;
        script
            << "10 tap-object " << s << "Hint\n"
            << "180 tap-object " << s << "MessageBox\n"
            << "220 tap-object /UIRoot/TopCanvas/MessageBoxUI/BG/Btn/No\n"
            << "250 tap-object " << s << "MessageBox\n"
            << "280 tap-object /UIRoot/TopCanvas/MessageBoxUI/BG/Btn/Yes\n"
            << "310 tap-object " << s << "Dialogue\n"
            << "340 tap-object /UIRoot/TopCanvas/DialogueUI/BGMask\n"
            << "370 tap-object /UIRoot/TopCanvas/DialogueUI/BGMask\n"
            << "400 tap-object /UIRoot/TopCanvas/DialogueUI/BGMask\n"
            << "430 tap-object " << s << "Reward\n"
            << "480 tap-object /UIRoot/MiddleCanvas/RewardUI/Content/Board/Btn/Sure\n"
            << "520 tap-object " << s << "AgeTip\n"
            << "560 tap-object /UIRoot/MiddleCanvas/AgeTipUI/content/BtnClose\n"
            << "600 tap-object " << s << "Setting\n"
            << "650 tap-object /UIRoot/TopCanvas/SettingUI/Bg/SubGoals/Music\n"
            << "690 tap-object /UIRoot/TopCanvas/SettingUI/Bg/SubGoals/Music\n"
            << "720 tap-object /UIRoot/TopCanvas/SettingUI/Bg/Close\n";
        RunScene("screens", 780, script.str(), {{40, "hint"},  {210, "message"}, {330, "dialogue"},  {470, "reward"},
                                                 {550, "age"},  {640, "setting"}, {670, "music_off"}, {770, "end"}});
    }
};

TEST_F(PopupScreensEndToEnd, EachScreenOpensInItsPlaceAndItsButtonsAnswer) {
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("input script: no object at"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("screens scene: message box answered 算了"), std::string::npos);
    EXPECT_NE(run.err.find("screens scene: message box answered 确定"), std::string::npos);
    EXPECT_LT(run.err.find("answered 算了"), run.err.find("answered 确定"));

    const auto report = nlohmann::json::parse(test::Slurp(dir.path() / "report.json"));
    EXPECT_EQ(report["screensShown"], nlohmann::json::array({"MenuUI", "HeadUI", "HintUI", "MessageBoxUI", "DialogueUI", "RewardUI", "AgeTipUI", "SettingUI"}));
    EXPECT_EQ(report["screens"], nlohmann::json::array({"MenuUI", "HeadUI", "HintUI"}))
        << "the game's menu and the toast screen stay open, the rest were closed by their buttons";

    // Toast: the dark row across the screen at canvas y 190, the diamond icon after "获得".
    test::Screenshot hint = Shot("hint");
    ASSERT_TRUE(hint.s);
    EXPECT_GT(hint.Around(80, 385, 10, kHintBg), 300);
    EXPECT_GT(hint.Around(283, 385, 14, kDiamond, 40), 60);
    // Message box: "确定" green at the left, "算了" blue at the right, below the text.
    test::Screenshot message = Shot("message");
    ASSERT_TRUE(message.s);
    EXPECT_GT(message.Around(170, 575, 20, kGreenButton), 800);
    EXPECT_GT(message.Around(370, 575, 20, kBlueButton), 800);
    // Speech bubble in the lower part of the screen.
    test::Screenshot dialogue = Shot("dialogue");
    ASSERT_TRUE(dialogue.s);
    EXPECT_GT(dialogue.Around(420, 740, 20, kBubble), 1000);
    // Reward list: the diamond row first, the chest row third, on one line.
    test::Screenshot reward = Shot("reward");
    ASSERT_TRUE(reward.s);
    EXPECT_GT(reward.Around(140, 391, 25, kDiamond, 40), 200);
    EXPECT_GT(reward.Around(400, 391, 25, kChest, 40), 200);
    EXPECT_GT(reward.Around(268, 606, 30, kGreenButton), 1500) << "the confirm button";
    // Age notice: its gold title at the top of the panel.
    test::Screenshot age = Shot("age");
    ASSERT_TRUE(age.s);
    EXPECT_GT(age.Around(265, 230, 40, kTitleGold, 40), 100);
    // Settings: the music icon white while on, grey once switched off.
    test::Screenshot setting = Shot("setting"), off = Shot("music_off");
    ASSERT_TRUE(setting.s && off.s);
    EXPECT_GT(setting.Around(134, 391, 10, kWhite, 8), 150);
    EXPECT_EQ(off.Around(134, 391, 10, kWhite, 8), 0);
    EXPECT_GT(off.Around(134, 391, 10, kIconGrey, 8), 150);
    // At the end only the scene's buttons are left.
    test::Screenshot end = Shot("end");
    ASSERT_TRUE(end.s);
    EXPECT_GT(end.Around(270, 267, 20, kBlueButton, 12), 1000) << "the Hint button, uncovered";
    EXPECT_EQ(end.Around(420, 740, 20, kBubble), 0);

    // Music was switched off and on again: stored on.
    const auto settings = nlohmann::json::parse(test::Slurp(dir.path() / "data" / "settings.json"));
    EXPECT_EQ(settings["key_musicstate"]["value"], 1);
}

}  // namespace
