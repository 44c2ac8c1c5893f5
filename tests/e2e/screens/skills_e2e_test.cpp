// The equipment skills played through the game binary: the developer scene "screens" forges and
// equips weapons and finishes the guides on a data directory, then a level on the same directory
// aims a weapon from the bar and fights with it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/RunApp.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kScene = "/UIRoot/BottomCanvas/ScreensScene/";
constexpr const char* kGame = "/UIRoot/BottomCanvas/GameUI/";
// Level 2's tutorial after the banner: its four dialogues dismissed on the mask, then a tap on the
// hero (1,2) cuts back the path its third step drew.
constexpr const char* kPastTutorial =
    "250 tap-object /UIRoot/TopCanvas/GuideUI/Mask\n262 tap-object /UIRoot/TopCanvas/GuideUI/Mask\n"
    "274 tap-object /UIRoot/TopCanvas/GuideUI/Mask\n286 tap-object /UIRoot/TopCanvas/GuideUI/Mask\n300 tap 203 610\n";

bool Holds(const nlohmann::json& list, const char* name) { return std::find(list.begin(), list.end(), name) != list.end(); }

class SkillsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // Runs the game with `args` and the input script `script`; the report is returned.
    nlohmann::json Run(std::vector<std::string> args, const std::string& script, const std::string& name) {
        const auto input = dir.path() / (name + ".txt");
        const auto report = dir.path() / (name + ".json");
        std::ofstream(input) << script;
        args.insert(args.end(), {"--fixed-dt", "0.016666667", "--data-dir", (dir.path() / "data").string(), "--input", input.string(), "--report",
                                 report.string()});
        const test::AppRun run = test::RunApp(args, dir.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err.find("input script: no object at"), std::string::npos) << run.err;
        lastErr = run.err;
        return nlohmann::json::parse(test::Slurp(report));
    }
    // The developer scene taps each button in turn.
    void SetUpProgress(const std::vector<const char*>& buttons) {
        std::string script;
        int frame = 10;
        for (const char* b : buttons) {
            script += std::to_string(frame) + " tap-object " + kScene + b + "\n";
            frame += 10;
        }
        Run({"--headless", "--scene", "screens", "--frames", "60"}, script, "scene");
    }
    // Level 2: the banner tapped at 200, then `taps` (frame, path under GameUI).
    nlohmann::json Level(const std::vector<std::pair<int, std::string>>& taps, std::vector<std::string> extra, const std::string& name) {
        std::string script = std::string("200 tap-object ") + kGame + "LevelNameBG\n" + kPastTutorial;
        for (const auto& [frame, path] : taps) script += std::to_string(frame) + " tap-object " + kGame + path + "\n";
        std::vector<std::string> args = {"--level", "2", "--seed", "1", "--frames", "900"};
        args.insert(args.end(), extra.begin(), extra.end());
        return Run(args, script, name);
    }

    test::TempDir dir;
    std::string lastErr;
};

TEST_F(SkillsEndToEnd, ThePeachSwordAimedFromTheBarStrikesAndTheRoundGoesOn) {
    SetUpProgress({"Weapons", "GuideDone"});
    const auto aim = dir.path() / "aim.png", after = dir.path() / "after.png";
    const auto r = Level({{380, "Content/Equipment/Equipment1"}, {420, "Content/SelectTip/Fight"}},
                         {"--video-driver", "offscreen", "--screenshot", "400:" + aim.string(), "--screenshot", "890:" + after.string()}, "level");
    ASSERT_TRUE(r["hud"].is_object()) << r.dump(2);
    const auto& slot = r["hud"]["equipment"][0];
    EXPECT_EQ(slot["id"], 101);
    EXPECT_EQ(slot["count"], "2/3");
    EXPECT_EQ(slot["aimed"], false);
    EXPECT_EQ(r["hud"]["settingOn"], true);
    EXPECT_EQ(r["level"]["round"], 1);  // the strike does not end the round
    EXPECT_EQ(r["level"]["roundState"], "PlayerDraw");
    EXPECT_TRUE(Holds(r["screensShown"], "SkillTipUI")) << r["screensShown"];
    EXPECT_FALSE(Holds(r["screens"], "SkillTipUI")) << r["screens"];

    // While aimed: the skill tip's bubble above the bar and the white reach around the hero,
    // both gone after the strike.
    test::Screenshot a(aim), b(after);
    ASSERT_TRUE(a.s && b.s);
    auto light = [](SDL_Color c) { return c.r > 230 && c.g > 220 && c.b > 190; };
    EXPECT_GT(a.Count(60, 610, 480, 640, light), 500) << "skill tip";
    EXPECT_LT(b.Count(60, 610, 480, 640, light), 50) << "skill tip closed";
    // The reach's tiles: light ring edges over the board's dark green (the hero stands at 1,2).
    auto ring = [](SDL_Color c) { return c.r > 120 && c.g > 140 && c.b > 120 && std::abs(c.r - c.b) < 40; };
    EXPECT_GT(a.Count(100, 505, 115, 710, ring), 60) << "reach";
    EXPECT_LT(b.Count(100, 505, 115, 710, ring), 10) << "reach closed";
}

