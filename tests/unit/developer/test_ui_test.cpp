// The test screen in the game's own scene, headless: show, listeners, taps, cooldown, animated close.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetLoadQueue.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/states/GameEntry.h"
#include "framework/states/GameState.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/messaging/Scheduler.h"
#include "framework/widgets/UIButton.h"
#include "framework/screens/UIManager.h"
#include "resources/AssetBundleManager.h"
#include "resources/AsyncOperationManager.h"
#include "resources/ObjectManager.h"
#include "resources/ResourceManager.h"
#include "support/TempDir.h"

namespace {

class TestUITest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Input::Reset();
        oldContent_ = engine::Paths::ContentPath();
        engine::Paths::SetContentPath(PB_CONTENT_DIR);
        engine::Settings::Use(&store);
        scene_ = std::make_unique<engine::Scene>();
        GameEntry::Options o;
        o.headless = true;
        o.developerScene = "test-ui";
        ASSERT_TRUE(GameEntry::Start(*scene_, platform_, o, nullptr));
        Frames(1);
    }
    void TearDown() override {
        GameEntry::Stop(*scene_);
        scene_.reset();
        ABSystem::ObjectManager::DestroyInstance();
        ABSystem::ResourceManager::DestroyInstance();
        ABSystem::AssetBundleManager::DestroyInstance();
        ABSystem::AsyncOperationManager::DestroyDetached();
        engine::AssetLoadQueue::Clear();
        Scheduler::Instance().Clear();
        engine::Input::Reset();
        engine::Time::Reset();
        engine::Settings::Use(nullptr);
        engine::Paths::SetContentPath(oldContent_);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Input::BeginFrame();
            scene_->Tick(1.0 / 60);
        }
    }
    engine::GameObject* Obj(const std::string& child) {
        engine::GameObject* view = UIManager::Instance().GetView("TestUI");
        return view ? view->Find(child) : nullptr;
    }
    // A tap at the centre of the object: down in one frame, up in the next.
    void Tap(const std::string& child) {
        engine::GameObject* o = Obj(child);
        ASSERT_NE(o, nullptr) << child;
        Tap(*o);
    }
    void Tap(engine::GameObject& o) {
        auto p = engine::RectTransformUtility::ScreenCenterOf(o);
        ASSERT_TRUE(p);
        engine::Input::BeginFrame();
        engine::Input::PushPointer(engine::PointerPhase::Down, p->x, p->y, 0);
        scene_->Tick(1.0 / 60);
        engine::Input::BeginFrame();
        engine::Input::PushPointer(engine::PointerPhase::Up, p->x, p->y, 0);
        scene_->Tick(1.0 / 60);
    }
    float Click1Y() { return Obj("Click1")->GetTransform()->LocalPosition().y; }

    engine::LogCapture log;
    test::TempDir dir;
    engine::SettingsStore store{dir.path() / "settings.json"};
    engine::NullPlatform platform_{{}};
    std::unique_ptr<engine::Scene> scene_;
    std::filesystem::path oldContent_;
};

TEST_F(TestUITest, ShowsOnItsCanvasAndAnimatesButtonOneDown) {
    UIManager& ui = UIManager::Instance();
    EXPECT_TRUE(ui.IsTheUIShowing("TestUI"));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "TestUI OnInitialize"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "TestUI DoShowAnimation"), 1);
    EXPECT_EQ(ui.GetView("TestUI")->GetParent(), scene_->Find("/UIRoot/BottomCanvas"));
    Frames(70);
    EXPECT_FLOAT_EQ(Click1Y(), -95.0f);
}

TEST_F(TestUITest, ButtonsSendTheirMessagesAndTheScreenHearsThem) {
    Frames(70);
    Tap("Click2");
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "BtnEvnt_Click2"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "EvntHandler2 click2"), 1);
    EXPECT_TRUE(UIManager::Instance().IsTheUIShowing("TestUI")) << "only UI_TEST_1 closes the developer scene's screen";
}

TEST_F(TestUITest, TapOnClickOneClosesAfterTheAnimation) {
    Frames(70);
    Tap("Click1");
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "BtnEvnt_Click1"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "EvntHandler1 "), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "TestUI OnClose"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "TestUI DoCloseAnimation"), 1);
    UIManager& ui = UIManager::Instance();
    Frames(30);
    EXPECT_TRUE(ui.IsTheUIShowing("TestUI")) << "half way up";
    EXPECT_TRUE(ui.GetView("TestUI")->ActiveSelf());
    Frames(40);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "TestUI DoCloseAnimation Callback"), 1);
    EXPECT_FALSE(ui.IsTheUIShowing("TestUI"));
    EXPECT_FALSE(ui.GetView("TestUI")->ActiveSelf());
    EXPECT_FLOAT_EQ(Click1Y(), 102.0f);
    // Closed: the screen no longer listens.
    MessageCenter::SendMessage(MessageID::UI_TEST_2, std::string("late"));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "EvntHandler2"), 0);

    ui.ShowGameUI("TestUI");
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "TestUI OnInitialize"), 1) << "initialised once";
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "TestUI DoShowAnimation"), 2);
    MessageCenter::SendMessage(MessageID::UI_TEST_2, std::string("again"));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "EvntHandler2 again"), 1) << "shown again: it listens again, once";
}

TEST_F(TestUITest, CooldownBlocksASecondTapWhileGameTimeIsFrozen) {
    Frames(70);
    Tap("Click2");
    ASSERT_EQ(log.Count(engine::LogLevel::Info, "BtnEvnt_Click2"), 1);
    UIButton* b = Obj("Click2")->GetComponent<UIButton>();
    EXPECT_FALSE(b->Raycaster()->raycastTarget);
    engine::Time::SetTimeScale(0.0f);
    Frames(120);
    Tap("Click2");
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "BtnEvnt_Click2"), 1) << "blocked: frozen game time never ends the cooldown";
    engine::Time::SetTimeScale(1.0f);
    Frames(31);
    EXPECT_TRUE(b->Raycaster()->raycastTarget);
    Tap("Click2");
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "BtnEvnt_Click2"), 2);
}

// A new run of the screen manager drops the screen's logic object; a button of the old view that
// is still in the scene must not call into it.
TEST_F(TestUITest, ButtonsOfAViewWhoseScreenIsGoneCallNothing) {
    Frames(70);
    engine::Ref<engine::GameObject> click2 = Obj("Click2");
    ASSERT_TRUE(click2);
    UIManager::Instance().Initialize();
    ASSERT_TRUE(click2);
    Tap(*click2);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "BtnEvnt_Click2"), 0);
}

}  // namespace
