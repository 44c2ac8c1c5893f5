// Scene-object instancing from templates, the clone pools and the class clears.
#include "ResourceFixture.h"

#include "engine/assets/TemplateInstantiator.h"

using namespace restest;
using namespace ABSystem;
using engine::GameObject;
using engine::ObjectTemplate;
using EA = EAllocType;

// Builds the panel below an existing object, then compares the button's references with objects
// looked up by path in the same tree. The two references are of different kinds: target holds a
// component, label holds a game object.
TEST_F(ResourceTest, TemplateIsInstancedWithItsTreeAndInnerReferences) {
    GameObject* parent = GetScene().CreateObject("Canvas");
    GameObject* panel = OM().Instantiate(PANEL, parent);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetParent(), parent);
    EXPECT_EQ(panel->Layer(), 5);
    GameObject* ok = panel->Find("Content/Ok");
    GameObject* label = panel->Find("Content/Ok/Label");
    ASSERT_TRUE(ok && label);
    // Inactive in the template, yet the path lookup above still reached it, so Find does not skip
    // objects that are switched off.
    EXPECT_FALSE(label->ActiveSelf());
    auto* button = panel->GetComponent<TestButton>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->target.Get(), ok->GetComponent<TestImage>());
    EXPECT_EQ(button->label.Get(), label);
    EXPECT_EQ(ok->GetComponent<TestImage>()->sprite, "Assets/ABResource/Texture/Sprite/UI/btn_blue.png");
    EXPECT_TRUE(OM().IsObjectManagerCreated(panel));

    // A deep clone of the live object keeps its references inside the copy.
    GameObject* copy = GetScene().Instantiate(*panel);
    // References carried over unchanged would still lead into panel, and the comparisons with
    // objects found below copy would fail.
    auto* copyButton = copy->GetComponent<TestButton>();
    EXPECT_EQ(copyButton->target.Get(), copy->Find("Content/Ok")->GetComponent<TestImage>());
    EXPECT_EQ(copyButton->label.Get(), copy->Find("Content/Ok/Label"));
    // The scene made this copy, not the object manager, so the manager does not count it as one of
    // its own.
    EXPECT_FALSE(OM().IsObjectManagerCreated(copy));
}

TEST_F(ResourceTest, ReleasedCloneIsReusedFromThePool) {
    GameObject* a = GetScene().CreateObject("A");
    GameObject* b = GetScene().CreateObject("B");
    GameObject* tile = OM().Instantiate(TILE, a, false);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->GetTransform()->LocalPosition(), engine::Vector3(1, 2, 0));
    // One clone, one reference on the template's entry. The checks further down follow this number
    // through parking and reuse.
    EXPECT_EQ(Entry(TILE)->RefCount(), 1);
    OM().ReleaseObj(tile);
    EXPECT_FALSE(tile->ActiveInHierarchy());
    EXPECT_EQ(tile->GetParent(), OM().PoolRoot());
    EXPECT_EQ(OM().ParkedCount(TILE), 1u);
    // Released twice: still parked once, so it cannot be handed out twice.
    OM().ReleaseObj(tile);
    EXPECT_EQ(OM().ParkedCount(TILE), 1u);
    GameObject* again = OM().Instantiate(TILE, b);
    // The same pointer comes back, moved from the pool root to the new parent and active again.
    EXPECT_EQ(again, tile);
    EXPECT_TRUE(again->ActiveInHierarchy());
    EXPECT_EQ(again->GetParent(), b);
    // A parked clone keeps its reference, so the count stays at 1 through release and reuse. Only
    // the newly built clone below raises it to 2.
    EXPECT_EQ(Entry(TILE)->RefCount(), 1);
    // The pool is empty again at this point, so a second request has to build another object.
    GameObject* second = OM().Instantiate(TILE, b);
    EXPECT_NE(second, tile);
    EXPECT_EQ(Entry(TILE)->RefCount(), 2);
}

