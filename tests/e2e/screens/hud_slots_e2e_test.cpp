// The in-level display drawn in-process on SDL's offscreen driver with weapons in the bar: the
// aimed slot's frame, a weapon without a skill greyed, the fight tip, the step diamond and the skill
// tip, checked by pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetLoadQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Settings.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/messaging/Scheduler.h"
#include "framework/screens/UIManager.h"
#include "framework/states/GameEntry.h"
#include "progress/PlayerData.h"
#include "resources/AsyncOperationManager.h"
#include "screens/HudReport.h"
#include "screens/SkillTipUI.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

using test::Near;

class HudSlotsE2eTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Input::Reset();
        oldContent_ = engine::Paths::ContentPath();
        oldData_ = engine::Paths::PersistentDataPath();
        engine::Paths::SetContentPath(PB_CONTENT_DIR);
        engine::Paths::SetPersistentDataPath(dir.path() / "data");
        engine::Settings::Use(&store);
        engine::PlatformConfig pc;
        pc.videoDriver = "offscreen";
        std::string error;
        platform = engine::CreatePlatform(pc, &error);
        ASSERT_TRUE(platform) << error;
        engine::Screen::SetSize(platform->Width(), platform->Height());
        engine::RenderConfig rc;
        rc.width = platform->Width();
        rc.height = platform->Height();
        render = engine::RenderSystem::Create(*platform, rc, &error);
        ASSERT_TRUE(render) << error;
        render->Attach(scene);
        GameEntry::Options o;
        o.startLevel = 3;  // past the tutorial levels: no tutorial mask over the bar
        ASSERT_TRUE(GameEntry::Start(scene, *platform, o, &error)) << error;
        Frames(2);
    }
    void TearDown() override {
        GameEntry::Stop(scene);
        ABSystem::AsyncOperationManager::DestroyDetached();
        engine::AssetLoadQueue::Clear();
        Scheduler::Instance().Clear();
        render.reset();
        platform.reset();
        engine::Screen::Reset();
        engine::Input::Reset();
        engine::Settings::Use(nullptr);
        engine::Paths::SetContentPath(oldContent_);
        engine::Paths::SetPersistentDataPath(oldData_);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Input::BeginFrame();
            scene.Tick(1.0 / 60);
        }
    }
    void Tap(const std::string& path) {
        engine::GameObject* o = scene.Find(path);
        ASSERT_NE(o, nullptr) << path;
        auto p = engine::RectTransformUtility::ScreenCenterOf(*o);
        ASSERT_TRUE(p);
        engine::Input::BeginFrame();
        engine::Input::PushPointer(engine::PointerPhase::Down, p->x, p->y, 0);
        scene.Tick(1.0 / 60);
        engine::Input::BeginFrame();
        engine::Input::PushPointer(engine::PointerPhase::Up, p->x, p->y, 0);
        scene.Tick(1.0 / 60);
    }
    test::Screenshot Shot() {
        const auto path = std::filesystem::path(std::getenv("HUD_SHOT") ? std::getenv("HUD_SHOT") : (dir.path() / "hud.png").string());
        EXPECT_TRUE(render->SaveScreenshot(path.string()));
        return test::Screenshot(path);
    }

    test::TempDir dir;
    engine::SettingsStore store{dir.path() / "settings.json"};
    engine::Scene scene;
    std::unique_ptr<engine::IPlatform> platform;
    std::unique_ptr<engine::RenderSystem> render;
    std::filesystem::path oldContent_, oldData_;
};

TEST_F(HudSlotsE2eTest, AimedSlotGreyWeaponFightTipAndSkillTipShow) {
    PlayerData& player = *PlayerData::Instance();
    for (uint32_t id : {101u, 104u, 103u}) {
        player.CreateWeapon(id, 3);
        player.UseWeapon(id);
    }
    MessageCenter::SendMessage(MessageID::UI_CLEAN_IN_GAME);  // the bar again from the player data
    Frames(200);  // the hero's entry and the first fill, then the banner waits
    Tap("/UIRoot/BottomCanvas/GameUI/LevelNameBG");
    Frames(30);
    MessageCenter::SendMessage(MessageID::UI_GAME_PLAYER_ACTSTATE_EQUIPMENT, true);
    Frames(30);
    // The tap aims the peach sword: its skill opens the tip with the weapon's in-level text.
    Tap("/UIRoot/BottomCanvas/GameUI/Content/Equipment/Equipment1");
    MessageCenter::SendMessage(MessageID::UI_GAME_CHANGE_STEP, 12, std::string("baoshi_UI_1"));
    Frames(20);
    const auto hud = HudReport();
    ASSERT_TRUE(hud.is_object());
    EXPECT_EQ(hud["equipment"][0]["aimed"], true);
    EXPECT_EQ(hud["equipment"][1]["on"], false);
    EXPECT_EQ(hud["skillTip"], CommonFunction::GetStringData(2101));
    EXPECT_FALSE(hud["skillTip"].get<std::string>().empty());

    test::Screenshot s = Shot();
    ASSERT_TRUE(s.s);
    // 540x960: slot 1 at x 97..192, its frame's bright yellow edge when aimed.
    EXPECT_GT(s.Count(95, 815, 195, 915, [](SDL_Color c) { return c.r > 220 && c.g > 200 && c.b < 120; }), 50) << "aimed frame";
    // The peach sword's icon in colour, the bronze sword (no skill) grey.
    auto warm = [](SDL_Color c) { return c.r > c.b + 60 && c.r > 150; };
    EXPECT_GT(s.Count(115, 830, 175, 890, warm), 30) << "slot 1 icon in colour";
    EXPECT_EQ(s.Count(240, 830, 300, 890, warm), 0) << "slot 2 icon greyed";
    // The fight tip's light bubble beside the counter, the skill tip's bubble above the bar.
    auto light = [](SDL_Color c) { return c.r > 230 && c.g > 220 && c.b > 190; };
    EXPECT_GT(s.Count(110, 730, 220, 770, light), 100) << "fight tip";
    EXPECT_GT(s.Count(60, 610, 480, 640, light), 500) << "skill tip";
    // The first tier's gem between the counter and the fight button.
    EXPECT_GT(s.Count(270, 730, 330, 790, [](SDL_Color c) { return c.b > 200 && c.g > 150 && c.r < 140; }), 50) << "step diamond";
}

}  // namespace
