// The chest pavilion and the inn in a real window on SDL's offscreen driver (developer scene
// "menu-screens"): three chests queued, the pavilion with a chest's detail, a tap beside the detail
// that reaches the close button under it, the inn with its rest button and a claim. Window
// 540 x 960: a canvas point (x, y) of the 1080 x 1920 design is the window pixel
// (270 + x / 2, 480 - y / 2).
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "e2e/screens/SceneRunFixture.h"
#include "support/GuideSave.h"
#include "support/RunApp.h"
#include "support/Screenshot.h"

namespace {

constexpr uint32_t kWoodChest = 0x9C6B3C, kGoldChest = 0xFFB300, kTitleGold = 0xFFD54F, kGreenButton = 0x3FAE5A,
                   kGreyButton = 0x8A8A8A, kRowBg = 0x4E3B2A, kBackground = 0x241E36;

class MenuScreensEndToEnd : public test::SceneRunFixture {
protected:
    void SetUp() override {
        const std::string scene = "/UIRoot/BottomCanvas/MenuScreensScene/", pav = "/UIRoot/BottomCanvas/ChestPavilionUI/",
                          inn = "/UIRoot/BottomCanvas/InnUI/";
        std::ostringstream script;
        script
            << "10 tap-object " << scene << "Chests\n"
            << "20 tap-object " << scene << "ChestPavilion\n"
            << "60 tap-object " << pav << "Content/BGContent/ScrollView/Viewport/ContentItem/ChestItem_1\n"
            << "75 tap-object " << pav << "Content/BGTop/CurChestIcon/BtnCurChestChoose\n"
            << "88 tap-object " << pav << "Content/BGBtm/Bag\n"
            << "110 tap-object " << pav << "Content/BGBtm/Close\n"  // lands on the bag's mask: the bag closes
            << "140 tap-object " << pav << "Content/BGBtm/Close\n"
            << "170 tap-object " << scene << "Inn\n"
            << "200 tap-object " << inn << "Content/BGTop/Rest\n"
            << "230 tap-object " << inn << "Content/BGBtm/Bag\n"
            << "260 tap-object " << inn << "Content/BGBtm/Close\n"  // the bag's mask again
            << "290 tap-object " << inn << "Content/BGContent/ScrollView/Viewport/ContentDaily/0/BtnGet\n"
            << "380 tap-object /UIRoot/MiddleCanvas/RewardUI/Content/Board/Btn/Sure\n"
            << "420 tap-object " << inn << "Content/BGBtm/Close\n";
        guideTask = true;  // the inn's first row is the guide's task, claimable
        RunScene("menu-screens", 460, script.str(), {{50, "pavilion"}, {70, "detail"}, {85, "head"}, {165, "back"}, {195, "inn"}, {450, "end"}});
    }
};

TEST_F(MenuScreensEndToEnd, PavilionWithADetailAndTheInnAnswerTheirButtons) {
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("input script: no object at"), std::string::npos) << run.err;

    const auto report = nlohmann::json::parse(test::Slurp(dir.path() / "report.json"));
    EXPECT_EQ(report["screensShown"], nlohmann::json::array({"MenuUI", "HeadUI", "ChestPavilionUI", "ChestDetailUI", "BagUI", "InnUI", "HintUI", "RewardUI"}));
    EXPECT_EQ(report["screens"], nlohmann::json::array({"MenuUI", "HeadUI", "HintUI"}))
        << "the detail, the bag, the pavilion and the inn were closed by their taps (the inn's close reopened the menu)";