TEST_F(ResourceTest, FullPoolDestroysAndDestroyCacheDropsTheTemplate) {
    GameObject* c[3];
    for (auto& x : c) x = OM().Instantiate(DOOR);
    // The last argument limits how many clones of this template stay parked. With a limit of 2,
    // c[0] and c[1] are kept and c[2] is destroyed, which takes the reference count from 3 to 2.
    OM().ReleaseObj(c[0], false, 2);
    OM().ReleaseObj(c[1], false, 2);
    OM().ReleaseObj(c[2], false, 2);  // the list is full: destroyed
    EXPECT_EQ(OM().ParkedCount(DOOR), 2u);
    EXPECT_EQ(OM().CloneCount(), 2u);
    EXPECT_EQ(Entry(DOOR)->RefCount(), 2);
    EXPECT_TRUE(RM().IsCached(Crc32::GetCrc32(DOOR)));
    Frame();
    EXPECT_EQ(GetScene().Find("Door"), nullptr);  // the two parked ones sit under the pool root
    // With true, a clone that is already parked is destroyed and leaves the pool, whereas a plain
    // second release changes nothing. The count goes from 2 to 1 here, so the template stays
    // cached until c[1] follows.
    OM().ReleaseObj(c[0], true);
    EXPECT_TRUE(RM().IsCached(Crc32::GetCrc32(DOOR)));
    OM().ReleaseObj(c[1], true);  // the last reference: the template goes too
    EXPECT_FALSE(RM().IsCached(Crc32::GetCrc32(DOOR)));
    EXPECT_EQ(OM().ParkedCount(DOOR), 0u);
    EXPECT_EQ(LiveBundles(), 0);
}

TEST_F(ResourceTest, ParkedClonesOutliveTheirFormerParent) {
    GameObject* parent = GetScene().CreateObject("Level");
    GameObject* tile = OM().Instantiate(TILE, parent);
    // The handle turns false once its object is destroyed, so it can be tested after the parent is
    // gone, when a raw pointer could not be relied on.
    engine::Ref<GameObject> ref(tile);
    // Releasing moves the tile below the pool root before the level is destroyed. Left under its
    // parent, it would go down with it.
    OM().ReleaseObj(tile);
    GetScene().Destroy(parent);
    Frame();
    ASSERT_TRUE(ref);
    EXPECT_EQ(OM().Instantiate(TILE), tile);
    // A parked clone destroyed behind the pool's back is forgotten and its reference given back.
    OM().ReleaseObj(tile);
    GetScene().Destroy(tile);
    Frame();
    GameObject* fresh = OM().Instantiate(TILE);
    ASSERT_TRUE(fresh);
    // Handles are compared instead of raw pointers because a new object may be allocated at the
    // address the destroyed one had.
    EXPECT_NE(engine::Ref<GameObject>(fresh), ref);
    // The destroyed clone gave back its reference and the fresh one took its own. Had the first
    // been kept, this would read 2.
    EXPECT_EQ(Entry(TILE)->RefCount(), 1);
}

TEST_F(ResourceTest, CloneKeepsTheClassOfTheRequestThatMadeIt) {
    GameObject* temp = OM().Instantiate(TILE, nullptr, true, EA::Temp);
    OM().ReleaseObj(temp);
    // The tile was built as Temp, and asking for it again as Persistent does not change that. The
    // door below is built as Persistent from the start and serves as the counterpart.
    GameObject* reused = OM().Instantiate(TILE, nullptr, true, EA::Persistent);
    EXPECT_EQ(reused, temp);
    GameObject* persistent = OM().Instantiate(DOOR, nullptr, true, EA::Persistent);
    engine::Ref<GameObject> tempRef(temp), persistentRef(persistent);
    // Both clones are in use at this moment, so the clear goes by class and not by whether a clone
    // is parked.
    RM().ClearResource(EA::Temp);
    Frame();
    EXPECT_FALSE(tempRef);
    EXPECT_TRUE(persistentRef);
    EXPECT_EQ(OM().CloneCount(), 1u);
    // Taking from the pool touched neither the template's class nor its count: it went with Temp.
    EXPECT_FALSE(RM().IsCached(Crc32::GetCrc32(TILE)));
    EXPECT_TRUE(RM().IsCached(Crc32::GetCrc32(DOOR)));
}

