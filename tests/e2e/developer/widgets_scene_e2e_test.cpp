// The game binary runs the "widgets" developer scene on SDL's offscreen driver: the screenshot shows
// the Chinese text, the UI art and the world sprites where the scene puts them (checked by counting
// pixels of the expected colours, not against a stored image), and a scripted tap on the button
// fires it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "support/RunApp.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

// Within `tolerance` of the colour 0xRRGGBB on every channel.
std::function<bool(SDL_Color)> Near(uint32_t rgb, int tolerance = 24) {
    return [=](SDL_Color c) {
        return std::abs(c.r - static_cast<int>(rgb >> 16 & 0xFF)) <= tolerance &&
               std::abs(c.g - static_cast<int>(rgb >> 8 & 0xFF)) <= tolerance &&
               std::abs(c.b - static_cast<int>(rgb & 0xFF)) <= tolerance;
    };
}

bool White(SDL_Color c) { return c.r > 220 && c.g > 220 && c.b > 220; }
bool Gold(SDL_Color c) { return c.r > 220 && c.g > 180 && c.g < 235 && c.b < 80; }

class WidgetsSceneE2eTest : public ::testing::Test {
protected:
    test::AppRun Run(int frames, const std::string& shotFile, const std::string& script = "") {
        std::vector<std::string> args = {"--scene", "widgets", "--video-driver", "offscreen", "--fixed-dt", "0.016",
                                          "--frames", std::to_string(frames), "--data-dir", (dir.path() / "data").string(),
                                          "--screenshot", std::to_string(frames) + ":" + shotFile};
        if (!script.empty()) {
            const auto scriptFile = dir.path() / "input.txt";
            std::ofstream(scriptFile) << script;
            args.push_back("--input");
            args.push_back(scriptFile.string());
        }
        return test::RunApp(args, dir.path());
    }

    test::TempDir dir;
};

}  // namespace

TEST_F(WidgetsSceneE2eTest, TextUiArtAndWorldSpritesAreOnScreen) {
    const std::string file = (dir.path() / "widgets.png").string();
    const test::AppRun run = Run(40, file);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("widgets: scene ready"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("widgets: button clicked"), std::string::npos);

    test::Screenshot shot(file);
    ASSERT_NE(shot.s, nullptr) << IMG_GetError();
    ASSERT_EQ(shot.s->w, 540);
    ASSERT_EQ(shot.s->h, 960);

    // The title "控件一览" (bold, white, outlined) across the top centre.
    EXPECT_GT(shot.Count(180, 30, 360, 85, White), 600);
    EXPECT_LT(shot.Count(20, 30, 160, 85, White), 20);
    // The rich text: "富文本" in gold, "颜色" in red, the rest white, on two lines.
    EXPECT_GT(shot.Count(20, 185, 120, 220, Gold), 150);
    EXPECT_GT(shot.Count(160, 185, 220, 220, Near(0xFF6060, 40)), 40);
    EXPECT_GT(shot.Count(100, 225, 440, 250, White), 400);  // the wrapped second line
    // The gold image, the nine-slice panel's border, the raw image, the blue button.
    EXPECT_GT(shot.Count(50, 105, 110, 165, Near(0xF1C40F)), 2000);
    EXPECT_GT(shot.Count(178, 90, 362, 180, Near(0xD9B45A)), 800);
    EXPECT_GT(shot.Count(410, 110, 510, 160, Near(0x1ABC9C)), 1500);
    EXPECT_GT(shot.Count(70, 325, 220, 365, Near(0x3A7BD5)), 2500);
    // The toggle starts on: its check mark is green.
    EXPECT_GT(shot.Count(62, 407, 98, 443, Near(0x2EB34D, 30)), 500);
    // The slider's fill is at 60 of 100.
    EXPECT_GT(shot.Count(250, 418, 340, 432, Near(0xF2991A, 30)), 800);
    EXPECT_LT(shot.Count(390, 418, 450, 432, Near(0xF2991A, 30)), 20);
    // The scroll view clips its twenty rows to its viewport.
    EXPECT_GT(shot.Count(40, 450, 250, 590, [](SDL_Color c) { return c.b > c.r + 40 && c.b > 100; }), 10000);
    EXPECT_LT(shot.Count(40, 600, 250, 640, [](SDL_Color c) { return c.b > c.r + 40 && c.b > 100; }), 50);

    // World sprites under the board camera, made in the reverse of their layer order: where they
    // overlap, the higher sorting layer is in front.
    EXPECT_TRUE(Near(0xD64541)(shot.At(40, 750)));   // Board_Bottom alone
    EXPECT_TRUE(Near(0x2ECC71)(shot.At(100, 790)));  // Board_Middle over Board_Bottom
    EXPECT_TRUE(Near(0x3498DB)(shot.At(140, 832)));  // Board_Top over Board_Middle
    // The skeletal-clip player shows one of its orange frames near (310, 780).
    EXPECT_GT(shot.Count(250, 720, 370, 840, [](SDL_Color c) { return c.r > 180 && c.g > 50 && c.g < 170 && c.b < 70; }), 2500);
    // The world label "世界文字 123" in pale yellow along y = 910.
    const auto paleYellow = [](SDL_Color c) { return c.r > 200 && c.g > 190 && c.b > 90 && c.b < 200; };
    EXPECT_GT(shot.Count(150, 885, 390, 935, paleYellow), 1200);
    EXPECT_LT(shot.Count(0, 885, 130, 935, paleYellow), 20);
}

TEST_F(WidgetsSceneE2eTest, ScriptedTapsFireTheButtonAndFlipTheToggle) {
    const std::string file = (dir.path() / "clicked.png").string();
    const test::AppRun run = Run(30, file,
                                 "10 tap-object /UIRoot/MiddleCanvas/Widgets/Button\n"
                                 "14 tap-object /UIRoot/MiddleCanvas/Widgets/Toggle\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const size_t at = run.err.find("widgets: button clicked");
    ASSERT_NE(at, std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("widgets: button clicked", at + 1), std::string::npos) << "one tap, one click";

    // The count beside the button now reads "已点击 1 次" with the number in gold.
    test::Screenshot shot(file);
    ASSERT_NE(shot.s, nullptr) << IMG_GetError();
    EXPECT_GT(shot.Count(300, 315, 440, 375, Gold), 60);
    // The toggle is off: its green check mark is gone.
    EXPECT_LT(shot.Count(62, 407, 98, 443, Near(0x2EB34D, 30)), 20);
}

TEST_F(WidgetsSceneE2eTest, RunsHeadless) {
    const test::AppRun run =
        test::RunApp({"--headless", "--scene", "widgets", "--frames", "5", "--data-dir", (dir.path() / "data").string()}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("widgets: scene ready"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
}