    // Pavilion: the head (wood) chest large at the top, the gold chest in the third cell.
    test::Screenshot pavilion = Shot("pavilion");
    ASSERT_TRUE(pavilion.s);
    EXPECT_GT(pavilion.Around(270, 230, 30, kWoodChest, 30), 400);
    EXPECT_GT(pavilion.Around(390, 570, 20, kGoldChest, 40), 300);
    EXPECT_GT(pavilion.Around(140, 880, 30, kGreyButton, 12), 1500) << "the close button";
    EXPECT_EQ(pavilion.Around(340, 456, 30, kTitleGold, 40), 0) << "no detail yet";
    // Detail of the second chest above it and to the right, its gold title on the dark panel.
    test::Screenshot detail = Shot("detail");
    ASSERT_TRUE(detail.s);
    EXPECT_GT(detail.Around(330, 456, 30, kTitleGold, 40), 40);
    EXPECT_GT(detail.Around(480, 500, 10, 0x2B2340, 20), 100);
    // One tap on the big chest through the mask: the second chest's detail gone, the head's above
    // and to the right of the big chest's centre.
    test::Screenshot head = Shot("head");
    ASSERT_TRUE(head.s);
    EXPECT_EQ(head.Around(330, 456, 30, kTitleGold, 40), 0);
    EXPECT_GT(head.Around(335, 91, 25, kTitleGold, 40), 40);
    // One tap on the close button through the detail's mask: both gone, the scene's buttons back.
    test::Screenshot back = Shot("back");
    ASSERT_TRUE(back.s);
    EXPECT_EQ(back.Around(270, 230, 30, kWoodChest, 30), 0);
    EXPECT_EQ(back.Around(330, 456, 30, kTitleGold, 40), 0);
    // Inn: the green rest button at the top right, task rows on their brown plates.
    test::Screenshot innShot = Shot("inn");
    ASSERT_TRUE(innShot.s);
    EXPECT_GT(innShot.Around(400, 165, 20, kGreenButton, 12), 600);
    EXPECT_GT(innShot.Around(250, 470, 20, kRowBg, 20), 800);
    EXPECT_GT(innShot.Around(100, 45, 40, kBackground, 8), 5000) << "the top left is left to the hearts";
    test::Screenshot end = Shot("end");
    ASSERT_TRUE(end.s);
    EXPECT_EQ(end.Around(400, 165, 20, kGreenButton, 12), 0) << "the inn closed";
}

// Twelve chests fill more than the list shows: a drag that starts on the open detail's mask closes
// the detail and scrolls the list under it (the gold chest of the second line moves up a line).
TEST(MenuScreensEndToEndDrag, ADragThroughTheDetailsMaskScrollsTheList) {
    test::TempDir dir;
    const std::string scene = "/UIRoot/BottomCanvas/MenuScreensScene/", pav = "/UIRoot/BottomCanvas/ChestPavilionUI/";
    std::ofstream(dir.path() / "input.txt") << "10 tap-object " << scene << "Chests\n45 tap-object " << scene << "Chests\n80 tap-object "
                                            << scene << "Chests\n115 tap-object " << scene << "Chests\n130 tap-object " << scene
                                            << "ChestPavilion\n160 tap-object " << pav
                                            << "Content/BGContent/ScrollView/Viewport/ContentItem/ChestItem_0\n"
                                            << "180 down 210 640\n182 move 210 620\n184 move 210 600\n186 move 210 580\n188 move 210 560\n"
                                            << "190 move 210 540\n192 up 210 540\n";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::WriteGuideProgressSave(dir.path() / "data");  // a returning player: the menu, not level 1
    const auto run = test::RunApp({"--video-driver", "offscreen", "--fixed-dt", "0.016666667", "--frames", "210", "--data-dir",
                                   (dir.path() / "data").string(), "--scene", "menu-screens", "--input", (dir.path() / "input.txt").string(),
                                   "--screenshot", "175:" + (dir.path() / "before.png").string(), "--screenshot",
                                   "205:" + (dir.path() / "after.png").string()},
                                  dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    test::Screenshot before(dir.path() / "before.png"), after(dir.path() / "after.png");
    ASSERT_TRUE(before.s && after.s);
    EXPECT_GT(before.Around(155, 456, 30, kTitleGold, 40), 40) << "the detail is open";
    EXPECT_GT(before.Around(210, 713, 20, kGoldChest, 40), 300);
    EXPECT_EQ(after.Around(155, 456, 30, kTitleGold, 40), 0) << "the detail closed";
    EXPECT_GT(after.Around(210, 583, 20, kGoldChest, 40), 300) << "the list scrolled up";
}

}  // namespace
