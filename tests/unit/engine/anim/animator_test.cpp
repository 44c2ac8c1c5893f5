/*
 * Drives an animation state machine, built from JSON, through its transitions, clips, hooks and
 * error messages. Tests set parameters, then advance time by hand with Step or through the scene
 * with Tick, and read back the state, the normalised time and the Panel transform that the clips
 * write to. The fixture builds BagUI with a child Panel because the clip paths are looked up below
 * the animator's object. Hook factories and sprite bindings live in global registries, so whoever
 * registers one must also remove it. The last test needs no scene and checks only how broken
 * controller data is reported.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"

using namespace engine;

namespace {

// The usual path is hide, open, idle, shown, while close can be entered from whichever state is
// current. The state hide has no clip, so Panel keeps its own pose there. Both idle and shown play
// the looping idle clip, and neither shown nor close has transitions of its own.
const char* kScreen = R"({
  "parameters": { "open_ui": "trigger", "close_ui": "trigger", "isShow": "bool", "isDoor": {"type": "bool", "default": true} },
  "defaultState": "hide",
  "clips": {
    "open":  { "length": 0.5, "curves": [ {"path": "Panel", "property": "scale.x", "keys": [[0, 0], [0.5, 1]]} ],
               "sprites": [ {"path": "Panel", "keys": [[0, "a"], [0.25, "b"]]} ] },
    "idle":  { "length": 1.0, "loop": true, "curves": [ {"path": "Panel", "property": "position.y", "keys": [[0, 0], [1, 10]]} ] },
    "close": { "length": 0.4, "curves": [ {"path": "Panel", "property": "scale.x", "keys": [[0, 1], [0.4, 0]]} ] }
  },
  "states": [
    { "name": "hide", "transitions": [ {"to": "open", "trigger": "open_ui"} ] },
    { "name": "open", "clip": "open", "transitions": [ {"to": "idle", "exitTime": 1.0} ] },
    { "name": "idle", "clip": "idle", "transitions": [ {"to": "shown", "when": [{"bool": "isShow", "value": true}]} ] },
    { "name": "shown", "clip": "idle" },
    { "name": "close", "clip": "close", "hooks": ["TestCloseHook"] }
  ],
  "anyState": [ {"to": "close", "trigger": "close_ui"} ] })";

// The expectation is not fatal: on a parse error the test is marked failed with the parser's
// message and null is returned.
std::shared_ptr<const AnimatorController> Screen() {
    std::string error;
    auto c = AnimatorController::FromJson("screen", nlohmann::json::parse(kScreen), &error);
    EXPECT_TRUE(c) << error;
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    // The clock is global, so it is reset first to keep time and scale from an earlier test out of
    // this one. The hook factory is registered before SetController because the controller data
    // refers to it by name.
    void SetUp() override {
        Time::Reset();
        AnimatorHookRegistry::Register("TestCloseHook", [this] {
            StateHooks h;
            // Counts each update at or past the end, not just the first one, so a test that
            // expects 1 must stop stepping once the clip is over.
            h.onUpdate = [this](Animator&, const AnimatorStateInfo& info) {
                if (info.normalizedTime >= 1.0f) ++closeDone;
            };
            return h;
        });
        root = scene.CreateObject("BagUI");
        panel = scene.CreateObject("Panel", root);
        animator = root->AddComponent<Animator>();
        animator->SetController(Screen());
    }
    // The factory captures this fixture, so it has to leave the registry before the fixture is
    // destroyed.
    void TearDown() override { AnimatorHookRegistry::Unregister("TestCloseHook"); }
    float PanelScale() const { return panel->GetTransform()->LocalScale().x; }

    Scene scene;
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    Animator* animator = nullptr;
    int closeDone = 0;
};

}  // namespace

TEST_F(AnimatorTest, TriggerStartsTheStateAndExitTimeMovesOn) {
    EXPECT_EQ(animator->CurrentStateName(), "hide");
    animator->Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "hide");
    animator->SetTrigger("open_ui");
    // A step of zero takes the transition without spending time, so the following 0.25 s lands
    // exactly half way through the 0.5 s clip.
    animator->Step(0.0f);
    EXPECT_EQ(animator->CurrentStateName(), "open");
    EXPECT_FALSE(animator->IsTriggerSet("open_ui"));  // consumed
    animator->Step(0.25f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(PanelScale(), 0.5f);
    animator->Step(0.25f);  // reaches 1: the exit-time transition fires in the same step
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, NormalisedTimeKeepsGrowingAndLoopingClipsWrap) {
    animator->Play("close");
    // 0.6 s of a 0.4 s clip is 1.5: the time is not clamped, although the pose is.
    animator->Step(0.6f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.5f);
    EXPECT_FLOAT_EQ(PanelScale(), 0.0f);  // a clip that does not loop holds its end
    animator->Play("shown");
    // The clip is 1 s long, so the normalised time counts 2.25 loops while the pose is taken at
    // 0.25 s, where y runs from 0 to 10 and gives 2.5.
    animator->Step(2.25f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 2.25f);
    EXPECT_NEAR(panel->GetTransform()->LocalPosition().y, 2.5f, 1e-4);
}

TEST_F(AnimatorTest, BoolsAndTriggersAsConditions) {
    EXPECT_TRUE(animator->GetBool("isDoor"));  // its default
    // The idle state leaves only when isShow is true, and a bool without a default starts out
    // false.
    animator->Play("idle");
    animator->Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    animator->SetBool("isShow", true);
    animator->Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "shown");
    // A trigger no transition uses stays set until one does.
    animator->SetTrigger("open_ui");
    animator->Step(0.1f);
    EXPECT_TRUE(animator->IsTriggerSet("open_ui"));
    animator->SetTrigger("close_ui");
    animator->Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "close");
    animator->SetTrigger("close_ui");  // any-state transition does not restart the state it is in
    animator->Step(0.1f);
    // The step that took the transition left close at time 0 and this one added 0.1. A restart
    // would have put it back to 0.
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo().time, 0.1f);
}

// Play reports failure through its return value on both calls, but the warning for the same name
// is logged once. Setting a bool as a trigger is refused with its own warning.
TEST_F(AnimatorTest, UnknownNamesWarnOnceAndChangeNothing) {
    LogCapture logs;
    EXPECT_FALSE(animator->Play("fly"));
    EXPECT_FALSE(animator->Play("fly"));
    animator->SetTrigger("isShow");  // a bool, not a trigger
    EXPECT_EQ(animator->CurrentStateName(), "hide");
    EXPECT_EQ(logs.Count(LogLevel::Warning, "animator on /BagUI: no state 'fly'"), 1);
    EXPECT_EQ(logs.Count(LogLevel::Warning, "animator on /BagUI: no trigger parameter 'isShow'"), 1);
}

TEST_F(AnimatorTest, StateHooksRunOnEnterUpdateAndExitUnderTheirOwner) {
    std::vector<std::string> calls;
    auto hooks = [&](const std::string& tag) {
        StateHooks h;
        h.onEnter = [&calls, tag](Animator&, const AnimatorStateInfo& i) { calls.push_back(tag + ".enter:" + std::string(i.name)); };
        // to_string gives "0.500000"; three characters are enough for the comparison.
        h.onUpdate = [&calls, tag](Animator&, const AnimatorStateInfo& i) { calls.push_back(tag + ".update:" + std::to_string(i.normalizedTime).substr(0, 3)); };
        h.onExit = [&calls, tag](Animator&, const AnimatorStateInfo& i) { calls.push_back(tag + ".exit:" + std::string(i.name)); };
        return h;
    };
    Lifetime owner, gone;
    animator->AddStateHook("open", hooks("a"), owner.Life());
    animator->AddStateHook("open", hooks("b"), gone.Life());
    // Released before the state is entered, so none of the "b" hooks may appear in the list.
    gone.Release();
    animator->Play("open");
    animator->Step(0.25f);
    animator->Step(0.25f);  // to idle
    // The second step reaches the exit time, and the state then gets its exit call instead of an
    // update at 1.0.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.enter:open", "a.update:0.5", "a.exit:open"}));
}

TEST_F(AnimatorTest, CloseHookLearnsThatTheCloseAnimationEnded) {
    // The hook named in the data is made once per animator; it sees normalised time reach 1.
    animator->Play("idle");
    animator->SetTrigger("close_ui");
    animator->Step(0.0f);
    // 0.3 of 0.4 s is 0.75, still short of the end; the next 0.1 s completes it.
    animator->Step(0.3f);
    EXPECT_EQ(closeDone, 0);
    animator->Step(0.1f);
    EXPECT_EQ(closeDone, 1);
}

TEST_F(AnimatorTest, HooksMayChangeStateOrRemoveThemselves) {
    // The id is captured by reference because it is known only after AddStateHook returns, while
    // the hook needs it later to remove itself.
    int id = 0, updates = 0;
    StateHooks h;
    h.onUpdate = [&](Animator& a, const AnimatorStateInfo& info) {
        ++updates;
        if (info.normalizedTime >= 1.0f) {
            a.RemoveStateHook(id);
            a.Play("hide");
        }
    };
    id = animator->AddStateHook("close", h);
    animator->Play("close");
    // 0.5 s of a 0.4 s clip is 1.25, so the hook removes itself and switches state while the
    // animator is still calling it. On the second run nothing leads out of close, so the state
    // stays and updates remains 1.
    animator->Step(0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "hide");
    animator->Play("close");
    animator->Step(0.5f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(animator->CurrentStateName(), "close");
}

TEST_F(AnimatorTest, SceneStepsEnabledAnimatorsAndEnablingStartsAgain) {
    animator->SetTrigger("open_ui");
    // The first tick takes the transition and the second advances the new state, hence 0.1 s and
    // not 0.2.
    scene.Tick(0.1);
    scene.Tick(0.1);
    EXPECT_EQ(animator->CurrentStateName(), "open");
    EXPECT_NEAR(animator->CurrentStateInfo().time, 0.1f, 1e-5);
    animator->SetEnabled(false);
    scene.Tick(0.5);
    EXPECT_NEAR(animator->CurrentStateInfo().time, 0.1f, 1e-5);
    animator->SetBool("isDoor", false);
    // Toggling the object while the animator is disabled, then enabling it, puts the machine back
    // at its default state. Parameters return to their defaults too, so isDoor is true again.
    root->SetActive(false);
    root->SetActive(true);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->CurrentStateName(), "hide");
    EXPECT_TRUE(animator->GetBool("isDoor"));
}

TEST_F(AnimatorTest, SpriteSwapsGoThroughTheRegisteredProperty) {
    std::map<std::string, std::string> shown;
    AnimationBindings::RegisterText("sprite", [&](GameObject& o, const std::string& s) { shown[o.Name()] = s; });
    animator->Play("open");
    // Play applies the key at time 0 at once, without a step; the key at 0.25 shows after 0.3 s.
    EXPECT_EQ(shown["Panel"], "a");
    animator->Step(0.3f);
    EXPECT_EQ(shown["Panel"], "b");
    // The binding writes to a local map, so it must go before the test returns.
    AnimationBindings::Unregister("sprite");
}

// Only the copy plays, so its own Panel shrinks to 0 while the original, still in hide, keeps
// scale 1.
TEST_F(AnimatorTest, ClonesShareTheControllerAndRunOnTheirOwnTree) {
    GameObject* copy = scene.Instantiate(*root);
    auto* a = copy->GetComponent<Animator>();
    ASSERT_TRUE(a);
    a->Play("close");
    a->Step(0.4f);
    EXPECT_EQ(closeDone, 1);  // the data hook exists on the copy too
    EXPECT_FLOAT_EQ(copy->Find("Panel")->GetTransform()->LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
}

// Each case breaks one rule, and the message must contain the path to the offending element, with
// array positions counted from 0.
TEST(AnimatorControllerTest, BadDataIsReportedWithItsPlace) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({})", "animator controller 'c': /states: missing"},
        {R"({"states": [{"name": "a"}, {"name": "a"}]})", "/states/1/name: state 'a' is defined twice"},
        {R"({"states": [{"name": "a", "clip": "x"}]})", "/states/0/clip: no clip 'x'"},
        {R"({"states": [{"name": "a", "transitions": [{"to": "b", "exitTime": 1}]}]})", "/states/0/transitions/0/to: no state 'b'"},
        {R"({"states": [{"name": "a", "transitions": [{"to": "a"}]}]})", "/states/0/transitions/0: a transition needs a condition or an exit time"},
        {R"({"parameters": {"p": "bool"}, "states": [{"name": "a"}], "anyState": [{"to": "a", "trigger": "p"}]})", "/anyState/0/trigger: no trigger 'p'"},
        {R"({"parameters": {"p": "int"}, "states": [{"name": "a"}]})", "/parameters/p: type must be"},
        {R"({"clips": {"c": {"curves": [{"property": "scale.x", "keys": [[1, 0], [0, 1]]}]}}, "states": [{"name": "a"}]})",
         "/clips/c/curves/0/keys/1: keys must be in time order"},
        {R"({"clips": {"c": {"curves": [{"property": "scale.x", "keys": []}]}}, "states": [{"name": "a"}]})", "/clips/c/curves/0/keys: needs at least one key"},
        {R"({"states": [{"name": "a"}], "defaultState": "z"})", "/defaultState: no state 'z'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AnimatorController::FromJson("c", nlohmann::json::parse(c.json), &error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}
