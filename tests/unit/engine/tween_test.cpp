/*
 * Drives the tween engine with hand-picked time steps and checks values, callbacks and lifetimes
 * after each one. The first tests use a private manager and call Update themselves; the transform
 * tests go through the shared main manager, which moves when the scene ticks. A tween reads its
 * start value through a getter when it begins, writes through a setter, and is tied to a lifetime
 * token that stops it when released. The main manager survives from test to test, so tests that
 * use it clear it before and after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/system/Log.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

// Kept by hand: an ease missing from this list is skipped by both loops that use it.
const Ease kAllEases[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InBack,    Ease::OutBack,
    Ease::InOutBack,  Ease::InElastic,  Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

// A tween target: a lifetime token and a value with a counting setter.
struct Box {
    Lifetime life;
    float value = 0.0f;
    // Tells a value that was left alone from one that was written again with the same number.
    int sets = 0;
    // Both lambdas hold this, so a Box must not be moved while its tween runs. No ease is set;
    // tests that check a value partway choose Linear themselves.
    TweenHandle Tween(TweenManager& m, float end, float duration) {
        return m.To<float>(life.Life(), [this] { return value; }, [this](float v) { value = v; ++sets; }, end, duration);
    }
};

}  // namespace

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e : kAllEases) {
        EXPECT_FLOAT_EQ(ApplyEase(e, 0.0f), 0.0f) << EaseName(e);
        EXPECT_FLOAT_EQ(ApplyEase(e, 1.0f), 1.0f) << EaseName(e);
        // Input outside 0 to 1 is clamped, so even the eases that overshoot rest at exactly 0 or 1
        // there.
        EXPECT_FLOAT_EQ(ApplyEase(e, -0.5f), 0.0f) << EaseName(e);
        EXPECT_FLOAT_EQ(ApplyEase(e, 2.0f), 1.0f) << EaseName(e);
        EXPECT_TRUE(std::isfinite(ApplyEase(e, 0.37f))) << EaseName(e);
    }
    // The eases the game names, at their midpoints.
    EXPECT_FLOAT_EQ(ApplyEase(Ease::Linear, 0.5f), 0.5f);
    // One minus the cosine of 45 degrees, about 0.293.
    EXPECT_NEAR(ApplyEase(Ease::InSine, 0.5f), 1.0f - std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(ApplyEase(Ease::OutSine, 0.5f), std::sqrt(0.5f), 1e-6f);
    // A quarter circle: the square root of 1 - (0.5 - 1)^2.
    EXPECT_NEAR(ApplyEase(Ease::OutCirc, 0.5f), std::sqrt(0.75f), 1e-6f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.8f), 1.0f);  // overshoots
}

TEST(Ease, TweenWithEveryEaseLandsExactlyOnItsEnds) {
    for (Ease e : kAllEases) {
        // A fresh manager for each ease, so the active count speaks for this tween alone.
        TweenManager m;
        Box box;
        box.value = 2.0f;
        box.Tween(m, 10.0f, 1.0f).SetEase(e);
        // A tick of no length starts the tween and applies its first point, which must be the
        // start value 2.
        m.Update(0.0f);
        EXPECT_FLOAT_EQ(box.value, 2.0f) << EaseName(e);
        m.Update(0.5f);
        m.Update(0.5f);
        EXPECT_FLOAT_EQ(box.value, 10.0f) << EaseName(e);
        EXPECT_EQ(m.ActiveCount(), 0);
    }
}

TEST(Tween, CompletesExactlyOnceAtTheEnd) {
    TweenManager m;
    Box box;
    int completed = 0;
    TweenHandle h = box.Tween(m, 4.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // A quarter of the way from 0 to 4 gives 1. The next tick reaches 0.75, and the third reaches
    // 1.25, which must be cut to the end value.
    m.Update(0.25f);
    EXPECT_FLOAT_EQ(box.value, 1.0f);
    m.Update(0.5f);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(h.IsActive());
    m.Update(0.5f);  // past the end
    EXPECT_FLOAT_EQ(box.value, 4.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());
    int sets = box.sets;
    m.Update(1.0f);
    // Completing a tween that has already ended must neither run the callback again nor touch the
    // value.
    h.Kill(true);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(box.sets, sets);
}

TEST(Tween, ZeroDurationCompletesOnTheNextTickNotInline) {
    TweenManager m;
    Box box;
    int completed = 0;
    box.Tween(m, 3.0f, 0.0f).OnComplete([&] { ++completed; });
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(box.value, 0.0f);
    // Even a tick of no length is enough to finish it, but creating it must not be.
    m.Update(0.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(box.value, 3.0f);
}

TEST(Tween, KillWithAndWithoutCompleting) {
    TweenManager m;
    Box a, b;
    int completedA = 0, completedB = 0;
    TweenHandle ha = a.Tween(m, 8.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completedA; });
    TweenHandle hb = b.Tween(m, 8.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completedB; });
    m.Update(0.25f);
    ha.Kill();
    EXPECT_FALSE(ha.IsActive());
    hb.Kill(true);
    // Both stood at 8 * 0.25 = 2 when they were killed. This further tick shows that the first
    // does not move on and the second does not complete twice.
    m.Update(0.5f);
    EXPECT_FLOAT_EQ(a.value, 2.0f);  // stays where it was
    EXPECT_EQ(completedA, 0);
    EXPECT_FLOAT_EQ(b.value, 8.0f);
    EXPECT_EQ(completedB, 1);
}

TEST(Tween, KillByTargetStopsOnlyThatTargetsTweens) {
    TweenManager m;
    Box a, b;
    int completed = 0;
    a.Tween(m, 1.0f, 1.0f).OnComplete([&] { ++completed; });
    // A second tween with its own getter and setter but the same token. Killing goes by token, so
    // it counts towards the 2.
    m.To<float>(a.life.Life(), [] { return 0.0f; }, [](float) {}, 1.0f, 2.0f).OnComplete([&] { ++completed; });
    b.Tween(m, 1.0f, 1.0f);
    EXPECT_EQ(m.Kill(a.life.Life()), 2);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(m.ActiveCount(), 1);
    EXPECT_EQ(m.ActiveCount(b.life.Life()), 1);

    a.Tween(m, 5.0f, 1.0f).OnComplete([&] { ++completed; });
    // This tween has never been ticked, yet completing it still writes the end value and runs the
    // callback.
    EXPECT_EQ(m.Kill(a.life.Life(), true), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(a.value, 5.0f);
}

TEST(Tween, LoopsRunThePerLoopCallbackEveryLoop) {
    TweenManager m;
    Box box;
    std::vector<float> atStep;
    int completed = 0;
    box.Tween(m, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(3)
        .OnStepComplete([&] { atStep.push_back(box.value); })
        .OnComplete([&] {
            ++completed;
            EXPECT_EQ(atStep.size(), 3u);  // the last loop's callback comes first
        });
    m.Update(0.25f);
    EXPECT_FLOAT_EQ(box.value, 0.5f);
    m.Update(1.0f);  // two loop ends within one tick
    // The tick reaches 1.25 s and so passes the loop ends at 0.5 and 1.0. The value is set to 1
    // before each callback, not just once to where the tick finally lands.
    EXPECT_EQ(atStep, (std::vector<float>{1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(box.value, 0.5f);  // a quarter into the third loop, restarted from 0
    m.Update(0.5f);
    EXPECT_EQ(atStep.size(), 3u);
    EXPECT_EQ(completed, 1);
}

TEST(Tween, YoyoAndIncrementalLoops) {
    TweenManager m;
    Box yoyo, inc;
    yoyo.Tween(m, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    inc.Tween(m, 90.0f, 0.25f).SetEase(Ease::Linear).SetLoops(8, LoopType::Incremental);
    // The yoyo is a quarter into its way back, so 10 * 0.75 = 7.5. The other has finished 1.25 /
    // 0.25 = 5 loops, each adding 90, which makes 450.
    m.Update(1.25f);
    EXPECT_FLOAT_EQ(yoyo.value, 7.5f);  // coming back
    EXPECT_FLOAT_EQ(inc.value, 450.0f);
    // At 2 s both are done: the yoyo is back where it began, and eight loops of 90 make 720.
    m.Update(0.75f);
    EXPECT_FLOAT_EQ(yoyo.value, 0.0f);
    EXPECT_FLOAT_EQ(inc.value, 720.0f);

    // Completing jumps to the end of the last loop.
    Box killed;
    killed.Tween(m, 1.0f, 1.0f).SetLoops(5, LoopType::Incremental);
    m.Update(1.5f);
    // Killed in its second loop, it still lands on 5, the sum of all five loops of 1.
    m.Kill(killed.life.Life(), true);
    EXPECT_FLOAT_EQ(killed.value, 5.0f);
}

TEST(Tween, EndlessLoopsRunUntilKilled) {
    TweenManager m;
    Box box;
    int steps = 0, completed = 0;
    TweenHandle h = box.Tween(m, 1.0f, 0.1f).SetLoops(-1).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completed; });
    for (int i = 0; i < 100; ++i) m.Update(0.05f);
    // A hundred ticks of 0.05 s make about 5 s, or 50 loops. Rounding in the float sum may hold
    // back the last one, hence 49.
    EXPECT_GE(steps, 49);
    EXPECT_TRUE(h.IsActive());
    h.Kill();
    EXPECT_EQ(completed, 0);
}

TEST(Tween, DelayWaitsAndReadsTheStartValueWhenItStarts) {
    TweenManager m;
    Box box;
    box.Tween(m, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    m.Update(0.25f);
    // The setter is not called at all during the delay, so other code may move the value freely.
    EXPECT_EQ(box.sets, 0);
    box.value = 6.0f;  // moved by someone else during the delay
    m.Update(0.5f);    // 0.25 s into the tween
    // From 6 to 10, a quarter of the way is 7. A start value read at creation would have been 0
    // and given 2.5.
    EXPECT_FLOAT_EQ(box.value, 7.0f);
}

TEST(Tween, RelativeEndIsAnOffset) {
    TweenManager m;
    Box box;
    box.value = 3.0f;
    box.Tween(m, 2.0f, 1.0f).SetRelative();
    m.Update(1.0f);
    EXPECT_FLOAT_EQ(box.value, 5.0f);
}

TEST(Tween, CurveAsEaseCanLeaveAndReturn) {
    TweenManager m;
    Box box;
    box.value = 1.0f;
    // The curve rises to 1 at the middle and falls back to 0, so the tween ends at its start value
    // and not at its end value.
    AnimationCurve bounce({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    box.Tween(m, 3.0f, 2.0f).SetEase(bounce);  // local y to y + 2 and back
    m.Update(1.0f);
    EXPECT_FLOAT_EQ(box.value, 3.0f);
    m.Update(1.0f);
    EXPECT_FLOAT_EQ(box.value, 1.0f);

    // A curve whose last key is not at 1 is stretched over the tween.
    Box stretched;
    // The keys run from 0 to 4. Read without stretching, the halfway point would give 0.125
    // instead of 0.5.
    stretched.Tween(m, 1.0f, 1.0f).SetEase(AnimationCurve::Linear(0, 0, 4, 1));
    m.Update(0.5f);
    EXPECT_NEAR(stretched.value, 0.5f, 1e-5f);
}

TEST(Tween, StopsSilentlyWhenTheTargetGoesAway) {
    TweenManager m;
    int completed = 0, steps = 0;
    // Only the token is released below. The Box itself stays alive, so its counter can still be
    // read.
    auto released = std::make_unique<Box>();
    released->Tween(m, 1.0f, 1.0f).SetLoops(2).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completed; });
    m.Update(0.5f);
    int sets = released->sets;
    released->life.Release();
    // Long enough to finish both loops, had the tween still been running.
    m.Update(2.0f);
    EXPECT_EQ(released->sets, sets);
    EXPECT_EQ(m.ActiveCount(), 0);

    // A link (a second owner) stops it the same way, and kill-with-complete runs nothing.
    Box target;
    Lifetime owner;
    TweenHandle h = target.Tween(m, 1.0f, 1.0f).SetLink(owner.Life()).OnComplete([&] { ++completed; });
    m.Update(0.5f);
    owner.Release();
    // The link's owner is gone by now, so even a kill that asks for completion must leave the
    // value and the callback alone.
    h.Kill(true);
    m.Update(1.0f);
    EXPECT_NE(target.value, 1.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(steps, 0);
}

TEST(Tween, CompletionMayStartAndKillTweensOnTheSameTarget) {
    TweenManager m;
    Box box;
    int second = 0;
    // This runs inside Update, so the manager's tweens change while it is working through them.
    // The finishing tween is killed by its own callback, and only the new one may remain.
    box.Tween(m, 1.0f, 0.5f).OnComplete([&] {
        // Clearing the target's tweens here must not touch the new one.
        m.Kill(box.life.Life());
        box.Tween(m, 2.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++second; });
    });
    m.Update(0.5f);
    // Still exactly 1: the new tween got no share of the tick that created it.
    EXPECT_FLOAT_EQ(box.value, 1.0f);
    EXPECT_EQ(m.ActiveCount(box.life.Life()), 1);
    m.Update(0.25f);  // the new tween moves from the next tick on
    EXPECT_FLOAT_EQ(box.value, 1.5f);
    m.Update(0.25f);
    EXPECT_EQ(second, 1);
}

TEST(Tween, StaleHandlesNeverReachANewerTween) {
    TweenManager m;
    Box a, b;
    TweenHandle old = a.Tween(m, 1.0f, 0.1f);
    m.Update(0.2f);  // finished and swept; its slot is free
    TweenHandle fresh = b.Tween(m, 1.0f, 1.0f);
    // None of these three calls may reach the new tween. A kill would end it, a delay of 5 would
    // keep it from finishing in the next tick, and the callback would fail the test.
    old.Kill(true);
    old.SetDelay(5);
    old.OnComplete([] { FAIL(); });
    EXPECT_TRUE(fresh.IsActive());
    m.Update(1.0f);
    EXPECT_FLOAT_EQ(b.value, 1.0f);

    TweenHandle orphan;
    {
        // Destroyed at the end of the block while the handle lives on, so the handle has to notice
        // that its manager no longer exists.
        TweenManager gone;
        orphan = a.Tween(gone, 2.0f, 1.0f);
    }
    EXPECT_FALSE(orphan.IsActive());
    orphan.Kill(true);  // its manager is gone: nothing happens
}

TEST(Tween, ThrowingCallbackIsLoggedAndTheTweenStillEnds) {
    TweenManager m;
    Box box;
    LogCapture log;
    box.Tween(m, 1.0f, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    // The exception must not come out of Update. Its text is logged once, and the tween is still
    // removed.
    m.Update(1.0f);
    EXPECT_EQ(log.Count(LogLevel::Error, "tween callback failed: boom"), 1);
    EXPECT_EQ(m.ActiveCount(), 0);
}

TEST(Tween, FadeChangesOnlyAlpha) {
    Lifetime life;
    Color c(0.2f, 0.4f, 0.6f, 1.0f);
    // The helper takes no manager and uses the main one, so tweens left there by other tests are
    // cleared first.
    TweenManager& m = TweenManager::Main();
    m.KillAll();
    Tween::Fade(life.Life(), [&] { return c; }, [&](Color v) { c = v; }, 0.0f, 1.0f).SetEase(Ease::Linear);
    m.Update(0.5f);
    c.r = 1.0f;  // tinted by someone else meanwhile
    // Three quarters through, alpha is 0.25. The red set from outside survives because the current
    // colour is read again and only its alpha replaced.
    m.Update(0.25f);
    EXPECT_FLOAT_EQ(c.a, 0.25f);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    // The main manager outlives this test, while the lambdas refer to its local colour.
    m.KillAll();
}

// Transform helpers on the main manager, ticked by the scene.
class TransformTween : public ::testing::Test {
protected:
    // Leftover tweens go before the new scene is attached, so the first tick moves only what the
    // test itself starts.
    void SetUp() override {
        Time::Reset();
        TweenManager::Main().KillAll();
        TweenManager::Main().Attach(scene);
        object = scene.CreateObject("piece");
        t = object->GetTransform();
    }
    // The scene is a member and is still alive here, so the tweens are dropped before their
    // targets. The random source goes too, since one test replaces it.
    void TearDown() override {
        TweenManager::Main().KillAll();
        TweenManager::Main().SetRandom(nullptr);
        Time::Reset();
    }
    Scene scene;
    // The scene owns the object. This pointer and the transform below are good only until the
    // object is destroyed.
    GameObject* object = nullptr;
    Transform* t = nullptr;
};

TEST_F(TransformTween, MovesScalesAndSingleAxesOnGameTime) {
    t->SetLocalPosition({1, 2, 3});
    Tween::LocalMove(*t, {5, 6, 3}, 1.0f).SetEase(Ease::Linear);
    Tween::Scale(*t, 2.0f, 1.0f).SetEase(Ease::Linear);
    scene.Tick(0.5);
    EXPECT_EQ(t->LocalPosition(), Vector3(3, 4, 3));
    EXPECT_EQ(t->LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
    // With a time scale of 0 the next tick passes no game time, so the half second that remains is
    // still there afterwards.
    Time::SetTimeScale(0.0f);
    scene.Tick(0.5);
    EXPECT_EQ(t->LocalPosition(), Vector3(3, 4, 3));  // game time stands still
    Time::SetTimeScale(1.0f);
    scene.Tick(0.5);
    EXPECT_EQ(t->LocalPosition(), Vector3(5, 6, 3));

    // Two tweens on one transform, each keeping to its own axis. There is no parent, so the world
    // x set by the second is also the local x.
    Tween::LocalMoveY(*t, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tween::MoveX(*t, 1.0f, 1.0f).SetEase(Ease::Linear);
    scene.Tick(1.0);
    EXPECT_EQ(t->LocalPosition(), Vector3(1, 0, 3));
}

TEST_F(TransformTween, WorldMoveUnderAScaledParent) {
    GameObject* parent = scene.CreateObject("board");
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    t->SetParent(parent->GetTransform(), false);
    Tween::Move(*t, {14, 4, 0}, 1.0f);
    scene.Tick(1.0);
    EXPECT_EQ(t->Position(), Vector3(14, 4, 0));
    // The parent sits at x = 10 with scale 2, so the local position is (14 - 10) / 2 = 2 and 4 / 2
    // = 2.
    EXPECT_EQ(t->LocalPosition(), Vector3(2, 2, 0));
}

TEST_F(TransformTween, RotationsShortestBeyondAndIncremental) {
    t->SetLocalRotationZ(350.0f);
    // The short way from 350 to 10 is 20 degrees forwards, which puts the middle at 360.
    Tween::LocalRotate(*t, 10.0f, 1.0f).SetEase(Ease::Linear);
    scene.Tick(0.5);
    EXPECT_NEAR(t->LocalRotationZ(), 360.0f, 1e-4f);  // through 0, not back through 180
    scene.Tick(0.5);
    // The angle may end as 370, so it is compared modulo one full turn.
    EXPECT_NEAR(std::fmod(t->LocalRotationZ(), 360.0f), 10.0f, 1e-4f);

    t->SetLocalRotationZ(0.0f);
    // Here the angle is taken at face value: half of 450 is 225, with no shortening to 90.
    Tween::LocalRotate(*t, 450.0f, 1.0f, RotateMode::Beyond360).SetEase(Ease::Linear);
    scene.Tick(0.5);
    EXPECT_NEAR(t->LocalRotationZ(), 225.0f, 1e-4f);
    scene.Tick(0.5);

    // A spin: +90 a quarter at a time, one turn per half second, reset when it ends.
    t->SetLocalRotationZ(0.0f);
    int quarters = 0;
    Tween::LocalRotate(*t, 90.0f, 0.125f)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(8, LoopType::Incremental)
        .OnStepComplete([&] { ++quarters; })
        .OnComplete([this] { t->SetLocalRotationZ(0.0f); });
    // Four loops of 0.125 s add 4 * 90 = 360, and the angle is not wrapped back to 0.
    scene.Tick(0.5);
    EXPECT_NEAR(t->LocalRotationZ(), 360.0f, 1e-3f);
    scene.Tick(0.5);
    EXPECT_EQ(quarters, 8);
    // The callback's reset has to come after the tween's last write, or the angle would end at
    // 720.
    EXPECT_FLOAT_EQ(t->LocalRotationZ(), 0.0f);
}

TEST_F(TransformTween, JumpHopsAndLands) {
    t->SetLocalPosition({0, 0, 0});
    int landed = 0;
    Tween::LocalJump(*t, {2, 0, 0}, 0.5f, 1, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++landed; });
    scene.Tick(0.5);
    EXPECT_NEAR(t->LocalPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(t->LocalPosition().y, 0.5f, 1e-5f);  // the top of the hop
    scene.Tick(0.5);
    EXPECT_EQ(t->LocalPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(landed, 1);

    // Starts and lands at the same place with two hops, so halfway it touches the ground. A single
    // hop would be at its full height of 1 there.
    Tween::LocalJump(*t, {2, 0, 0}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    scene.Tick(0.5);
    EXPECT_NEAR(t->LocalPosition().y, 0.0f, 1e-5f);  // between the two hops
}

TEST_F(TransformTween, ShakeStaysWithinStrengthAndReturns) {
    // A fixed source for a repeatable result: it returns the point three quarters of the way from
    // lo to hi, so -1 to 1 gives 0.5. The exact middle could cancel the shake altogether.
    TweenManager::Main().SetRandom([](float lo, float hi) { return (lo + hi) * 0.5f + (hi - lo) * 0.25f; });
    t->SetLocalPosition({0, 0, -10});
    Tween::ShakePosition(*t, 0.5f, 0.3f, 20);
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
        scene.Tick(0.05);
        Vector3 p = t->LocalPosition();
        EXPECT_LE(p.XY().Magnitude(), 0.3f + 1e-5f);
        EXPECT_FLOAT_EQ(p.z, -10.0f);
        moved = moved || p.XY().Magnitude() > 0.05f;
    }
    EXPECT_TRUE(moved);
    // Ten steps of 0.05 may add up to just under half a second, so one more tick makes sure the
    // shake has ended and the position is restored.
    scene.Tick(0.05);
    EXPECT_EQ(t->LocalPosition(), Vector3(0, 0, -10));
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 0);
}

TEST_F(TransformTween, DestroyedObjectStopsItsTweensSilently) {
    int completed = 0;
    Tween::LocalMove(*t, {5, 5, 0}, 1.0f).OnComplete([&] { ++completed; });
    Tween::Scale(*t, 3.0f, 1.0f).OnComplete([&] { ++completed; });
    scene.Tick(0.25);
    // The object goes only when the next tick ends, so neither it nor the transform pointer is
    // used again in this test.
    scene.Destroy(object);
    scene.Tick(0.25);  // destroyed at the end of this frame
    // Long enough for both tweens to have completed, had they survived.
    scene.Tick(1.0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 0);
}

TEST_F(TransformTween, KillByTransformWithAndWithoutCompleting) {
    GameObject* other = scene.CreateObject("other");
    int completed = 0;
    Tween::LocalMove(*t, {4, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    Tween::LocalMove(*other->GetTransform(), {4, 0, 0}, 1.0f);
    scene.Tick(0.25);
    // One tween is killed, not two: the other object's move goes on and reaches its end.
    EXPECT_EQ(Tween::Kill(*t), 1);
    Vector3 stopped = t->LocalPosition();
    scene.Tick(1.0);
    EXPECT_EQ(t->LocalPosition(), stopped);
    EXPECT_EQ(other->GetTransform()->LocalPosition(), Vector3(4, 0, 0));

    Tween::Scale(*t, 2.0f, 1.0f).OnComplete([&] { ++completed; });
    EXPECT_EQ(Tween::Kill(*t, true), 1);
    EXPECT_EQ(t->LocalScale(), Vector3(2, 2, 2));
    // Only the scale tween has completed; the earlier plain kill ran no callback.
    EXPECT_EQ(completed, 1);
}

namespace {
// A stand-in for a UI rectangle: anything with an anchored position can be tweened.
struct Anchored : Tracked {
    Vector2 pos;
    // The anchored helpers read through this getter and write through the setter below, so both
    // names must stay as they are.
    Vector2 AnchoredPosition() const { return pos; }
    void SetAnchoredPosition(Vector2 p) { pos = p; }
};
}  // namespace

TEST_F(TransformTween, AnchoredMovesAndMemberProperties) {
    Anchored panel;
    panel.pos = {0, 1145};
    Tween::AnchorPos(panel, {0, 0}, 0.5f).SetEase(Ease::Linear);
    // Runs beside the first tween, which has x going from 0 to 0. The expected 50 halfway means
    // the later tween decides x, while y is left to the first: half of 1145 is 572.5.
    Tween::AnchorPosX(panel, 100.0f, 0.5f).SetEase(Ease::Linear);
    scene.Tick(0.25);
    EXPECT_FLOAT_EQ(panel.pos.y, 572.5f);
    EXPECT_FLOAT_EQ(panel.pos.x, 50.0f);
    scene.Tick(0.25);
    EXPECT_EQ(panel.pos, Vector2(100, 0));

    // Takes a getter and a setter as member pointers, so a property without a helper of its own
    // can be tweened as well.
    Tween::ToMember(*t, &Transform::LocalScale, &Transform::SetLocalScale, Vector3(0, 0, 0), 1.0f);
    scene.Tick(1.0);
    EXPECT_EQ(t->LocalScale(), Vector3(0, 0, 0));
}

TEST_F(TransformTween, CameraZoomAndMoveTogetherThenCallBack) {
    auto* camera = object->AddComponent<Camera>();
    camera->SetOrthographicSize(10.0f);
    t->SetLocalPosition({0, 0, -10});
    bool arrived = false;
    Tween::OrthoSize(*camera, 12.0f, 0.3f).SetEase(Ease::Linear);
    Tween::LocalMove(*t, {0, 6, -10}, 0.3f).SetEase(Ease::Linear).OnComplete([&] { arrived = true; });
    // Half of 0.3 s: the size is midway between 10 and 12. Both tweens have the same length, so
    // the zoom must be complete when the move calls back.
    scene.Tick(0.15);
    EXPECT_NEAR(camera->OrthographicSize(), 11.0f, 1e-4f);
    scene.Tick(0.15);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 12.0f);
    EXPECT_TRUE(arrived);
}

TEST(MainTweenManager, TicksWithTheCurrentSceneUnasked) {
    Time::Reset();
    TweenManager::Main().KillAll();
    for (int run = 0; run < 2; ++run) {  // a second scene after the first is gone
        // Nothing attaches this scene by hand, unlike in the fixture. It is destroyed at the end
        // of each run, so the main manager has to let go of it and follow the next one.
        Scene scene;
        Transform* t = scene.CreateObject("icon")->GetTransform();
        Tween::LocalMoveX(*t, 4.0f, 1.0f).SetEase(Ease::Linear);
        Tween::LocalMoveY(*t, 4.0f, 1.0f).SetEase(Ease::Linear);
        scene.Tick(0.5);
        // Half of 4 is 2. A second update in the same frame would already have brought both axes
        // to 4.
        EXPECT_EQ(t->LocalPosition(), Vector3(2, 2, 0)) << run;  // ticked once per frame, not twice
    }
    TweenManager::Main().KillAll();
    Time::Reset();
}
