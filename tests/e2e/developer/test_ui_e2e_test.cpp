// The developer scene "test-ui" in a real window on SDL's offscreen driver: the test screen opens,
// a scripted tap on "Click1" sends "UI_TEST_1", the screen closes after its animation, and the
// screenshots show each stage.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/GuideSave.h"
#include "support/RunApp.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

bool Near(uint32_t a, uint32_t b) { return test::Near(a, b, 12); }

constexpr uint32_t kBackground = 0x2B3A55, kButtonOne = 0x3A7BD5;

TEST(TestUIEndToEnd, TapOnClickOneSendsTheMessageAndTheScreenClosesAfterItsAnimation) {
    test::TempDir dir;
    const auto input = dir.path() / "input.txt";
    std::ofstream(input) << "# button 1 of the test screen, once its show animation is over\n"
                            "90 tap-object /UIRoot/BottomCanvas/TestUI/Click1\n";
    const auto shown = dir.path() / "shown.png", closing = dir.path() / "closing.png", closed = dir.path() / "closed.png";
    const auto report = dir.path() / "report.json";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::WriteGuideProgressSave(dir.path() / "data");  // a returning player: the menu, not level 1
    auto run = test::RunApp({"--video-driver", "offscreen", "--fixed-dt", "0.016666667", "--frames", "200", "--data-dir",
                             (dir.path() / "data").string(), "--scene", "test-ui", "--input", input.string(), "--screenshot",
                             "80:" + shown.string(), "--screenshot", "120:" + closing.string(), "--screenshot", "200:" + closed.string(),
                             "--report", report.string()},
                            dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* line : {"TestUI OnInitialize", "TestUI DoShowAnimation", "BtnEvnt_Click1", "EvntHandler1 ", "TestUI OnClose",
                             "TestUI DoCloseAnimation", "TestUI DoCloseAnimation Callback"})
        EXPECT_NE(run.err.find(line), std::string::npos) << line << "\n" << run.err;
    EXPECT_LT(run.err.find("BtnEvnt_Click1"), run.err.find("TestUI DoCloseAnimation Callback"));

    const auto r = nlohmann::json::parse(test::Slurp(report));
    // The scene runs the game, so its main menu lies under the test screen.
    EXPECT_EQ(r["screens"], nlohmann::json::array({"MenuUI", "HeadUI"})) << "closed at the end";
    EXPECT_EQ(r["screensShown"], nlohmann::json::array({"MenuUI", "HeadUI", "TestUI"}));

    // Shown: the background fills the window and button 1 sits at canvas y -95 (window y 480 + 95/2).
    test::Screenshot a(shown), b(closing), c(closed);
    ASSERT_TRUE(a.s && b.s && c.s);
    EXPECT_TRUE(Near(a.Rgb(20, 20), kBackground)) << std::hex << a.Rgb(20, 20);
    EXPECT_TRUE(Near(a.Rgb(200, 527), kButtonOne)) << std::hex << a.Rgb(200, 527);
    // Closing: still drawn, button 1 on its way up.
    EXPECT_TRUE(Near(b.Rgb(20, 20), kBackground));
    EXPECT_FALSE(Near(b.Rgb(200, 527), kButtonOne)) << "button 1 has moved up";
    // Closed: the screen is hidden.
    EXPECT_FALSE(Near(c.Rgb(20, 20), kBackground)) << std::hex << c.Rgb(20, 20);
}

}  // namespace
