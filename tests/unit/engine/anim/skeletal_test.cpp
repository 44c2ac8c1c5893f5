/*
 * Checks skeletal playback at two levels: the bare track state, which turns elapsed time into
 * events, completions and queued animations, and the scene component that applies the resulting
 * pose to part objects. The state tests record each callback as text in order, so a single
 * comparison covers both which callbacks ran and when. Callbacks are tied to a lifetime and must
 * fall silent once it ends. Between them stands a table of broken skeleton data with the message
 * each must produce. The component tests use real scene objects and a sprite binding that notes
 * what each part shows.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"

using namespace engine;

namespace {

// The durations and event times here are the basis of the numbers below: attack lasts 1 s with
// events at 0.25 and 0.75, idle lasts 0.5 s with an event at its very start, and dead lasts 0.4 s
// without events. The null attachment in dead hides the sword. The sword is in the two named skins
// but not in the default one.
const char* kGoblin = R"({
  "parts": [ {"name": "body", "attachment": "body"}, {"name": "sword", "attachment": "sword"} ],
  "skins": { "default": { "body": {"body": "goblin_body", "body_hit": "goblin_hit"} },
             "skin_normal": { "sword": {"sword": "sword_0"} },
             "skin_gold": { "sword": {"sword": "sword_gold"} } },
  "events": ["attack", "die"],
  "animations": {
    "attack": { "duration": 1.0, "events": [[0.25, "attack"], [0.75, "attack"]],
                "parts": { "body": { "attachments": [[0, "body"], [0.5, "body_hit"]],
                                     "moves": [ {"time": 0, "x": 0}, {"time": 1, "x": 2, "rotation": 90} ] } } },
    "idle":   { "duration": 0.5, "events": [[0, "die"]] },
    "dead":   { "duration": 0.4, "parts": { "sword": { "attachments": [[0, null]] } } }
  } })";

// On a parse error the calling test is marked failed with the parser's message, and null is
// returned.
std::shared_ptr<const SkeletonData> Goblin() {
    std::string error;
    auto d = SkeletonData::FromJson("goblin", nlohmann::json::parse(kGoblin), &error);
    EXPECT_TRUE(d) << error;
    return d;
}

// Records what the state tells its listeners, in order: "event:attack@0.25", "complete:idle".
struct Recorder {
    std::vector<std::string> log;
    // Declared after the log, so it is destroyed first and the listeners are cut off before the
    // list they write to goes away.
    Lifetime life;
    void Listen(AnimationState& s) {
        s.AddEventListener([this](TrackEntry& e, const SkeletalEvent& ev) {
            log.push_back("event:" + ev.Name() + "@" + std::to_string(ev.time).substr(0, 4) + ":" + e.AnimationName());
        }, life.Life());
        s.AddCompleteListener([this](TrackEntry& e) { log.push_back("complete:" + e.AnimationName()); }, life.Life());
    }
};

class AnimationStateTest : public ::testing::Test {
protected:
    void SetUp() override { rec.Listen(state); }
    // Comes before the recorder, so the recorder and its lifetime end while the state still
    // exists.
    AnimationState state{Goblin()};
    Recorder rec;
};

}  // namespace

TEST_F(AnimationStateTest, EventsFireAtTheirTimesAndCompleteFiresOnce) {
    TrackEntry* e = state.SetAnimation(0, "attack", false);
    ASSERT_TRUE(e);
    state.Update(0.2f);
    EXPECT_TRUE(rec.log.empty());
    state.Update(0.1f);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"event:attack@0.25:attack"}));
    // Time goes from 0.3 to 1.2, passing 0.75 and the end at 1.0. The event must be reported
    // before the completion.
    state.Update(0.9f);  // passes the second event and the end in one step
    EXPECT_EQ(rec.log, (std::vector<std::string>{"event:attack@0.25:attack", "event:attack@0.75:attack", "complete:attack"}));
    state.Update(5.0f);  // holds the last pose; nothing more
    EXPECT_EQ(rec.log.size(), 3u);
    EXPECT_TRUE(e->IsComplete());
    EXPECT_FLOAT_EQ(e->AnimationTime(), 1.0f);
    // A finished entry that does not loop stays current until something replaces it.
    EXPECT_EQ(state.GetCurrent(0), e);
}

TEST_F(AnimationStateTest, LoopingEntryCompletesEveryLoopAndRepeatsItsEvents) {
    state.SetAnimation(0, "idle", true);
    state.Update(0.0f);  // the event at the very start fires on the first update
    EXPECT_EQ(rec.log, (std::vector<std::string>{"event:die@0.00:idle"}));
    rec.log.clear();
    // 1.1 s over loops of 0.5 s ends two of them and leaves 0.1 s in the third. Each restart fires
    // the event at 0 again, after the completion of the loop before.
    state.Update(1.1f);  // two loops end, the third begins
    EXPECT_EQ(rec.log, (std::vector<std::string>{"complete:idle", "event:die@0.00:idle", "complete:idle", "event:die@0.00:idle"}));
    EXPECT_NEAR(state.GetCurrent(0)->AnimationTime(), 0.1f, 1e-5);
}

TEST_F(AnimationStateTest, QueuedEntryFollowsTheEndOrAPositiveOrNegativeDelay) {
    struct Case {
        float delay;
        float startsAt;  // seconds after "attack" began
        bool attackCompletes;
    };
    // A delay of 0 means the end of attack, a positive one counts from its start, and a negative
    // one counts back from its end: 1.0 - 0.25 = 0.75. An entry cut off before its end does not
    // complete.
    for (const Case& c : {Case{0.0f, 1.0f, true}, Case{0.3f, 0.3f, false}, Case{-0.25f, 0.75f, false}}) {
        SCOPED_TRACE(c.delay);
        rec.log.clear();
        state.SetAnimation(0, "attack", false);
        TrackEntry* next = state.AddAnimation(0, "dead", false, c.delay);
        ASSERT_TRUE(next);
        // Stops 0.01 s short of the switch; the following 0.02 s crosses it and leaves 0.01 s for
        // the new entry.
        state.Update(c.startsAt - 0.01f);
        EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "attack");
        state.Update(0.02f);
        ASSERT_EQ(state.GetCurrent(0), next);
        EXPECT_NEAR(next->TrackTime(), 0.01f, 1e-4);  // the rest of the step goes to the new entry
        const bool completed = std::find(rec.log.begin(), rec.log.end(), "complete:attack") != rec.log.end();
        EXPECT_EQ(completed, c.attackCompletes);
    }
}

TEST_F(AnimationStateTest, QueueAfterALoopWaitsForTheLoopUnderWay) {
    state.SetAnimation(0, "idle", true);
    state.Update(0.6f);  // in the second loop
    TrackEntry* next = state.AddAnimation(0, "dead", false, 0.0f);
    // The second loop ends at 2 * 0.5 = 1.0 s, so a delay of 0 is turned into 1.0, counted from
    // the start of the looping entry. The steps below stop at 0.99 and then at 1.01.
    EXPECT_FLOAT_EQ(next->Delay(), 1.0f);
    state.Update(0.39f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "idle");
    state.Update(0.02f);
    EXPECT_EQ(state.GetCurrent(0), next);
}

TEST_F(AnimationStateTest, AddOnAnEmptyTrackWaitsForItsDelay) {
    TrackEntry* e = state.AddAnimation(0, "idle", false, 0.5f);
    state.Update(0.4f);
    EXPECT_FLOAT_EQ(e->TrackTime(), 0.0f);
    EXPECT_TRUE(rec.log.empty());
    state.Update(0.2f);
    EXPECT_NEAR(e->TrackTime(), 0.1f, 1e-5);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"event:die@0.00:idle"}));
}

TEST_F(AnimationStateTest, TimeScalesOfTheStateAndTheEntryMultiply) {
    state.SetTimeScale(2.0f);
    TrackEntry* e = state.SetAnimation(0, "attack", false);
    e->SetTimeScale(1.5f);
    // Both scales apply: 0.08 * 2 * 1.5 = 0.24, just before the event at 0.25. Another 0.01 s adds
    // 0.03 and passes it.
    state.Update(0.08f);  // 0.24 s of animation
    EXPECT_TRUE(rec.log.empty());
    state.Update(0.01f);  // 0.27
    EXPECT_EQ(rec.log.size(), 1u);
    EXPECT_NEAR(e->AnimationTime(), 0.27f, 1e-5);
    // A scale of 0 freezes playback however long the step is.
    state.SetTimeScale(0.0f);
    state.Update(10.0f);
    EXPECT_NEAR(e->AnimationTime(), 0.27f, 1e-5);
}

TEST_F(AnimationStateTest, ReplacedEntryNeverCompletesAndIsReleased) {
    TrackEntry* first = state.SetAnimation(0, "attack", false);
    // The reference does not keep the entry alive; it only tells whether the entry still exists.
    Ref<TrackEntry> held(first);
    bool called = false;
    first->AddComplete([&](TrackEntry&) { called = true; });
    state.AddAnimation(0, "dead", false, 0.0f);
    state.Update(0.5f);
    TrackEntry* second = state.SetAnimation(0, "idle", false);
    EXPECT_TRUE(held.IsDestroyed());
    // Long enough for idle to finish, so a queued dead that had survived would have taken the
    // track by now.
    state.Update(2.0f);
    EXPECT_FALSE(called);
    EXPECT_EQ(state.GetCurrent(0), second);  // the queued "dead" went with the replaced entry
}

TEST_F(AnimationStateTest, CallbacksMayChangeTheTrackWhileItPlays) {
    // Complete starts the next animation from inside the update; the first event of that new
    // entry fires in the same update, and an event handler that clears the track stops the rest.
    TrackEntry* e = state.SetAnimation(0, "dead", false);
    // Replaces the very entry whose callback is running, so the state must cope with its current
    // entry changing in the middle of an update.
    e->AddComplete([this](TrackEntry&) { state.SetAnimation(0, "attack", false); });
    state.Update(0.4f);
    ASSERT_EQ(state.GetCurrent(0)->AnimationName(), "attack");
    int hits = 0;
    state.GetCurrent(0)->AddEvent([&](TrackEntry&, const SkeletalEvent&) {
        ++hits;
        state.ClearTracks();
    });
    // A second hit would mean that events were still sent for an entry that had already been
    // cleared.
    state.Update(1.0f);  // both events are in range; the first ends the entry
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, CallbacksStopWithTheirOwnerAndCanDetachThemselves) {
    TrackEntry* e = state.SetAnimation(0, "idle", true);
    int owned = 0, once = 0;
    {
        // The owner goes out of scope before the first update, so its callback must not run even
        // once.
        Lifetime owner;
        e->AddComplete([&](TrackEntry&) { ++owned; }, owner.Life());
    }
    // Captured by reference: the callback needs the id that AddComplete returns only after the
    // lambda has been made.
    int id = 0;
    id = e->AddComplete([&](TrackEntry& self) {
        ++once;
        self.RemoveComplete(id);
    });
    // 1.6 s holds three full loops of 0.5 s, yet the callback that removes itself runs only for
    // the first.
    state.Update(1.6f);  // three loops
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(once, 1);
    rec.life.Release();
    rec.log.clear();
    // Another second would finish two more loops; the released recorder hears neither.
    state.Update(1.0f);
    EXPECT_TRUE(rec.log.empty());
}

TEST_F(AnimationStateTest, ByHandFireAnEventAndCompleteTheEntry) {
    state.SetAnimation(0, "attack", false);
    TrackEntry* next = state.AddAnimation(0, "idle", true, 0.0f);
    // An event fired by hand carries time 0, not the 0.25 from the data, and a name the skeleton
    // lacks returns false.
    EXPECT_TRUE(state.FireEvent(0, "attack"));
    EXPECT_FALSE(state.FireEvent(0, "missing"));
    // Completing by hand starts the queued entry at once, so the idle event at 0 fires without any
    // update.
    EXPECT_TRUE(state.CompleteCurrent(0));  // skips the real attack events
    EXPECT_EQ(rec.log, (std::vector<std::string>{"event:attack@0.00:attack", "complete:attack", "event:die@0.00:idle"}));
    EXPECT_EQ(state.GetCurrent(0), next);
    EXPECT_FALSE(state.CompleteCurrent(3));
}

// Equal start and end leave a range of no length, so the pose stands still however much time
// passes. Pinned to the last moment, the entry fires neither attack event, since both lie before
// the range, and it completes once over two updates.
TEST_F(AnimationStateTest, PinnedStartAndEndHoldOnePose) {
    TrackEntry* first = state.SetAnimation(0, "attack", false);
    first->SetAnimationStart(0.0f);
    first->SetAnimationEnd(0.0f);
    state.Update(3.0f);
    EXPECT_FLOAT_EQ(first->AnimationTime(), 0.0f);
    rec.log.clear();
    TrackEntry* last = state.SetAnimation(0, "attack", false);
    last->SetAnimationStart(last->Animation().duration);
    last->SetAnimationEnd(last->Animation().duration);
    state.Update(0.1f);
    state.Update(3.0f);
    EXPECT_FLOAT_EQ(last->AnimationTime(), 1.0f);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"complete:attack"}));
}

TEST_F(AnimationStateTest, UnknownAnimationOrTrackIsAnErrorNotACrash) {
    LogCapture logs;
    EXPECT_EQ(state.SetAnimation(0, "fly", true), nullptr);
    // Tracks count from 0, so kMaxTracks is the first index out of range; the message shows it as
    // 8.
    EXPECT_EQ(state.AddAnimation(AnimationState::kMaxTracks, "idle", true, 0), nullptr);
    EXPECT_EQ(logs.Count(LogLevel::Error, "skeleton 'goblin' has no animation 'fly'"), 1);
    EXPECT_EQ(logs.Count(LogLevel::Error, "skeleton 'goblin': no track 8"), 1);
}

// Each message carries the path to the faulty element. When the root itself is wrong that path is
// empty, which is why the first case has two colons in a row.
TEST(SkeletonDataTest, BadDataIsReportedWithItsPlace) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"([])", "skeleton 'x': : expected an object"},
        {R"({"parts": [{"name": "a"}, {"name": "a"}]})", "/parts/1/name: part 'a' is defined twice"},
        {R"({"animations": {"run": {"parts": {"leg": {}}}}})", "/animations/run/parts/leg: no part 'leg'"},
        {R"({"animations": {"run": {"events": [[0.1, "hit"]]}}})", "/animations/run/events/0/1: no event 'hit'"},
        {R"({"events": ["a"], "animations": {"run": {"events": [[0.5, "a"], [0.1, "a"]]}}})", "/animations/run/events/1/0: keys must be in time order"},
        {R"({"animations": {"run": {"duration": -1}}})", "/animations/run/duration: time must not be negative"},
        {R"({"parts": [{"name": "a"}], "skins": {"s": {"a": {"x": 3}}}})", "/skins/s/a/x: expected a string"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SkeletonData::FromJson("x", nlohmann::json::parse(c.json), &error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

namespace {

// The child objects carry the names of the skeleton's parts, which is how the component finds what
// to move and dress. The binding replaces real sprites with a map from object name to the last
// sprite set.
class SkeletalComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        // Registered before the skeleton data is set, because setting it already shows the
        // starting attachments. It captures the fixture, so TearDown has to remove it.
        AnimationBindings::RegisterText("sprite", [this](GameObject& o, const std::string& s) { shown[o.Name()] = s; });
        root = scene.CreateObject("Goblin");
        scene.CreateObject("body", root);
        scene.CreateObject("sword", root);
        anim = root->AddComponent<SkeletalAnimation>();
        anim->SetSkeletonData(Goblin());
    }
    void TearDown() override { AnimationBindings::Unregister("sprite"); }
    Scene scene;
    GameObject* root = nullptr;
    SkeletalAnimation* anim = nullptr;
    std::map<std::string, std::string> shown;
};

}  // namespace

TEST_F(SkeletalComponentTest, PartsShowSpritesThroughTheSkinAndMoveWithTheirKeys) {
    EXPECT_EQ(shown["body"], "goblin_body");  // default skin
    EXPECT_EQ(shown["sword"], "sword");       // in no skin: the attachment name itself
    EXPECT_TRUE(anim->SetSkin("skin_gold"));
    EXPECT_EQ(shown["sword"], "sword_gold");
    {
        LogCapture logs;
        EXPECT_FALSE(anim->SetSkin("skin_none"));
        EXPECT_EQ(logs.Count(LogLevel::Error, "skeleton 'goblin' has no skin 'skin_none'"), 1);
    }
    // The failed call left the earlier skin in place.
    EXPECT_EQ(anim->Skin(), "skin_gold");

    anim->SetAnimation(0, "attack", false);
    // Half way through attack the body switches to body_hit, which skin_gold does not list, so the
    // default skin supplies goblin_hit. The moves are blended too: x is half of 2 and the rotation
    // half of 90.
    anim->Step(0.5f);
    EXPECT_EQ(shown["body"], "goblin_hit");
    Transform* body = root->Find("body")->GetTransform();
    EXPECT_NEAR(body->LocalPosition().x, 1.0f, 1e-5);
    EXPECT_NEAR(body->LocalRotationZ(), 45.0f, 1e-4);
    // The new pose is applied by SetAnimation itself, with no step in between.
    anim->SetAnimation(0, "dead", false);  // no move keys: back to its own placement; sword hidden
    EXPECT_NEAR(body->LocalPosition().x, 0.0f, 1e-5);
    EXPECT_EQ(shown["sword"], "");
    EXPECT_EQ(anim->PartSprite("sword"), "");
}

TEST_F(SkeletalComponentTest, PlaysInTheAnimationPhaseOnScaledTimeWhileEnabled) {
    TrackEntry* e = anim->SetAnimation(0, "attack", false);
    int hits = 0;
    anim->State().AddEventListener([&](TrackEntry&, const SkeletalEvent& ev) {
        // Compares with the event found in the skeleton's data, not with its name.
        if (ev.data == anim->FindEvent("attack")) ++hits;
    }, anim->Life());
    scene.Tick(0.3);
    EXPECT_EQ(hits, 1);
    // Time scale is global; SetUp resets the clock, so it does not leak into the next test of this
    // fixture.
    Time::SetTimeScale(0.5f);
    scene.Tick(0.6);  // 0.3 s of game time: 0.6 in all
    EXPECT_NEAR(e->TrackTime(), 0.6f, 1e-5);
    anim->SetEnabled(false);
    scene.Tick(1.0);
    EXPECT_NEAR(e->TrackTime(), 0.6f, 1e-5);
    anim->SetEnabled(true);
    // Still at half speed, this adds 0.2 s and brings the entry to 0.8, past the event at 0.75.
    // The second spent disabled counted for nothing.
    scene.Tick(0.4);
    EXPECT_EQ(hits, 2);
}

TEST_F(SkeletalComponentTest, CallbacksOfADestroyedOwnerDoNotRun) {
    GameObject* other = scene.CreateObject("Listener");
    // Has no skeleton of its own; it serves only as a component whose lifetime ends with its
    // object.
    auto* owner = other->AddComponent<SkeletalAnimation>();
    int calls = 0;
    anim->SetAnimation(0, "idle", true)->AddComplete([&](TrackEntry&) { ++calls; }, owner->Life());
    scene.Destroy(other);
    scene.Tick(0.0);  // the destroy happens at the end of this frame
    // Four loops of idle would end in this time, so a callback that was still attached would be
    // counted.
    scene.Tick(2.0);
    EXPECT_EQ(calls, 0);
}

TEST_F(SkeletalComponentTest, CloneKeepsDataAndSkinButStartsWithEmptyTracks) {
    anim->SetSkin("skin_normal");
    anim->SetAnimation(0, "idle", true);
    GameObject* copy = scene.Instantiate(*root);
    auto* c = copy->GetComponent<SkeletalAnimation>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Skin(), "skin_normal");
    EXPECT_EQ(c->State().GetCurrent(0), nullptr);
    // The attack clip has no attachment keys for the sword, so it shows the starting attachment,
    // which the copied skin maps to sword_0.
    ASSERT_TRUE(c->SetAnimation(0, "attack", false));
    EXPECT_EQ(c->PartSprite("sword"), "sword_0");
}
