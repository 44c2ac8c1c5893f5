// A level started from the command line in a real window on SDL's offscreen driver: the in-level
// display and the hearts bar over the board, the level banner until a scripted tap, and the run
// report's "hud".
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunApp.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

using test::Near;

// Placeholder art (tools/artgen): a full heart, the fight button, the banner's panel.
constexpr uint32_t kHeart = 0xE53935, kFight = 0xC62828, kBanner = 0x3E2723;

TEST(HudEndToEnd, LevelShowsTheDisplayAndTheHeartsAndTheBannerLeavesOnATap) {
    test::TempDir dir;
    const auto input = dir.path() / "input.txt";
    std::ofstream(input) << "200 tap-object /UIRoot/BottomCanvas/GameUI/LevelNameBG\n";
    const auto banner = dir.path() / "banner.png", played = dir.path() / "played.png";
    const auto report = dir.path() / "report.json";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto run = test::RunApp({"--video-driver", "offscreen", "--fixed-dt", "0.016666667", "--frames", "300", "--data-dir",
                             (dir.path() / "data").string(), "--level", "2", "--input", input.string(), "--screenshot",
                             "120:" + banner.string(), "--screenshot", "290:" + played.string(), "--report", report.string()},
                            dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("input script: no object at"), std::string::npos) << run.err;

    const auto r = nlohmann::json::parse(test::Slurp(report));
    ASSERT_TRUE(r["hud"].is_object()) << r.dump(2);
    const auto& hud = r["hud"];
    EXPECT_EQ(hud["banner"], false);
    EXPECT_EQ(hud["goal"].get<std::string>().rfind("0/", 0), 0u) << hud["goal"];
    EXPECT_EQ(hud["count"], "0");
    EXPECT_EQ(hud["hearts"], 3);
    EXPECT_EQ(hud["equipment"].size(), 3u);
    for (const auto& slot : hud["equipment"]) EXPECT_EQ(slot["id"], 0);
    // The pickup overlay's diamond row stands from the level start.
    EXPECT_EQ(hud["rows"], nlohmann::json::parse(R"([{"id": 1, "num": 0}])"));
    for (const char* screen : {"GameUI", "HeadUI", "InGameSourceUI"})
        EXPECT_NE(std::find(r["screens"].begin(), r["screens"].end(), screen), r["screens"].end()) << screen;

    // The 540x960 window is half the 1080x1920 reference.
    test::Screenshot a(banner), b(played);
    ASSERT_TRUE(a.s && b.s);
    for (const test::Screenshot* s : {&a, &b}) {
        // Hearts at the top left, below the goal group; the fight button above the slots.
        EXPECT_TRUE(Near(s->Rgb(110, 147), kHeart)) << std::hex << s->Rgb(110, 147);
        EXPECT_TRUE(Near(s->Rgb(380, 745), kFight)) << std::hex << s->Rgb(380, 745);
        // The three slots: each frame differs from the background beside the bar.
        for (int x : {145, 270, 395}) EXPECT_FALSE(Near(s->Rgb(x, 865), s->Rgb(20, 865))) << x << " " << std::hex << s->Rgb(x, 865);
    }
    // The banner's panel across the middle while it waits, gone after the tap.
    EXPECT_TRUE(Near(a.Rgb(80, 430), kBanner)) << std::hex << a.Rgb(80, 430);
    EXPECT_FALSE(Near(b.Rgb(80, 430), kBanner)) << std::hex << b.Rgb(80, 430);
}

}  // namespace
