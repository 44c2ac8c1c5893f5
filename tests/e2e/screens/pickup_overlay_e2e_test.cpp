// The pickup overlay over a running level in a real window on SDL's offscreen driver: the scripted
// draw of level 1 reaches the board through the overlay and the diamond's counter row stands at the
// top right; picked stones and a met goal fly over the board (drawn by the software renderer,
// read back from a screenshot) and the board's callbacks run after the flights.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "board/LevelBoard.h"
#include "board/LevelManager.h"
#include "board/NodeIndex.h"
#include "board/Slot.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Settings.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/screens/UIManager.h"
#include "framework/states/GameEntry.h"
#include "screens/HudReport.h"
#include "screens/IGSUI_SourceNumItem.h"
#include "screens/InGameSourceUI.h"
#include "support/GameServices.h"
#include "support/RunApp.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "units/SourceInfo.h"

namespace {

using test::Near;

// Placeholder art (tools/artgen): the diamond, the stone, the lit door star.
constexpr uint32_t kDiamond = 0x4FC3F7, kStone = 0x9E9E9E, kStar = 0xFFCA28;

bool NearAny(const test::Screenshot& shot, int x0, int y0, int x1, int y1, uint32_t rgb) {
    return shot.Count(x0, y0, x1, y1, [rgb](SDL_Color c) { return Near((uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b, rgb, 24); }) > 0;
}

TEST(PickupOverlayEndToEnd, TheScriptedDrawReachesTheBoardUnderTheOverlay) {
    test::TempDir dir;
    const auto input = dir.path() / "input.txt";
    // The fight tap comes after the draw has ended (the draw starts once the banner has left).
    std::ofstream(input) << "200 tap-object /UIRoot/BottomCanvas/GameUI/LevelNameBG\n"
                            // level 1's tutorial: its first two dialogues dismissed on its mask
                            "215 tap-object /UIRoot/TopCanvas/GuideUI/Mask\n"
                            "221 tap-object /UIRoot/TopCanvas/GuideUI/Mask\n"
                            "1 wait-draw\n"
                            "1 draw 0,3 1,2 1,3 1,4 2,3 2,2 3,3 4,3\n"
                            "270 tap-object /UIRoot/BottomCanvas/GameUI/Content/SelectTip/Fight\n";
    const auto shot = dir.path() / "drawn.png", report = dir.path() / "report.json";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto run = test::RunApp({"--video-driver", "offscreen", "--fixed-dt", "0.016666667", "--frames", "700", "--data-dir",
                             (dir.path() / "data").string(), "--level", "1", "--seed", "1", "--clock", "2025-01-01T10:00:00", "--input",
                             input.string(), "--screenshot", "266:" + shot.string(), "--report", report.string()},
                            dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("input script: no object at"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("did not join"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("InGameSourceUI"), std::string::npos) << run.err;

    const auto r = nlohmann::json::parse(test::Slurp(report));
    EXPECT_NE(std::find(r["screens"].begin(), r["screens"].end(), "InGameSourceUI"), r["screens"].end());
    // The seven goblins of the path were attacked: the touches reached the slots.
    EXPECT_EQ(r["level"]["goal"]["count"], 7) << r["level"].dump();
    EXPECT_EQ(r["level"]["round"], 2);
    EXPECT_EQ(r["hud"]["rows"], nlohmann::json::parse(R"([{"id": 1, "num": 0}])"));

    // The diamond's row at the top right, level with the hearts (540x960: half the reference).
    test::Screenshot s(shot);
    ASSERT_TRUE(s.s);
    EXPECT_TRUE(NearAny(s, 425, 135, 452, 156, kDiamond));
    EXPECT_FALSE(NearAny(s, 300, 135, 400, 156, kDiamond)) << "nothing of the row left of it";
}

// The game itself on the software renderer, level 1 after its banner: the board picks five
// stones and meets its door goal.
class OverlayOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::Time::Reset();
        engine::Input::Reset();
        oldContent_ = engine::Paths::ContentPath();
        oldData_ = engine::Paths::PersistentDataPath();
        engine::Paths::SetContentPath(PB_CONTENT_DIR);
        std::filesystem::create_directories(dir.path() / "data");
        engine::Paths::SetPersistentDataPath(dir.path() / "data");
        engine::Settings::Use(&store);
        engine::PlatformConfig pc;
        pc.videoDriver = "offscreen";
        std::string error;
        platform_ = engine::CreatePlatform(pc, &error);
        ASSERT_TRUE(platform_) << error;
        engine::Screen::SetSize(platform_->Width(), platform_->Height());
        render_ = engine::RenderSystem::Create(*platform_, engine::RenderConfig{}, &error);
        ASSERT_TRUE(render_) << error;
        scene_ = std::make_unique<engine::Scene>();
        render_->Attach(*scene_);
        GameEntry::Options o;
        o.startLevel = 1;
        ASSERT_TRUE(GameEntry::Start(*scene_, *platform_, o, &error)) << error;
    }
    void TearDown() override {
        if (scene_) GameEntry::Stop(*scene_);
        scene_.reset();
        render_.reset();
        platform_.reset();
        test::ReleaseGameServices();
        engine::Settings::Use(nullptr);
        engine::Paths::SetContentPath(oldContent_);
        engine::Paths::SetPersistentDataPath(oldData_);
        engine::Input::Reset();
        engine::Time::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Input::BeginFrame();
            scene_->Tick(1.0 / 60);
        }
    }
    void TapPath(const std::string& path) {
        float x = 0, y = 0;
        ASSERT_TRUE(GameEntry::ScreenPointOf(*scene_, path, x, y)) << path;
        for (auto phase : {engine::PointerPhase::Down, engine::PointerPhase::Up}) {
            engine::Input::BeginFrame();
            engine::Input::PushPointer(phase, x, y, 0);
            scene_->Tick(1.0 / 60);
        }
    }
    engine::Vector3 SlotPosition(int x, int y) {
        auto* ctrl = GameLogic::LevelManager::Instance().LvCtrl_Current();
        GameLogic::Slot* slot = ctrl && ctrl->LevelBoard ? ctrl->LevelBoard->GetSlot(NodeIndex(x, y)) : nullptr;
        return slot ? slot->GetTransform()->Position() : engine::Vector3{};
    }
    InGameSourceUI* Ui() { return dynamic_cast<InGameSourceUI*>(UIManager::Instance().GetUIByName(InGameSourceUI::NAME)); }

    test::TempDir dir;
    engine::SettingsStore store{dir.path() / "settings.json"};
    std::unique_ptr<engine::IPlatform> platform_;
    std::unique_ptr<engine::RenderSystem> render_;
    std::unique_ptr<engine::Scene> scene_;
    std::filesystem::path oldContent_, oldData_;
};

TEST_F(OverlayOnScreen, StonesAndTheDoorGoalFlyOverTheBoard) {
    Frames(200);
    TapPath("/UIRoot/BottomCanvas/GameUI/LevelNameBG");
    Frames(60);
    ASSERT_NE(Ui(), nullptr);
    int stones = 0, goals = 0;
    const engine::Vector3 pick = SlotPosition(3, 3);
    CommonFunction::ShowCollectSource(SourceInfo::New(2, 5), pick, Extend::Event::Callback<>([&] { ++stones; }));
    CommonFunction::ShowCollectGoal(EGoalCompleteSign::Door, SlotPosition(1, 3), Extend::Event::Callback<>([&] { ++goals; }));
    Frames(16);  // the stones have spread, the first is on its way; the goal is half way up
    const auto file = dir.path() / "flight.png";
    ASSERT_TRUE(render_->SaveScreenshot(file.string()));
    EXPECT_EQ(stones, 0);
    EXPECT_EQ(goals, 0);

    test::Screenshot s(file);
    ASSERT_TRUE(s.s);
    // Where the stones were picked (the board's middle): stone-grey icons around it.
    const auto at = Ui()->WorldToOverlay(pick);
    ASSERT_TRUE(at);
    const float scale = static_cast<float>(s.s->w) / 1080.0f;
    const int px = static_cast<int>(s.s->w / 2 + at->x * scale), py = static_cast<int>(s.s->h / 2 - at->y * scale);
    EXPECT_TRUE(NearAny(s, px - 70, py - 70, px + 70, py + 70, kStone)) << px << "," << py;
    // The stone's row under the diamond's (line 1), sliding in at the right.
    EXPECT_TRUE(NearAny(s, 400, 170, 540, 200, kStone));
    EXPECT_TRUE(NearAny(s, 425, 135, 452, 156, kDiamond));
    // The door's star between the board and the goal group.
    EXPECT_TRUE(NearAny(s, 0, 100, 540, 700, kStar));

    Frames(90);
    EXPECT_EQ(goals, 1);
    EXPECT_EQ(stones, 1);
    const auto rows = HudReport()["rows"];
    EXPECT_EQ(rows, nlohmann::json::parse(R"([{"id": 1, "num": 0}, {"id": 2, "num": 5}])")) << rows.dump();
}

}  // namespace