TEST_F(SkillsEndToEnd, TheTreasuredSwordDashesAlongATouchedLine) {
    SetUpProgress({"Weapons", "GuideDone"});
    // Level 2's hero stands at cell 1,2 (x 203, y 610 in the 540 x 960 window); the touch is three
    // cells above it, then the fight.
    std::string script = std::string("200 tap-object ") + kGame + "LevelNameBG\n" + kPastTutorial + "380 tap-object " + kGame +
                         "Content/Equipment/Equipment2\n400 tap 203 415\n420 tap-object " + kGame + "Content/SelectTip/Fight\n";
    const auto r = Run({"--headless", "--level", "2", "--seed", "1", "--frames", "700"}, script, "dash");
    ASSERT_TRUE(r["hud"].is_object()) << r.dump(2);
    EXPECT_EQ(r["hud"]["equipment"][1]["id"], 102);
    EXPECT_EQ(r["hud"]["equipment"][1]["count"], "2/3");
    EXPECT_EQ(r["hud"]["equipment"][1]["aimed"], false);
    EXPECT_EQ(r["level"]["round"], 1);
    EXPECT_EQ(r["level"]["roundState"], "PlayerDraw");
    for (const auto& e : r["log"]["errors"])  // at most the pickup overlay, while it is not built
        EXPECT_NE(e.get<std::string>().find("InGameSourceUI"), std::string::npos) << e;
}

TEST_F(SkillsEndToEnd, TheArmedShovelChargesOnAHeroOnlyFight) {
    SetUpProgress({"Weapons", "GuideDone"});
    const auto r = Level({{380, "Content/Equipment/Equipment3"}, {420, "Content/SelectTip/Fight"}}, {"--headless"}, "shovel");
    ASSERT_TRUE(r["hud"].is_object()) << r.dump(2);
    EXPECT_EQ(r["hud"]["equipment"][2]["id"], 103);
    EXPECT_EQ(r["hud"]["equipment"][2]["count"], "4/5");
    EXPECT_TRUE(Holds(r["screens"], "MessageBoxUI")) << r["screens"];  // the skip question
}

TEST_F(SkillsEndToEnd, AWeaponWithoutASkillIsGreyAndOpensNoTip) {
    SetUpProgress({"Weapons2", "GuideDone"});
    const auto r = Level({{380, "Content/Equipment/Equipment1"}}, {"--headless"}, "grey");
    ASSERT_TRUE(r["hud"].is_object()) << r.dump(2);
    EXPECT_EQ(r["hud"]["equipment"][0]["id"], 104);
    EXPECT_EQ(r["hud"]["equipment"][0]["on"], false);
    EXPECT_EQ(r["hud"]["equipment"][1]["id"], 201);
    EXPECT_EQ(r["hud"]["equipment"][2]["id"], 103);
    EXPECT_FALSE(Holds(r["screensShown"], "SkillTipUI")) << r["screensShown"];
}

TEST_F(SkillsEndToEnd, HeartsOneLeavesOneHeartForTheLevel) {
    SetUpProgress({"Hearts1"});
    const auto r = Level({}, {"--headless"}, "hearts");
    ASSERT_TRUE(r["hud"].is_object()) << r.dump(2);
    EXPECT_EQ(r["hud"]["hearts"], 1);
}

}  // namespace
