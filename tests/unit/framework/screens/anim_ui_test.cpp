// Animated screens over the real state-machine animator: "open_ui" on show, "close_ui" on close,
// and the close completing when the closing state's clip has played to its end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"
#include "framework/screens/AnimUIBase.h"
#include "framework/screens/UICloseAnimComplete.h"
#include "framework/screens/UIManager.h"

namespace {

// Path of a screen: "hide" waits for open_ui, "open" runs 0.2 s and leaves for "idle" at exitTime
// 1, and close_ui leads to the 0.3 s "close" from any state. The clips have no curves and serve
// only for their length. The hook on "close" is what reports that the closing clip has ended.
const char* kController = R"({
  "parameters": {"open_ui": "trigger", "close_ui": "trigger"},
  "defaultState": "hide",
  "clips": {"open": {"length": 0.2, "curves": []}, "close": {"length": 0.3, "curves": []}},
  "states": [
    {"name": "hide", "transitions": [{"to": "open", "trigger": "open_ui"}]},
    {"name": "open", "clip": "open", "transitions": [{"to": "idle", "exitTime": 1}]},
    {"name": "idle"},
    {"name": "close", "clip": "close", "hooks": ["UICloseAnimComplete"]}
  ],
  "anyState": [{"to": "close", "trigger": "close_ui"}]
})";

class Popup : public AnimUIBase {};

// The clock and the waiting close completions are static, so both are reset on the way in and out
// to keep one test from leaking into the next.
struct AnimHarness {
    explicit AnimHarness(bool withAnimator) {
        engine::Time::Reset();
        UICloseAnimComplete::Clear();
        // Registered before any view is loaded, because the controller parsed in the view loader
        // refers to this hook by name.
        UICloseAnimComplete::RegisterHook();
        engine::GameObject* root = scene.CreateObject("UIRoot");
        for (const char* n : {"BottomCanvas", "MiddleCanvas", "TopCanvas", "UICamera"}) scene.CreateObject(n, root);
        ui.Initialize();
        ui.SetViewLoader([this, withAnimator](const std::string&, engine::Transform* parent) {
            engine::GameObject* v = scene.CreateObject("v", parent->GetGameObject());
            if (withAnimator) {
                std::string error;
                auto c = engine::AnimatorController::FromJson("popup", nlohmann::json::parse(kController), &error);
                EXPECT_TRUE(c) << error;
                v->AddComponent<engine::Animator>()->SetController(c);
            }
            return v;
        });
        ui.ClassRegistry().Register("Popup", [] { return std::unique_ptr<UIBase>(new Popup); });
    }
    ~AnimHarness() {
        UICloseAnimComplete::Clear();
        engine::Time::Reset();
    }
    void Seconds(float s) {
        // Steps of 0.01 s; adding 0.5 rounds the count, so 0.15 s gives 15 ticks even if the float
        // product falls just below 15.
        for (int i = 0; i < static_cast<int>(s * 100 + 0.5f); ++i) scene.Tick(0.01);
    }
    engine::Animator* Anim() { return ui.GetView("Popup")->GetComponent<engine::Animator>(); }

    engine::Scene scene;
    // Declared after the scene and therefore destroyed before it, while the views still exist.
    UIManager ui;
};

TEST(AnimUIBaseTest, OpensAndClosesThroughTheAnimator) {
    AnimHarness h(true);
    h.ui.ShowGameUI("Popup");
    h.Seconds(0.1f);
    EXPECT_EQ(h.Anim()->CurrentStateName(), "open");
    // 0.3 s in total, past the 0.2 s of the opening clip.
    h.Seconds(0.2f);
    EXPECT_EQ(h.Anim()->CurrentStateName(), "idle");
    int done = 0;
    h.ui.CloseGameUI("Popup", [&] { ++done; });
    // Half of the 0.3 s closing clip, so the completion must still be waiting.
    h.Seconds(0.15f);
    EXPECT_EQ(h.Anim()->CurrentStateName(), "close");
    EXPECT_TRUE(h.ui.IsTheUIShowing("Popup")) << "during the close animation";
    EXPECT_EQ(done, 0);
    // 0.4 s since the close began, past the end of the clip.
    h.Seconds(0.25f);
    EXPECT_FALSE(h.ui.IsTheUIShowing("Popup"));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(h.ui.GetView("Popup")->ActiveSelf());

    // Shown again: the animator starts over from its default state and opens again.
    h.ui.ShowGameUI("Popup");
    h.Seconds(0.05f);
    EXPECT_EQ(h.Anim()->CurrentStateName(), "open");
}

TEST(AnimUIBaseTest, ViewWithoutAnimatorClosesAtOnce) {
    engine::LogCapture log;
    AnimHarness h(false);
    h.ui.ShowGameUI("Popup");
    int done = 0;
    h.ui.CloseGameUI("Popup", [&] { ++done; });
    // No tick has run: the completion was called inside CloseGameUI instead of being left with the
    // shared close event.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(h.ui.IsTheUIShowing("Popup"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Popup: no animator"), 1);
    EXPECT_EQ(UICloseAnimComplete::WaitingCount(), 0u);
}

}  // namespace
