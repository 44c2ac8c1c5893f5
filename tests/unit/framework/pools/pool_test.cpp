/*
 * Exercises four pools: one keeps plain objects by type, one adds a spawn and a recycle action per
 * type, one hands out copies of a scene object and one copies of a component. The first two are
 * reached through static calls, so their state outlasts a test; the tests empty it with ClearAll
 * and remove the actions they set. The GameObject tests run on a fixture scene, where unused
 * copies sit under an inactive container. Log captures are opened just before the calls whose
 * messages are counted.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/system/Log.h"
#include "framework/pools/ComponentPool.h"
#include "framework/pools/GameObjPool.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/ObjectPoolWithAction.h"

using namespace Extend::Pool;
using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// A new Record has value 0, so any other value shows that the object was used before.
struct Record {
    int value = 0;
};

// The private constructor can be reached by ObjectPool alone, so Spawn<Hidden> compiles only while
// the pool itself does the construction; std::make_unique is not a friend and would fail.
class Hidden {
    friend class Extend::Pool::ObjectPool;
    Hidden() = default;

public:
    int n = 1;
};

using Path = std::vector<std::pair<int, int>>;

class Spark : public engine::Component {
public:
    // Declaring the copy constructor below suppresses the implicit default one, so it is spelled
    // out here.
    Spark() = default;
    ENGINE_CLONEABLE(Spark)
    int shown = 0;

protected:
    Spark(const Spark&) = default;
};

}  // namespace

TEST(ObjectPool, RecycledObjectComesBackAndClearForgetsIt) {
    ObjectPool::ClearAll();
    auto a = ObjectPool::Spawn<Record>();
    ASSERT_TRUE(a);
    a->value = 7;
    // The move empties the unique_ptr, so the address is kept to recognise the object when it
    // comes back.
    Record* raw = a.get();
    ObjectPool::Recycle(std::move(a));
    ObjectPool::Recycle(std::unique_ptr<Record>());  // nothing: ignored
    EXPECT_EQ(ObjectPool::FreeCount<Record>(), 1u);
    auto b = ObjectPool::Spawn<Record>();
    EXPECT_EQ(b.get(), raw);
    EXPECT_EQ(b->value, 7) << "no reset by the plain pool";
    // b took the one stored Record, so this call finds none and builds a new object with value 0.
    auto fresh = ObjectPool::Spawn<Record>();
    EXPECT_NE(fresh.get(), raw);
    EXPECT_EQ(fresh->value, 0);

    ObjectPool::Recycle(std::move(b));
    ObjectPool::Recycle(ObjectPool::Spawn<Hidden>());
    // Clearing one type must leave the others alone: the Record count drops to 0 while the one
    // Hidden stays stored.
    ObjectPool::Clear<Record>();
    EXPECT_EQ(ObjectPool::FreeCount<Record>(), 0u);
    EXPECT_EQ(ObjectPool::FreeCount<Hidden>(), 1u);
    ObjectPool::ClearAll();
    EXPECT_EQ(ObjectPool::FreeCount<Hidden>(), 0u);
}

TEST(ObjectPoolWithAction, ActionsResetRecordsAndDuplicatesAreRefused) {
    ObjectPool::ClearAll();
    int spawned = 0;
    ObjectPoolWithAction::SetActionOnRecycle<Path>([](Path& p) { p.clear(); });
    // The action holds a reference to a local of this test, so it must be removed before the test
    // returns; ClearActionOnSpawn below does that.
    ObjectPoolWithAction::SetActionOnSpawn<Path>([&spawned](Path&) { ++spawned; });
    auto path = ObjectPoolWithAction::Spawn<Path>();
    path->push_back({1, 2});
    Path* raw = path.get();
    ObjectPoolWithAction::Recycle(std::move(path));
    auto again = ObjectPoolWithAction::Spawn<Path>();
    EXPECT_EQ(again.get(), raw);
    EXPECT_TRUE(again->empty()) << "the recycle action emptied it";
    // Counted for the newly built path and again for the reused one: the action runs on every
    // spawn, not just on creation.
    EXPECT_EQ(spawned, 2);

    const std::string name = ObjectPoolWithAction::TypeName<Path>();
    {
        LogCapture log;
        ObjectPoolWithAction::SetActionOnSpawn<Path>([](Path&) {});
        // Had this replaced the first action, the path recycled below would come back holding {9,
        // 9} instead of being empty.
        ObjectPoolWithAction::SetActionOnRecycle<Path>([](Path& p) { p.push_back({9, 9}); });
        ASSERT_EQ(log.Count(LogLevel::Error), 2);
        EXPECT_EQ(log.Records()[0].text, "Error: SetActionOnSpawn Already Contains actionOnSpawn" + name);
        EXPECT_EQ(log.Records()[1].text, "Error: SetActionOnSpawn Already Contains actionOnRecycle" + name);
    }
    again->push_back({3, 3});
    ObjectPoolWithAction::Recycle(std::move(again));
    EXPECT_TRUE(ObjectPoolWithAction::Spawn<Path>()->empty()) << "the first action stayed";

    ObjectPoolWithAction::ClearActionOnSpawn<Path>();
    ObjectPoolWithAction::ClearActionOnRecycle<Path>();
    {
        LogCapture log;
        // Both actions were removed just above, so this second removal finds nothing and is
        // reported as an error for each.
        ObjectPoolWithAction::ClearActionOnSpawn<Path>();
        ObjectPoolWithAction::ClearActionOnRecycle<Path>();
        ASSERT_EQ(log.Count(LogLevel::Error), 2);
        EXPECT_EQ(log.Records()[0].text, "Error: SetActionOnSpawn Not Contains actionOnSpawn" + name);
        EXPECT_EQ(log.Records()[1].text, "Error: SetActionOnSpawn Not Contains actionOnRecycle" + name);
    }
    // Namespaces are joined with dots in the type name, not with "::".
    EXPECT_EQ(ObjectPoolWithAction::TypeName<Extend::Pool::ObjectPool>(), "Extend.Pool.ObjectPool");

    // An action may change the tables while it runs.
    ObjectPoolWithAction::SetActionOnSpawn<Record>([](Record& r) {
        r.value = 5;
        ObjectPoolWithAction::ClearActionOnSpawn<Record>();
    });
    EXPECT_EQ(ObjectPoolWithAction::Spawn<Record>()->value, 5);
    // The Record of the previous line died with its temporary pointer instead of being recycled;
    // this one is new and no action is left to set it to 5.
    EXPECT_EQ(ObjectPoolWithAction::Spawn<Record>()->value, 0);
    ObjectPool::ClearAll();
}

class GameObjPoolTest : public ::testing::Test {
protected:
    // The "Body" child lets a test tell a deep copy from a copy of the top object alone.
    GameObject* Template(const char* name) {
        GameObject* t = scene_.CreateObject(name);
        scene_.CreateObject("Body", t);
        return t;
    }
    // Looks the container up afresh on each call and gives null while the pool root does not
    // exist.
    GameObject* Container() {
        GameObject* root = scene_.Find("/GameObjPool");
        return root ? root->Find("Container") : nullptr;
    }
    engine::Scene scene_;
};

TEST_F(GameObjPoolTest, FillsGrowsAndLogsOnce) {
    // Five copies are made up front, and the last argument lets the pool grow when more come back
    // than it was sized for.
    auto pool = GameObjPool::CreateFromTemplete(Template("Color1"), 5, true);
    ASSERT_TRUE(pool);
    ASSERT_TRUE(Container());
    EXPECT_FALSE(Container()->ActiveSelf());
    EXPECT_EQ(Container()->ChildCount(), 6) << "the template and 5 copies";
    EXPECT_EQ(pool->PooledCount(), 5);

    std::vector<GameObject*> out;
    // Five spawns use up the stored copies; the sixth finds the pool empty and, because of the
    // true argument, gets a new copy.
    for (int i = 0; i < 6; ++i) out.push_back(pool->Spawn(true));
    for (GameObject* o : out) {
        ASSERT_TRUE(o);
        EXPECT_EQ(o->GetParent(), nullptr) << "moved to the scene root";
        EXPECT_TRUE(o->ActiveInHierarchy());
        EXPECT_TRUE(o->Find("Body")) << "a deep copy";
    }
    EXPECT_EQ(Container()->ChildCount(), 1) << "one new copy was made for the sixth";
    EXPECT_EQ(pool->SpawnedCount(), 6);

    LogCapture log(true);
    // Five returns fill the pool to its size of 5. The sixth goes past it, and as growth is
    // allowed the maximum becomes 6 and one message is logged.
    for (GameObject* o : out) EXPECT_TRUE(pool->Recycle(o));
    EXPECT_EQ(pool->MaxCount(), 6);
    EXPECT_EQ(pool->PooledCount(), 6);
    EXPECT_EQ(pool->SpawnedCount(), 0);
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, LogLevel::Info);
    EXPECT_EQ(log.Records()[0].text, "increase Color1 pool count to :6");
    EXPECT_FALSE(out[0]->ActiveInHierarchy()) << "parked under the inactive container";
}

TEST_F(GameObjPoolTest, FullPoolWithoutGrowthDestroysTheReturnedCopy) {
    std::string error;
    std::shared_ptr<const engine::ObjectTemplate> loaded =
        engine::ObjectTemplate::Parse("Eff_Anger", R"({"name": "Eff_Anger", "children": [{"name": "Body"}]})", &error);
    ASSERT_TRUE(loaded) << error;
    auto pool = GameObjPool::CreateFromResourceObj(loaded, 1, false);
    ASSERT_TRUE(pool);
    EXPECT_EQ(Container()->ChildCount(), 1) << "one copy; the asset itself is not in the scene";
    GameObject* a = pool->Spawn(false);
    // The single copy is already out, so this makes a second one although growth is off: that flag
    // matters when a copy is returned, not when it is made.
    GameObject* b = pool->Spawn(true);
    EXPECT_EQ(pool->Spawn(false), nullptr) << "empty pool, createIfEmpty false";
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->Find("Body"));
    EXPECT_TRUE(pool->Recycle(a));
    // Taken before the call that destroys b: the Ref can still be asked whether its object is
    // gone, while the raw pointer could not.
    engine::Ref<GameObject> extra(b);
    // a fills the only place and the pool may not grow, so b is destroyed and false returned, with
    // the maximum still 1.
    EXPECT_FALSE(pool->Recycle(b));
    scene_.FlushDestroyed();
    EXPECT_TRUE(extra.IsDestroyed());
    EXPECT_EQ(pool->MaxCount(), 1);

    pool->CleanPool(true);
    scene_.FlushDestroyed();
    EXPECT_EQ(Container()->ChildCount(), 0);
    EXPECT_TRUE(loaded->IsLoaded()) << "a loaded template is only forgotten";
    LogCapture log;
    // After CleanPool the pool has no template any more, so even createIfEmpty gives null and logs
    // the error that a new pool must be created.
    EXPECT_EQ(pool->Spawn(true), nullptr);
    EXPECT_TRUE(log.Contains("池模板已经被销毁，无法创建对象，请重新创建新的池对象"));
}

TEST_F(GameObjPoolTest, RecyclingTwiceIsRefused) {
    // Starts with no copies, so the first Spawn has to build one.
    auto pool = GameObjPool::CreateFromTemplete(Template("Eff_BaZha2"), 0, true);
    GameObject* a = pool->Spawn(true);
    ASSERT_TRUE(pool->Recycle(a));
    // Opened after the accepted recycle, so the one warning counted comes from the refused call.
    LogCapture log;
    EXPECT_FALSE(pool->Recycle(a));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(pool->PooledCount(), 1);
    EXPECT_EQ(pool->SpawnedCount(), 0);
    // If the refused call had stored the object again, both of these spawns would return it.
    GameObject* first = pool->Spawn(true);
    GameObject* second = pool->Spawn(true);
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a) << "two spawns never share one object";
}

TEST_F(GameObjPoolTest, DestroyedCopiesAndTemplateAreNeverHandedOut) {
    GameObject* templ = Template("Color2");
    auto pool = GameObjPool::CreateFromTemplete(templ, 2, true);
    GameObject* parked = pool->Spawn(true);
    pool->Recycle(parked);
    scene_.Destroy(parked);
    // There is no flush after Destroy, so the pool must recognise a copy that is merely marked.
    // The second copy was never taken, yet the result is null: a destroyed entry ends the call
    // instead of making it try the next.
    EXPECT_EQ(pool->Spawn(false), nullptr) << "a copy destroyed meanwhile is dropped";
    GameObject* fresh = pool->Spawn(true);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, parked);

    scene_.Destroy(templ);
    scene_.FlushDestroyed();
    LogCapture log;
    EXPECT_EQ(pool->Spawn(true), nullptr);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Records()[0].text, "池模板已经被销毁，无法创建对象，请重新创建新的池对象");

    // A template asset whose bundle was unloaded counts as destroyed too.
    auto asset = engine::ObjectTemplate::Parse("Color3", R"({"name": "Color3"})", nullptr);
    auto assetPool = GameObjPool::CreateFromResourceObj(asset, 1, true);
    asset->MarkUnloaded();
    // The pool was filled with one copy, but null is returned all the same: the template is
    // checked before a stored copy is handed out.
    EXPECT_EQ(assetPool->Spawn(true), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(ComponentPool, AdoptsTheTemplateCopiesUnderTheParentAndRefusesDoubleRecycle) {
    engine::Scene scene;
    GameObject* parent = scene.CreateObject("Effects");
    GameObject* stars = scene.CreateObject("Eff_Stars");
    Spark* templ = stars->AddComponent<Spark>();
    int recycled = 0;
    // Showing and hiding is left to the two actions given here, which is why the test can follow
    // the pool through ActiveSelf and the recycled counter.
    auto pool = ComponentPool<Spark>::CreateFromTemplete(
        parent->GetTransform(), templ, true, [](Spark* s) { s->GetGameObject()->SetActive(true); },
        [&recycled](Spark* s) {
            ++recycled;
            s->GetGameObject()->SetActive(false);
        });
    EXPECT_EQ(pool->countAll, 1);
    EXPECT_EQ(pool->countInactive(), 1);
    EXPECT_EQ(recycled, 1) << "the adopted template went through Recycle";
    EXPECT_FALSE(stars->ActiveSelf());

    Spark* first = pool->Spawn();
    EXPECT_EQ(first, templ);
    EXPECT_TRUE(stars->ActiveSelf());
    // The template was the only stored element, so this spawn clones it and countAll goes from 1
    // to 2.
    Spark* second = pool->Spawn();
    ASSERT_TRUE(second);
    EXPECT_NE(second, templ);
    EXPECT_EQ(second->GetGameObject()->GetParent(), parent);
    EXPECT_EQ(pool->countAll, 2);
    EXPECT_EQ(pool->countActive(), 2);

    pool->Recycle(second);
    LogCapture log;
    pool->Recycle(second);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Records()[0].text, "Internal error. The element has already recycle.");
    EXPECT_EQ(pool->countInactive(), 1) << "not stored twice";
    // One for the adopted template and one for second: the refused recycle stopped before running
    // the action.
    EXPECT_EQ(recycled, 2);
    EXPECT_EQ(pool->Spawn(), second);
    // The only stored element has just gone out, so a third one is made.
    EXPECT_NE(pool->Spawn(), second);
    EXPECT_EQ(pool->countAll, 3);
}
