/*
 * Checks how the vibration tool turns requests into shocks on the installed plugin. A request only
 * arms the tool and the shock leaves on a scene tick, so the tests call StartVibrator, run Frame
 * and then look at the pairs the recording plugin collected. The on/off switch lives in a
 * temporary settings store.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "engine/system/VibrationPlugin.h"
#include "framework/sound/VibratorTool.h"
#include "support/TempDir.h"

namespace {

struct Recorder : engine::IVibrationPlugin {
    std::vector<std::pair<int64_t, int32_t>> shocks;
    void StartShock(int64_t ms, int32_t amp) override { shocks.emplace_back(ms, amp); }
};

class VibratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::Use(&store);
        engine::VibrationPlugin::Use(&plugin);
        scene.CreateObject("Main");
    }
    // Both globals point at members of this fixture and must be cleared before those are
    // destroyed.
    void TearDown() override {
        engine::VibrationPlugin::Use(nullptr);
        engine::Settings::Use(nullptr);
    }
    void Frame() { scene.Tick(1.0 / 60); }

    test::TempDir dir;
    engine::SettingsStore store{dir.path() / "settings.json"};
    Recorder plugin;
    engine::Scene scene;
};

TEST_F(VibratorTest, LatchSendsOneShockPerArming) {
    VibratorTool* v = VibratorTool::Instance();
    ASSERT_NE(v, nullptr);
    v->StartVibrator();
    v->StartVibrator();
    EXPECT_TRUE(plugin.shocks.empty()) << "sent on the next tick";
    Frame();
    ASSERT_EQ(plugin.shocks.size(), 1u);
    EXPECT_EQ(plugin.shocks[0], (std::pair<int64_t, int32_t>{50, 6}));
    v->StartVibrator();  // during the countdown: ignored
    Frame();
    // Two ticks without a shock show that the ignored request was not queued; afterwards the tool
    // can be armed again.
    Frame();
    EXPECT_EQ(plugin.shocks.size(), 1u);
    v->StartVibrator();
    Frame();
    EXPECT_EQ(plugin.shocks.size(), 2u);
}

TEST_F(VibratorTest, SwitchIsStoredAndOffSendsNothing) {
    store.SetInt(VibratorTool::key_VibatorState, 2);  // anything but 1 reads as off
    VibratorTool* v = VibratorTool::Instance();
    EXPECT_FALSE(v->GetVibatorState());
    v->StartVibrator();
    Frame();
    EXPECT_TRUE(plugin.shocks.empty());
    v->SetVibatorState(true);
    EXPECT_EQ(store.GetInt(VibratorTool::key_VibatorState), 1);
    v->StartVibrator();
    Frame();
    EXPECT_EQ(plugin.shocks.size(), 1u);
}

TEST_F(VibratorTest, ShocksGoToThePluginInstalledNow) {
    VibratorTool* v = VibratorTool::Instance();
    {
        Recorder replacement;
        engine::VibrationPlugin::Use(&replacement);
        v->StartVibrator();
        Frame();
        EXPECT_EQ(replacement.shocks.size(), 1u);
        // The replacement dies at the end of this block, so the fixture's plugin has to be back
        // before that.
        engine::VibrationPlugin::Use(&plugin);
    }
    // Lets the countdown after the first shock pass; a request made right away would be ignored.
    Frame();
    v->StartVibrator();
    Frame();
    EXPECT_EQ(plugin.shocks.size(), 1u);
}

TEST(VibrationPluginStandIn, LogsTheShock) {
    engine::LogCapture log;
    // No recorder is installed here, so the call reaches the default plugin, which shows itself
    // only in the log.
    engine::VibrationPlugin::GetInstance("Main")->StartShock(50, 6);
    EXPECT_TRUE(log.Contains("StartShock 50 ms, amplitude 6"));
}

}  // namespace