TEST_F(ResourceTest, AsyncInstancingFromThePoolOrOverFrames) {
    GameObject* tile = OM().Instantiate(TILE);
    OM().ReleaseObj(tile);
    GameObject* got = nullptr;
    // With a parked clone at hand the callback runs inside the call, and the id is 0 because there
    // is nothing left to wait for or cancel.
    EXPECT_EQ(OM().InstantiateAsync(TILE, [&](GameObject* g) { got = g; }), 0u);
    EXPECT_EQ(got, tile);

    got = nullptr;
    const uint32_t id = OM().InstantiateAsync(PANEL, [&](GameObject* g) { got = g; });
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(OM().IsingAsyncLoad(id));
    // The id stops counting as loading when the clone has been made, one frame before the callback
    // runs. Waiting for the id alone is therefore not enough to use the result.
    ASSERT_TRUE(FramesUntil([&] { return !OM().IsingAsyncLoad(id); }));
    EXPECT_FALSE(got);  // made, and handed out on the next frame
    Frame();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Name(), "TestPanel");
    EXPECT_EQ(Entry(PANEL)->RefCount(), 1);
    EXPECT_TRUE(OM().IsObjectManagerCreated(got));
}

TEST_F(ResourceTest, CancelledAsyncInstancing) {
    // Before the template is loaded: no clone and no callback.
    bool called = false;
    uint32_t id = OM().InstantiateAsync(PANEL, [&](GameObject*) { called = true; }, nullptr, true, EA::Temp);
    Frame();
    OM().CancleLoad(id);
    // Ten further frames give a callback that had survived the cancel the chance to show itself.
    Frame(10);
    EXPECT_FALSE(called);
    EXPECT_FALSE(OM().IsingAsyncLoad(id));
    EXPECT_EQ(OM().CloneCount(), 0u);

    // After the clone is made: it exists (and goes with its class), but the callback does not run.
    id = OM().InstantiateAsync(PANEL, [&](GameObject*) { called = true; }, nullptr, true, EA::Temp);
    ASSERT_TRUE(FramesUntil([&] { return !OM().IsingAsyncLoad(id); }));
    // Falls in the gap between making the clone and handing it out: the wait above ends on the
    // first, and the callback is due on the next frame.
    OM().CancleLoad(id);
    Frame(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(OM().CloneCount(), 1u);
    // The caller never received a pointer to this clone, so clearing the Temp class it was
    // requested with is what removes it.
    RM().ClearResource(EA::Temp);
    Frame();
    EXPECT_EQ(OM().CloneCount(), 0u);
    EXPECT_EQ(GetScene().Find("TestPanel"), nullptr);
}

TEST_F(ResourceTest, AsyncInstancingOfAMissingTemplateEndsQuietly) {
    bool called = false;
    const uint32_t id = OM().InstantiateAsync("Assets/ABResource/Prefab/Nope.prefab", [&](GameObject*) { called = true; });
    // Checked before any frame has run, so the failure is logged during the call itself. The
    // frames that follow only confirm that nothing comes later.
    EXPECT_TRUE(Log().Contains("AB包资源获取失败"));
    Frame(5);
    EXPECT_FALSE(called);
    EXPECT_FALSE(OM().IsingAsyncLoad(id));
    EXPECT_EQ(OM().CloneCount(), 0u);
    EXPECT_EQ(Driver().RunningCount() + Driver().WaitingCount(), 0);
}

TEST_F(ResourceTest, TemplateWithAnUnknownComponentIsAClearError) {
    EXPECT_EQ(OM().Instantiate(BROKEN), nullptr);
    EXPECT_TRUE(Log().Contains("template 'Broken': object 'Broken': unknown component type 'NoSuchComponent'"));
    EXPECT_EQ(OM().CloneCount(), 0u);
    // The entry still exists: the template was loaded and only building the object failed. The
    // reference meant for the clone has been given back.
    EXPECT_EQ(Entry(BROKEN)->RefCount(), 0);
    EXPECT_EQ(GetScene().Find("Broken"), nullptr);
    bool called = false;
    // The same failure through the asynchronous way, where it ends without a callback and again
    // leaves neither a reference nor a clone.
    OM().InstantiateAsync(BROKEN, [&](GameObject*) { called = true; });
    Frame(8);
    EXPECT_FALSE(called);
    EXPECT_EQ(Entry(BROKEN)->RefCount(), 0);
    EXPECT_EQ(OM().CloneCount(), 0u);
}

TEST_F(ResourceTest, BadFieldsAndReferencesNameTheTemplateAndThePath) {
    struct Case {
        const char* json;
        const char* expect;
    };
    // Three kinds of failure: a number where a text belongs, a reference whose object exists but
    // lacks the component, and a plain text in place of a reference. Each message leads from the
    // template through the object path and component to the field.
    const Case cases[] = {
        {R"({"name":"R","children":[{"name":"A","components":[{"type":"TestImage","fields":{"sprite":5}}]}]})",
         "template 'T': object 'R/A': component 'TestImage': field 'sprite': must be a text"},
        {R"({"name":"R","components":[{"type":"TestButton","fields":{"target":{"$ref":"A","component":"TestButton"}}}],"children":[{"name":"A"}]})",
         "template 'T': object 'R': component 'TestButton': field 'target': reference 'A' has no component 'TestButton'"},
        {R"({"name":"R","components":[{"type":"TestButton","fields":{"label":"A"}}]})",
         "template 'T': object 'R': component 'TestButton': field 'label': must be a reference"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto t = ObjectTemplate::Parse("T", c.json, &error);
        // Parsing accepts all three, since the values are checked against the component's fields
        // only when the object is built.
        ASSERT_TRUE(t) << error;
        const size_t before = GetScene().ObjectCount();
        EXPECT_EQ(engine::TemplateInstantiator::Instantiate(*t, GetScene(), nullptr, false, &error), nullptr);
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
        // No frame runs in between, so whatever was built before the error has to be gone by the
        // time Instantiate returns.
        EXPECT_EQ(GetScene().ObjectCount(), before);
    }
}

TEST_F(ResourceTest, ReleasingSomethingNotMadeHereIsLogged) {
    GameObject* other = GetScene().CreateObject("Other");
    OM().ReleaseObj(other);
    EXPECT_TRUE(Log().Contains("释放物体失败：不是ObjectManager生成出来的Obj"));
    // Nothing is expected of a null release except that it returns.
    OM().ReleaseObj(nullptr);
}

TEST_F(ResourceTest, PreInstantiateAndClearPoolCache) {
    OM().PreInstantiate(DOOR, 3, nullptr, true, EA::Temp);
    EXPECT_EQ(OM().ParkedCount(DOOR), 3u);
    // Clones made ahead hold references just like those handed out, so three parked doors count as
    // 3. Clearing them gives all three back, and the template leaves the cache.
    EXPECT_EQ(Entry(DOOR)->RefCount(), 3);
    OM().Instantiate(TILE, nullptr, true, EA::Persistent);
    OM().ClearPoolCache(EA::Temp);
    EXPECT_EQ(OM().ParkedCount(DOOR), 0u);
    EXPECT_EQ(OM().CloneCount(), 1u);
    EXPECT_FALSE(RM().IsCached(Crc32::GetCrc32(DOOR)));
    // Takes parked clones only, unlike ClearResource, which also removes clones in use.
    OM().ClearPoolCache();
    EXPECT_EQ(OM().CloneCount(), 1u);  // the in-use tile is not parked
}
