// The developer scene "menu-screens" in a real window on SDL's offscreen driver: a scripted run
// gives the sample stock, opens the smithy, picks a weapon, switches tabs, unequips and equips
// the shovel, opens the bag from the smithy, opens and closes a slot's details, repairs, goes back
// to the smithy through an empty weapon slot and closes it, every button tapped by object path
// (the video buttons stay hidden without an ad service). Window 540 x 960: a canvas point (x, y) of the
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

constexpr uint32_t kGold = 0xFFD54F, kLockText = 0xFF8A65, kShovel = 0x90A4AE;

class SmithyBagEndToEnd : public test::SceneRunFixture {
protected:
    void SetUp() override {
        const std::string scene = "/UIRoot/BottomCanvas/MenuScreensScene/", smithy = "/UIRoot/BottomCanvas/SmithyUI/Content/",
                          bag = "/UIRoot/MiddleCanvas/BagUI/Content/";
        std::ostringstream script;
        script
            << "10 tap-object " << scene << "Sample\n"
            << "30 tap-object " << scene << "Smithy\n"
            << "60 tap-object " << smithy << "BGContent/ScrollView/Viewport/ContentItem/WeaponItem_1\n"
            << "95 tap-object " << smithy << "BGTop/Toggle/Tog_2/Bg\n"
            << "110 tap-object " << smithy << "BGContent/ScrollView/Viewport/ContentItem/WeaponItem_0\n"
            << "125 tap-object " << smithy << "BGTop/Unload\n"
            << "140 tap-object " << smithy << "BGTop/Use\n"
            << "155 tap-object " << smithy << "BGTop/Toggle/Tog_1/Bg\n"
            << "170 tap-object " << smithy << "BGBtm/Bag\n"
            << "220 tap-object " << bag << "Board/Equip/line1/Pos1\n"
            << "270 tap-object " << bag << "Details/Btn/BtnAdd\n"
            << "300 tap-object " << bag << "Board/Equip/line1/Pos1\n"
            << "330 tap-object " << bag << "Board/Equip/line1/Pos2\n"
            << "370 tap-object " << smithy << "BGBtm/Close\n";
        RunScene("menu-screens", 410, script.str(), {{90, "smithy"}, {260, "bag"}, {325, "closed"}, {360, "back"}});
    }
};

TEST_F(SmithyBagEndToEnd, SmithyAndBagOpenInTheirPlacesAndTheirButtonsAnswer) {
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("input script: no object at"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("menu-screens scene: sample stock given"), std::string::npos);
    EXPECT_EQ(run.err.find("数据错误"), std::string::npos) << "unequip and equip went through: " << run.err;
    const auto report = nlohmann::json::parse(test::Slurp(dir.path() / "report.json"));
    EXPECT_EQ(report["screensShown"], nlohmann::json::array({"MenuUI", "HeadUI", "SmithyUI", "BagUI"}));
    EXPECT_EQ(report["screens"], nlohmann::json::array({"MenuUI", "HeadUI"})) << "the smithy's close went back to the main menu";

    // Smithy: its gold title at the top, the locked treasured sword picked (gold frame on the
    // second cell, not on the third) with its unlock condition beside the model.
    test::Screenshot smithy = Shot("smithy");
    ASSERT_TRUE(smithy.s);
    EXPECT_GT(smithy.InBox(200, 20, 340, 70, kGold), 150) << "title";
    EXPECT_GT(smithy.InBox(190, 585, 350, 735, kGold), 150) << "second cell selected";
    EXPECT_LT(smithy.InBox(358, 585, 518, 735, kGold), 20) << "third cell not selected";
    EXPECT_GT(smithy.InBox(280, 180, 520, 230, kLockText), 60) << "unlock text";
    // Bag over the dimmed smithy: the shovel's slot marked, its details below with name and icon.
    test::Screenshot bag = Shot("bag");
    ASSERT_TRUE(bag.s);
    EXPECT_GT(bag.InBox(215, 385, 325, 495, kGold), 150) << "slot 1 selected";
    EXPECT_LT(bag.InBox(65, 385, 175, 495, kGold), 20) << "slot 0 not";
    EXPECT_GT(bag.InBox(180, 690, 300, 725, kGold), 40) << "details name";
    EXPECT_GT(bag.InBox(60, 730, 150, 830, kShovel, 40), 40) << "details icon";
    EXPECT_LT(smithy.InBox(200, 20, 340, 70, kGold) / 2, smithy.InBox(200, 20, 340, 70, kGold) - bag.InBox(200, 20, 340, 70, kGold))
        << "the smithy behind the bag is dimmed";
    // Second tap on the slot: the details are gone.
    test::Screenshot closed = Shot("closed");
    ASSERT_TRUE(closed.s);
    EXPECT_LT(closed.InBox(180, 690, 300, 725, kGold), 5);
    // The empty weapon slot led back to the smithy alone.
    test::Screenshot back = Shot("back");
    ASSERT_TRUE(back.s);
    EXPECT_GT(back.InBox(200, 20, 340, 70, kGold), 150);
    EXPECT_EQ(back.InBox(215, 385, 325, 495, kGold), 0) << "no bag";
}

}  // namespace
