/*
 * Runs a real Scene frame by frame and checks what components, handles, coroutines, frame hooks
 * and time report back. Recording components append each lifecycle call to one list, which the
 * tests compare with the expected order. Waking and enabling are reported at once, while Start,
 * the update passes and the real end of a destroyed object need a Tick. Time and the call list
 * belong to the process rather than to a scene, so the fixture resets both before a test. The
 * later tests repeat the same questions because activity and lookup answers are remembered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"

using namespace engine;

namespace {

// Shared by the recording components of a test. Entries read tag.Hook, such as "r.Awake", and
// tests clear the list between steps so that a comparison covers the latest step alone.
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    std::string tag = "r";
    ENGINE_CLONEABLE(Recorder)
    Recorder() = default;
protected:
    // Carries tag over to a clone, so the copy made in the instantiate test reports "src.Awake"
    // instead of the default "r.Awake".
    Recorder(const Recorder&) = default;
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

// Points at another object of its tree, to check that clones point into the clone.
class Pointer : public Component {
public:
    Ref<GameObject> target;
    Ref<Recorder> recorder;
    Pointer() = default;
    ENGINE_CLONEABLE(Pointer)
    void RemapReferences(const CloneContext& ctx) override {
        // A copied component starts with its source's handles. Map swaps a handle into the copied
        // tree for its counterpart there and gives back one that points elsewhere unchanged;
        // without this step the clone would keep pointing at the source's child.
        target = ctx.Map(target);
        recorder = ctx.Map(recorder);
    }
protected:
    Pointer(const Pointer&) = default;
};

class CoreTest : public ::testing::Test {
protected:
    // googletest builds a new fixture, and so a new scene, for each test, but static time and the
    // global list survive from the test before. Left alone, old frames would shift the counts and
    // times checked here.
    void SetUp() override {
        Time::Reset();
        g_calls.clear();
    }
    Scene scene;
};

}  // namespace

TEST_F(CoreTest, LifecycleOrderAcrossFrames) {
    GameObject* o = scene.CreateObject("A");
    o->AddComponent<Recorder>();
    // AddComponent wakes and enables before it returns, as the object is already active. Start is
    // held back until the first Tick, where it comes just before the first Update.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    scene.Tick(1.0 / 60);
    scene.Tick(1.0 / 60);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate"}));
    g_calls.clear();
    o->SetActive(false);
    o->SetActive(true);
    scene.Destroy(o);
    // Switching off and on is reported immediately and repeats neither Awake nor Start. Destroy
    // has been called by now too, yet adds no entry before the next Tick.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
    // Both answers are accepted between Destroy and the end of the frame: the object may already
    // be hidden from Find, or still be found as long as it says it is being destroyed.
    EXPECT_TRUE(scene.Find("A") == nullptr || scene.Find("A")->IsDestroying());
    scene.Tick(1.0 / 60);
    EXPECT_EQ(g_calls.back(), "r.OnDestroy");
}

TEST_F(CoreTest, InactiveObjectWakesOnlyWhenActivated) {
    GameObject* parent = scene.CreateObject("P");
    parent->SetActive(false);
    GameObject* child = scene.CreateObject("C", parent);
    // The child's own switch is on, but its parent is off, so even Awake is postponed. The Tick
    // below shows that no Start or Update slips through before the parent is switched on.
    child->AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    scene.Tick(0.016);
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(CoreTest, HandlesAndLifetimesAnswerDestroyed) {
    GameObject* o = scene.CreateObject("A");
    auto* r = o->AddComponent<Recorder>();
    Ref<GameObject> ho(o);
    Ref<Recorder> hr(r);
    // A lifetime token tells whether its owner is still there without giving access to it. Here it
    // must expire together with the component it was taken from.
    LifetimeRef life = r->Life();
    scene.Destroy(o);
    EXPECT_TRUE(ho) << "destroy waits for the end of the frame";
    scene.Tick(0.016);
    EXPECT_FALSE(ho);
    EXPECT_TRUE(ho.IsDestroyed());
    EXPECT_EQ(hr.Get(), nullptr);
    EXPECT_FALSE(life.Alive());
    // A new object in the same slot must not revive the old handles.
    GameObject* fresh = scene.CreateObject("B");
    // A Recorder again, so the old component handle is tried against a newcomer of its own type as
    // well.
    fresh->AddComponent<Recorder>();
    EXPECT_EQ(ho.Get(), nullptr);
    EXPECT_EQ(hr.Get(), nullptr);

    Lifetime token;
    LifetimeRef t = token.Life();
    EXPECT_TRUE(t.Alive());
    // Release ends the tokens handed out so far but not the Lifetime itself: t is dead afterwards,
    // while a token taken next is alive.
    token.Release();
    EXPECT_FALSE(t.Alive());
    EXPECT_TRUE(token.Life().Alive());
}

TEST_F(CoreTest, FindByPathNameAndChildPath) {
    GameObject* ui = scene.CreateObject("UIRoot");
    GameObject* bottom = scene.CreateObject("BottomCanvas", ui);
    GameObject* deep = scene.CreateObject("Deep", bottom);
    EXPECT_EQ(scene.Find("/UIRoot/BottomCanvas"), bottom);
    EXPECT_EQ(scene.Find("UIRoot/BottomCanvas/Deep"), deep);
    // A bare name matches at any depth, here two levels below the root, whereas the forms with
    // slashes are followed step by step.
    EXPECT_EQ(scene.Find("Deep"), deep);
    EXPECT_EQ(ui->Find("BottomCanvas/Deep"), deep);
    // A path fails as a whole when one step is missing; it does not fall back to looking for Deep
    // by name.
    EXPECT_EQ(ui->Find("Missing/Deep"), nullptr);
    EXPECT_EQ(deep->Path(), "/UIRoot/BottomCanvas/Deep");
    bottom->SetActive(false);
    EXPECT_EQ(scene.Find("/UIRoot/BottomCanvas/Deep"), nullptr) << "scene finds skip inactive objects";
    EXPECT_EQ(ui->Find("BottomCanvas/Deep"), deep) << "child paths find inactive objects";
}

TEST_F(CoreTest, FindObjectOfTypeFirstActive) {
    GameObject* a = scene.CreateObject("A");
    auto* ra = a->AddComponent<Recorder>();
    GameObject* b = scene.CreateObject("B");
    auto* rb = b->AddComponent<Recorder>();
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), ra);
    a->SetActive(false);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), rb);
}

TEST_F(CoreTest, SetParentKeepsWorldOrLocalPlacement) {
    GameObject* p = scene.CreateObject("P");
    p->GetTransform()->SetLocalPosition({10, 0, 0});
    p->GetTransform()->SetLocalScale({2, 2, 1});
    GameObject* c = scene.CreateObject("C");
    c->GetTransform()->SetLocalPosition({4, 2, 0});
    // With true the world position stays and the local one is worked out from the parent: (4 - 10)
    // / 2 = -3 and 2 / 2 = 1.
    c->SetParent(p, true);
    EXPECT_EQ(c->GetTransform()->Position(), (Vector3{4, 2, 0}));
    EXPECT_EQ(c->GetTransform()->LocalPosition(), (Vector3{-3, 1, 0}));
    // With false the local numbers stay and the world position follows. Back under the parent they
    // give 10 + 2 * -3 = 4 and 2 * 1 = 2, the starting place again.
    c->SetParent(nullptr, false);
    EXPECT_EQ(c->GetTransform()->LocalPosition(), (Vector3{-3, 1, 0}));
    c->SetParent(p, false);
    EXPECT_EQ(c->GetTransform()->Position(), (Vector3{4, 2, 0}));
    c->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(c->GetSiblingIndex(), 0);
}

TEST_F(CoreTest, InstantiateCopiesTreeAndRemapsInnerReferences) {
    GameObject* src = scene.CreateObject("Src");
    GameObject* child = scene.CreateObject("Child", src);
    auto* rec = child->AddComponent<Recorder>();
    rec->tag = "src";
    GameObject* outside = scene.CreateObject("Outside");
    auto* ptr = src->AddComponent<Pointer>();
    ptr->target = child;
    ptr->recorder = rec;
    g_calls.clear();

    GameObject* copy = scene.Instantiate(*src);
    EXPECT_EQ(copy->Name(), "Src");
    GameObject* copyChild = copy->Find("Child");
    ASSERT_NE(copyChild, nullptr);
    ASSERT_NE(copyChild, child);
    auto* cp = copy->GetComponent<Pointer>();
    EXPECT_EQ(cp->target.Get(), copyChild);
    EXPECT_EQ(cp->recorder.Get(), copyChild->GetComponent<Recorder>());
    // The source's calls were cleared above, so these two come from the copy. They are present as
    // soon as Instantiate returns, without a Tick.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"src.Awake", "src.OnEnable"}));
    // A reference out of the tree stays as it was.
    ptr->target = outside;
    EXPECT_EQ(scene.Instantiate(*src)->GetComponent<Pointer>()->target.Get(), outside);
}

TEST_F(CoreTest, RoutinesWaitAndStopWithTheirObject) {
    GameObject* o = scene.CreateObject("A");
    auto* r = o->AddComponent<Recorder>();
    std::vector<std::string> steps;
    bool flag = false;
    // Kept in a named variable because a coroutine lambda reads its captures through the closure
    // object. A temporary closure would be gone by the time the routine resumes after its first
    // wait.
    auto routine = [&]() -> Routine {
        steps.push_back("begin");
        co_await WaitFrame{};
        steps.push_back("frame");
        co_await WaitSeconds{0.5f};
        steps.push_back("seconds");
        co_await WaitUntil{[&] { return flag; }};
        steps.push_back("until");
        // A condition that already holds costs no frame, so "until" and "same-frame" are both
        // added in one Tick.
        co_await WaitUntil{[] { return true; }};
        steps.push_back("same-frame");
        co_await WaitFrame{};
        steps.push_back("never");
    };
    r->StartCoroutine(routine());
    EXPECT_EQ(steps, (std::vector<std::string>{"begin"}));
    scene.Tick(0.1);
    EXPECT_EQ(steps.back(), "frame");
    // Four ticks make 0.4 of the 0.5 seconds, counted from the frame in which the wait began; the
    // fifth tick below completes it.
    for (int i = 0; i < 4; ++i) scene.Tick(0.1);
    EXPECT_EQ(steps.back(), "frame");
    scene.Tick(0.1);
    EXPECT_EQ(steps.back(), "seconds");
    flag = true;
    scene.Tick(0.1);
    EXPECT_EQ(steps.back(), "same-frame");
    // The routine is parked on its last WaitFrame. Destroying the owner must drop it there, so two
    // more ticks never reach the final step.
    scene.Destroy(o);
    scene.Tick(0.1);
    scene.Tick(0.1);
    EXPECT_EQ(steps.back(), "same-frame");
}

TEST_F(CoreTest, NestedRoutineRunsToItsEnd) {
    auto* r = scene.CreateObject("A")->AddComponent<Recorder>();
    std::vector<int> steps;
    auto inner = [&]() -> Routine {
        steps.push_back(1);
        co_await WaitFrame{};
        steps.push_back(2);
    };
    auto outer = [&]() -> Routine {
        // The inner routine runs inside StartCoroutine up to its own wait, giving 1. When the Tick
        // finishes it, the outer one goes on in that same frame, giving 2 and 3 together.
        co_await inner();
        steps.push_back(3);
    };
    r->StartCoroutine(outer());
    EXPECT_EQ(steps, (std::vector<int>{1}));
    scene.Tick(0.016);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
}

TEST_F(CoreTest, FrameHooksRunInOrderAndDieWithOwner) {
    std::vector<std::string> order;
    auto* r = scene.CreateObject("A")->AddComponent<Recorder>();
    // Registered in the reverse of the expected order, so the result can only come from the
    // phases.
    scene.AddFrameHook(FramePhase::Render, [&] { order.push_back("render"); });
    scene.AddFrameHook(FramePhase::Tweens, [&] { order.push_back("tweens"); }, r->Life());
    scene.AddFrameHook(FramePhase::Input, [&] { order.push_back("input"); });
    scene.Tick(0.016);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "tweens", "render"}));
    order.clear();
    scene.Destroy(r->GetGameObject());
    scene.Tick(0.016);
    scene.Tick(0.016);
    // The tweens hook still runs in the first Tick, because its owner lives until the end of that
    // frame, and is missing from the second.
    EXPECT_EQ(order, (std::vector<std::string>{"input", "tweens", "render", "input", "render"}));
}

TEST_F(CoreTest, TimeScaleZeroStopsGameTime) {
    scene.Tick(0.5);
    Time::SetTimeScale(0.0f);
    scene.Tick(0.5);
    // Only the first tick counts at full scale: 0.5 + 0 * 0.5 = 0.5 of game time, against 0.5 +
    // 0.5 = 1.0 unscaled. Frames are counted even while game time stands still.
    EXPECT_FLOAT_EQ(Time::GameTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 1.0f);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Time::FrameCount(), 2u);
    // The scale is static, so it is put back for tests that run without this fixture's reset.
    Time::SetTimeScale(1.0f);
}

TEST_F(CoreTest, DestroyDuringUpdateIsSafe) {
    // Destroys another object and then its own from inside an update pass. This relies on Destroy
    // only marking objects until the frame ends, so the pass never walks over freed ones.
    struct Killer : Component {
        Ref<GameObject> victim;
        void Update() override {
            if (auto* v = victim.Get()) GetScene()->Destroy(v);
            GetScene()->Destroy(GetGameObject());
        }
    };
    GameObject* a = scene.CreateObject("A");
    GameObject* b = scene.CreateObject("B");
    b->AddComponent<Recorder>();
    a->AddComponent<Killer>()->victim = b;
    scene.Tick(0.016);
    scene.Tick(0.016);
    EXPECT_EQ(scene.Roots().size(), 0u);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

// Does without the fixture, whose own scene would be alive too and could be the current one at the
// end.
TEST(SceneCurrent, NewestLiveSceneWhateverTheOrderOfDestruction) {
    auto a = std::make_unique<Scene>();
    auto b = std::make_unique<Scene>();
    EXPECT_EQ(Scene::Current(), b.get());
    Scene* rawB = b.get();
    a.reset();
    EXPECT_EQ(Scene::Current(), rawB);
    b.reset();
    EXPECT_EQ(Scene::Current(), nullptr) << "an older scene destroyed first must not come back as current";
}

namespace {

// Only the later hooks, and one through a base class: each pass must still reach them.
class FixedOnly : public Component {
protected:
    void FixedUpdate() override { g_calls.push_back("f.FixedUpdate"); }
};
// Inherits FixedUpdate, so it writes "f.FixedUpdate" as well; that entry does not tell the two
// classes apart.
class LateOnly : public FixedOnly {
protected:
    void LateUpdate() override { g_calls.push_back("l.LateUpdate"); }
};

// A second base before the interface, so the interface part does not start where the component does.
class Labelled {
public:
    virtual ~Labelled() = default;
    virtual std::string Label() const = 0;
    int weight = 0;
};
class Padding {
public:
    virtual ~Padding() = default;
    double pad[3] = {};
};
class LabelledComponent : public Component, public Padding, public Labelled {
public:
    std::string Label() const override { return "labelled"; }
};

}  // namespace

// The answer is remembered between questions: every kind of change asked about after a first
// answer (parent or grandparent switched, moved under an inactive parent and back, a child
// made under an inactive parent, an inactive tree copied).
TEST_F(CoreTest, ActiveInHierarchyFollowsEveryChangeAfterAFirstAnswer) {
    GameObject* root = scene.CreateObject("Root");
    GameObject* mid = scene.CreateObject("Mid", root);
    GameObject* leaf = scene.CreateObject("Leaf", mid);
    GameObject* off = scene.CreateObject("Off");
    off->SetActive(false);
    // This first question makes the answer a remembered one, which the changes below then have to
    // invalidate.
    EXPECT_TRUE(leaf->ActiveInHierarchy());

    root->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy()) << "grandparent switched off";
    EXPECT_FALSE(mid->ActiveInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(leaf->ActiveInHierarchy()) << "grandparent back on";

    // Only mid is moved, yet the remembered answer of leaf below it has to change as well.
    mid->SetParent(off);
    EXPECT_FALSE(leaf->ActiveInHierarchy()) << "moved under an inactive parent";
    EXPECT_TRUE(root->ActiveInHierarchy());
    mid->SetParent(root);
    EXPECT_TRUE(leaf->ActiveInHierarchy()) << "moved back";

    GameObject* late = scene.CreateObject("Late", off);
    EXPECT_FALSE(late->ActiveInHierarchy()) << "made under an inactive parent";
    off->SetActive(true);
    EXPECT_TRUE(late->ActiveInHierarchy());

    mid->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    // The copy takes over mid's own switch, which is off, though its new parent is active. The
    // copied child's own switch is on, so switching on the copy alone is enough to activate both.
    GameObject* copy = scene.Instantiate(*mid, root);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->ChildCount(), 1);
    EXPECT_FALSE(copy->ActiveInHierarchy()) << "a copy of an inactive tree is inactive";
    EXPECT_FALSE(copy->GetChild(0)->ActiveInHierarchy());
    copy->SetActive(true);
    EXPECT_TRUE(copy->GetChild(0)->ActiveInHierarchy());
    EXPECT_FALSE(leaf->ActiveInHierarchy()) << "the original stays off";
}

// Each pass calls the hooks a class overrides, its own or a base's, and only while active.
TEST_F(CoreTest, UpdatePassesReachHooksOverriddenAnywhereInTheClass) {
    GameObject* o = scene.CreateObject("Hooks");
    o->AddComponent<FixedOnly>();
    o->AddComponent<LateOnly>();
    const double step = Time::FixedDeltaTime() > 0 ? Time::FixedDeltaTime() : 0.02;
    scene.Tick(step);  // the components start (after this frame's fixed steps)
    g_calls.clear();
    // One and a half steps guarantee at least one fixed step whatever the first Tick left over.
    // The exact number is left open, so the checks below use multiples.
    scene.Tick(step * 1.5);
    const auto count = [](const char* call) { return std::count(g_calls.begin(), g_calls.end(), call); };
    EXPECT_GE(count("f.FixedUpdate"), 2) << "both classes, the second through its base";
    EXPECT_EQ(count("f.FixedUpdate") % 2, 0);
    EXPECT_EQ(count("l.LateUpdate"), 1);
    // Two components write one fixed entry each per step, and one writes a single late entry: one
    // step gives 2 + 1 = 3 in all. A larger total would mean that some other hook was recorded.
    EXPECT_EQ(g_calls.size(), static_cast<size_t>(count("f.FixedUpdate") + 1));
    g_calls.clear();
    o->SetActive(false);
    scene.Tick(step * 1.5);
    EXPECT_TRUE(g_calls.empty());
}

// A lookup by an interface that does not start where the component does gives the interface's
// own part, the first time and from the remembered answer after.
TEST_F(CoreTest, GetComponentByInterfaceGivesItsPartEveryTime) {
    GameObject* o = scene.CreateObject("Labelled");
    auto* c = o->AddComponent<LabelledComponent>();
    o->AddComponent<Recorder>();
    // The first round does the search and the later ones can use the remembered answer. Asking for
    // several types in turn also shows that one type's answer is not given for another.
    for (int i = 0; i < 3; ++i) {
        Labelled* l = o->GetComponent<Labelled>();
        ASSERT_EQ(l, static_cast<Labelled*>(c));
        EXPECT_EQ(l->Label(), "labelled");
        EXPECT_EQ(o->GetComponent<Padding>(), static_cast<Padding*>(c));
        EXPECT_EQ(o->GetComponent<Recorder>(), o->GetComponents<Recorder>().front());
    }
    EXPECT_NE(static_cast<void*>(static_cast<Labelled*>(c)), static_cast<void*>(c)) << "the case needs an offset";
}
