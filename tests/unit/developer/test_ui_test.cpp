// The test screen in the game's own scene, headless: show, listeners, taps, cooldown, animated close.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"
#include "engine/ui/Graphic.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/screens/UIManager.h"
#include "framework/widgets/UIButton.h"
#include "unit/screens/ScreensFixture.h"

namespace {

// The developer scene "test-ui" shows the test screen at once; children are found under its view.
class TestUITest : public test::ScreensFixture {
protected:
    std::string DeveloperScene() const override { return "test-ui"; }
    engine::GameObject* Obj(const std::string& child) { return ScreensFixture::Obj("TestUI", child); }
    // A tap at the centre of the object: down in one frame, up in the next.
    void Tap(const std::string& child) {
        engine::GameObject* o = Obj(child);
        ASSERT_NE(o, nullptr) << child;
        Tap(*o);
    }
    void Tap(engine::GameObject& o) { ScreensFixture::Tap(&o); }
    float Click1Y() { return Obj("Click1")->GetTransform()->LocalPosition().y; }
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
