/*
 * Plays animations through the piece, boss and Animator wrappers and reads the result from the
 * engine's own player: the clip on track 0, whether it loops, which part sprite shows and which
 * callbacks ran. A wrapper looks for its player on the object it is given or below it, and ignores
 * play calls when there is none. Pending callbacks belong to the wrapper, so they end with a reset
 * or its destruction, while the player itself keeps its current clip. The waits passed to Run
 * follow the clip lengths and event times of the shared fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/system/Log.h"
#include "units/anim/AnimComp_Animator.h"
#include "units/anim/AnimComp_BossSnowMan.h"
#include "units/anim/AnimComp_Buddha.h"
#include "units/anim/AnimComp_EliteSnow.h"
#include "units/anim/AnimComp_Goblin.h"
#include "units/anim/AnimComp_Skeletal.h"
#include "units/anim/AnimComp_Tentacle.h"
#include "units/anim/IdleAnimRandom.h"
#include "AnimFixture.h"

using namespace GameLogic;
using anim_test::AnimSceneTest;

namespace {

class SkeletalWrapperTest : public AnimSceneTest {
protected:
    engine::SkeletalAnimation* Skeletal(engine::GameObject* obj) { return obj->GetComponent<engine::SkeletalAnimation>(); }
    // Gives null when nothing has been played on track 0, so a test that is not sure of an entry
    // has to check it before use.
    engine::TrackEntry* Entry(engine::GameObject* obj) { return Skeletal(obj)->State().GetCurrent(0); }
};

}  // namespace

TEST_F(SkeletalWrapperTest, AnAttackHitsOnceAtItsFirstEventAndCompletesAtItsEnd) {
    // The goblin's and the vine segment's attacks carry two "attack" events: one hit each.
    struct Case {
        const char* kind;
        std::function<std::unique_ptr<AnimComp_Skeletal>(engine::GameObject*)> make;
        // Takes the base type so one loop can serve both kinds; the tentacle's row casts down
        // because its attack also needs an animation name.
        std::function<void(AnimComp_Skeletal&, AnimCallback, AnimCallback)> attack;
        float firstEvent;
    };
    const Case cases[] = {
        {"goblin", [](engine::GameObject* o) { return std::make_unique<AnimComp_Goblin>(o); },
         [](AnimComp_Skeletal& a, AnimCallback hit, AnimCallback done) { a.PlayAttack(hit, done); }, 0.25f},
        {"tentacle", [](engine::GameObject* o) { return std::make_unique<AnimComp_Tentacle>(o); },
         [](AnimComp_Skeletal& a, AnimCallback hit, AnimCallback done) { static_cast<AnimComp_Tentacle&>(a).PlayAttack("whip", hit, done); },
         0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        engine::GameObject* obj = MakePiece();
        auto anim = c.make(obj);
        for (int round = 0; round < 2; ++round) {  // a second attack hits again, once
            int hits = 0, done = 0;
            c.attack(*anim, [&] { ++hits; }, [&] { ++done; });
            // For the goblin this stops at 0.20 s, before the event at 0.25 s; the next step
            // reaches 0.30 s, just past it. The long step after that covers the second event and
            // the end of the clip.
            Run(c.firstEvent - 0.05f);
            EXPECT_EQ(hits, 0);
            Run(0.1f);
            EXPECT_EQ(hits, 1);
            Run(1.0f);
            EXPECT_EQ(hits, 1);
            EXPECT_EQ(done, 1);
        }
    }
}

TEST_F(SkeletalWrapperTest, NamedPosesPlayTheirAnimationsOnTrackZero) {
    engine::GameObject* obj = MakePiece();
    AnimComp_Skeletal anim(obj);
    struct Case {
        std::function<void()> play;
        const char* name;
        bool loop;
    };
    int beAttacked = 0, died = 0;
    // The order of the last two rows matters: no time passes between them, so "dead" cuts
    // "injured" off before it can complete.
    const Case cases[] = {
        {[&] { anim.PlayIdle(); }, "idle", true},
        {[&] { anim.PlayScare(); }, "chosen", true},
        {[&] { anim.PlayFall(); }, "fall", true},
        {[&] { anim.PlayAngry(); }, "angry", true},
        {[&] { anim.PlayBeAttack([&] { ++beAttacked; }); }, "injured", false},
        {[&] { anim.PlayDie([&] { ++died; }); }, "dead", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.play();
        // Stops the test here, as the checks below read through the entry.
        ASSERT_TRUE(Entry(obj));
        EXPECT_EQ(Entry(obj)->AnimationName(), c.name);
        EXPECT_EQ(Entry(obj)->TrackIndex(), 0);
        EXPECT_EQ(Entry(obj)->Loop(), c.loop);
    }
    Run(1.0f);
    EXPECT_EQ(beAttacked, 0);  // replaced by "dead" before its end: never completes
    EXPECT_EQ(died, 1);
}

TEST_F(SkeletalWrapperTest, FirstAndLastFramePinThePose) {
    engine::GameObject* obj = MakePiece();
    AnimComp_Skeletal anim(obj);
    // The pose is applied inside the call, without waiting for a frame, so a piece does not show
    // an older pose first.
    anim.PlayLastFrame("dead");
    EXPECT_EQ(Skeletal(obj)->PartSprite("body"), "dead_end");  // at once
    Run(2.0f);
    EXPECT_EQ(Skeletal(obj)->PartSprite("body"), "dead_end");
    // The entry is held at 0.8 s, the end of "dead", although 2 s have passed.
    EXPECT_FLOAT_EQ(Entry(obj)->AnimationTime(), 0.8f);

    anim.PlayFirstFrame("dead");
    Run(2.0f);
    EXPECT_EQ(Skeletal(obj)->PartSprite("body"), "dead_start");
    EXPECT_FLOAT_EQ(Entry(obj)->AnimationTime(), 0.0f);

    // The last pose of an attack deals no hit: its events are not played through.
    int hits = 0;
    // Sets up a hit callback that is still pending when the last frame is pinned. Jumping to the
    // end passes over the attack events, and the callback must not be called for them.
    anim.PlayAttack([&] { ++hits; }, nullptr);
    anim.PlayLastFrame("attack");
    Run(1.0f);
    EXPECT_EQ(Skeletal(obj)->PartSprite("body"), "attack_end");
    EXPECT_EQ(hits, 0);
}

TEST_F(SkeletalWrapperTest, NothingRunsAfterResetOrDestruction) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "reset");
        engine::GameObject* obj = MakePiece();
        auto anim = std::make_unique<AnimComp_Goblin>(obj);
        int calls = 0;
        anim->PlayAttack([&] { ++calls; }, [&] { ++calls; });
        // 0.1 s is before the goblin's first event at 0.25 s, so both callbacks are still pending
        // when the wrapper is reset or destroyed.
        Run(0.1f);
        if (destroy) anim.reset();
        else anim->Reset();
        Run(2.0f);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(Skeletal(obj)->State().GetCurrent(0));  // the object's own player is left as it was
    }
}

TEST_F(SkeletalWrapperTest, ACallbackMayReleaseItsWrapper) {
    engine::GameObject* obj = MakePiece();
    auto anim = std::make_unique<AnimComp_Goblin>(obj);
    int done = 0;
    // The wrapper is destroyed while it is still delivering the hit, so its code must not use its
    // own members after the callback returns. The completion is dropped along with it.
    anim->PlayAttack([&] { anim.reset(); }, [&] { ++done; });  // the hit kills and releases the piece
    Run(1.5f);
    EXPECT_FALSE(anim);
    EXPECT_EQ(done, 0);
}

TEST_F(SkeletalWrapperTest, WithoutABackEndEveryPlayIsIgnored) {
    engine::GameObject* bare = scene.CreateObject("Bare");
    AnimComp_Goblin goblin(bare);
    AnimComp_Animator block(bare);
    int calls = 0;
    // Neither callback runs, not even the completion, so code that waits for one has to know that
    // a player exists.
    goblin.PlayAttack([&] { ++calls; }, [&] { ++calls; });
    goblin.PlayIdle();
    goblin.PlayLastFrame("dead");
    EXPECT_EQ(goblin.PlayOnce("dead"), nullptr);
    block.Play("open", false);
    block.PlayBeAttack([&] { ++calls; });
    Run(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(goblin.GetSkeletalAnimation(), nullptr);
    EXPECT_EQ(block.GetAnimator(), nullptr);
}

TEST_F(SkeletalWrapperTest, TheBackEndIsFoundBelowTheObject) {
    engine::GameObject* root = scene.CreateObject("Goblin");
    // The player sits on a child, as when the piece's root is a plain holder; the wrapper is given
    // the root and has to find it.
    engine::GameObject* body = MakePiece(anim_test::PieceClips(), root, "Spine");
    AnimComp_Goblin anim(root);
    EXPECT_EQ(anim.GetSkeletalAnimation(), Skeletal(body));
    anim.PlayScare();
    EXPECT_EQ(Current(body), "chosen");
}

TEST_F(SkeletalWrapperTest, AnimatorWrapperPlaysStatesAndNeverCompletesPlayOnce) {
    std::string error;
    // There is no "attack" state, while "injured" exists without a clip. The two cases behave
    // differently below: a missing state calls both callbacks at once, and a state that can be
    // played never reports its end.
    auto controller = engine::AnimatorController::FromJson("door", nlohmann::json::parse(R"({
        "defaultState": "close",
        "clips": { "open": { "length": 0.3 } },
        "states": [ {"name": "close"}, {"name": "open", "clip": "open"}, {"name": "injured"} ] })"), &error);
    ASSERT_TRUE(controller) << error;
    engine::GameObject* door = scene.CreateObject("Door");
    engine::GameObject* view = scene.CreateObject("View", door);
    auto* animator = view->AddComponent<engine::Animator>();
    animator->SetController(controller);
    AnimComp_Animator anim(door);
    ASSERT_EQ(anim.GetAnimator(), animator);
    anim.Play("open", false);
    EXPECT_EQ(animator->CurrentStateName(), "open");
    int hits = 0, done = 0;
    anim.PlayAttack([&] { ++hits; }, [&] { ++done; });  // no "attack" state: both called at once
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(done, 1);
    int beAttacked = 0;
    // The state exists, so it is entered, but this wrapper does not follow its progress; the
    // callback has still not run after 2 s.
    anim.PlayBeAttack([&] { ++beAttacked; });
    Run(2.0f);
    EXPECT_EQ(beAttacked, 0);
}

TEST_F(SkeletalWrapperTest, RandomIdleHandsIdleToTheCyclerAndStopsItForAnythingElse) {
    engine::GameObject* obj = MakePiece();
    auto* idle = obj->AddComponent<IdleAnimRandom>();
    // Filled in before the wrapper is made and before idle is first asked for, so the cycler has
    // clips to choose from.
    idle->_idleInfos = {{"idle_a", 1, 3}, {"idle_b", 1, 3}};
    AnimComp_Goblin anim(obj);
    ASSERT_EQ(anim.GetIdleRandom(), idle);

    anim.PlayIdle();
    EXPECT_TRUE(idle->IsAutoPlaying());
    // Either clip is right, because the first choice is random too.
    EXPECT_TRUE(Current(obj) == "idle_a" || Current(obj) == "idle_b") << Current(obj);
    Run(2.0f);
    EXPECT_TRUE(idle->IsAutoPlaying());

    anim.PlayScare();
    EXPECT_FALSE(idle->IsAutoPlaying());
    EXPECT_EQ(Current(obj), "chosen");
    anim.PlayIdle();
    EXPECT_TRUE(idle->IsAutoPlaying());
    // Null callbacks are allowed: the attack plays and nothing is reported.
    anim.PlayAttack(nullptr, nullptr);  // PlayOnce stops it too
    EXPECT_FALSE(idle->IsAutoPlaying());

    anim.PlayIdle();
    anim.Reset();  // a released goblin's cycle ends with its wrapper
    EXPECT_FALSE(idle->IsAutoPlaying());
    // The cycler would otherwise go on changing clips on the object by itself. The same clip after
    // 2 s shows that the cycle really ended and not just its flag.
    const std::string last = Current(obj);
    Run(2.0f);
    EXPECT_EQ(Current(obj), last);

    // Without a cycler on the object, PlayIdle falls back to looping "idle".
    engine::GameObject* plain = MakePiece(anim_test::PieceClips(), nullptr, "Plain");
    AnimComp_Goblin noCycler(plain);
    noCycler.PlayIdle();
    EXPECT_EQ(Current(plain), "idle");
    EXPECT_TRUE(Entry(plain)->Loop());
}

TEST_F(SkeletalWrapperTest, BossAndEliteSequences) {
    engine::GameObject* obj = MakePiece();
    {
        // Each wrapper has its own block, so it is gone before the next one drives the same object
        // and its callbacks cannot mix with the next one's.
        AnimComp_BossSnowMan snowman(obj);
        snowman.PlayIdle();
        // The call leaves the current clip alone, so the idle loop goes on.
        snowman.PlayScare();  // no scare pose
        EXPECT_EQ(Current(obj), "idle");
        EXPECT_EQ(snowman.GetSkeletalObj(), obj);
        snowman.PlayAngry();
        EXPECT_EQ(Current(obj), "angry1");
        // Outlasts the one-shot "angry1", after which the wrapper starts "angry2" as a loop
        // without a further call.
        Run(0.45f);
        EXPECT_EQ(Current(obj), "angry2");
        EXPECT_TRUE(Entry(obj)->Loop());
    }
    {
        AnimComp_Buddha buddha(obj);
        buddha.PlayIdle();
        buddha.PlayScare();
        EXPECT_EQ(Current(obj), "idle");
        EXPECT_EQ(buddha.GetSkeletalObj(), obj);
        int died = 0;
        buddha.PlayDie([&] { ++died; });
        EXPECT_EQ(Current(obj), "dead");
        Run(1.0f);
        EXPECT_EQ(died, 1);
    }
    {
        AnimComp_EliteSnow elite(obj);
        int started = 0, done = 0;
        // The attack runs in three parts: "attack_1_L" plays once, then "attack_2_L" loops and the
        // callback reports that start. The loop goes on until PlayAttackComplete plays "attack_3",
        // which has its own callback.
        elite.PlayAttack(EDirection::Left, [&] { ++started; });
        EXPECT_EQ(Current(obj), "attack_1_L");
        Run(0.45f);
        EXPECT_EQ(started, 1);
        EXPECT_EQ(Current(obj), "attack_2_L");
        EXPECT_TRUE(Entry(obj)->Loop());
        // The loop has come round by now, and the start must still have been reported just once.
        Run(1.0f);
        EXPECT_EQ(started, 1);
        elite.PlayAttackComplete([&] { ++done; });
        EXPECT_EQ(Current(obj), "attack_3");
        Run(0.4f);
        EXPECT_EQ(done, 1);
        elite.PlayAttack(EDirection::None, nullptr);
        EXPECT_EQ(Current(obj), "attack_1_N");
    }
    const std::pair<EDirection, const char*> letters[] = {
        {EDirection::None, "N"}, {EDirection::Left, "L"}, {EDirection::Right, "R"}, {EDirection::Up, "U"}, {EDirection::Down, "D"}};
    for (const auto& [d, letter] : letters) EXPECT_STREQ(AnimComp_EliteSnow::DirectionLetter(d), letter);
    {
        AnimComp_Tentacle tentacle(obj);
        tentacle.PlayAngry("angry2");
        EXPECT_EQ(Current(obj), "angry2");
        EXPECT_TRUE(Entry(obj)->Loop());
    }
}
