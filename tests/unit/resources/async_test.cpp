// The per-frame driver and the asynchronous bundle and asset loads, stepped frame by frame.
#include "ResourceFixture.h"

#include <stdexcept>

#include "engine/assets/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/system/Clock.h"

using namespace restest;
using namespace ABSystem;
using engine::DataAsset;
using engine::ObjectTemplate;
using engine::TextAsset;
using EA = EAllocType;

namespace {

// Ready -> ActionFinish on its first step, then hands out its callbacks one per step. With
// `notDoneSteps` it reports "not done" that many times first, advancing `clock` by `stepCost`.
class ProbeOp final : public MAsyncOperationBase {
public:
    int steps = 0;
    int notDoneSteps = 0;
    engine::ManualClock* clock = nullptr;
    double stepCost = 0.0;

    bool Update() override {
        ++steps;
        if (clock) clock->Advance(stepCost);
        if (notDoneSteps > 0) {
            --notDoneSteps;
            return false;
        }
        if (state == EOperationState::Ready) state = EOperationState::ActionFinish;
        else if (state == EOperationState::ActionFinish) DoFirstCallback();
        return true;
    }
    void Cancel() override {
        cancel = true;
        if (state == EOperationState::Ready) End(false);
    }
};

std::shared_ptr<ProbeOp> Probe() {
    auto op = std::make_shared<ProbeOp>();
    op->state = EOperationState::Ready;
    op->callbackInvoker = &CallbackInvoker<TextAsset>::Instance();
    return op;
}

}  // namespace

TEST_F(ResourceTest, TwelveOperationsInOneFrameStartTenAtATimeInOrder) {
    Frame();  // the driver exists and has ticked once
    std::vector<std::shared_ptr<ProbeOp>> ops;
    for (int i = 0; i < 12; ++i) {
        ops.push_back(Probe());
        EXPECT_EQ(Driver().AddOperation(ops.back()), static_cast<uint32_t>(i + 1));
    }
    Frame();
    EXPECT_EQ(Driver().RunningCount(), 10);
    EXPECT_EQ(Driver().WaitingCount(), 2);
    for (auto& op : ops) EXPECT_EQ(op->steps, 0);
    Frame();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ops[i]->steps, 1);
    EXPECT_EQ(ops[10]->steps, 0);
    Frame();  // the first ten complete and are recycled; the last two start running
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ops[i]->state, EOperationState::Complete);
    EXPECT_EQ(Driver().RunningCount(), 2);
    EXPECT_EQ(ops[10]->steps, 0);
    Frame();
    EXPECT_EQ(ops[10]->steps, 1);
    EXPECT_EQ(ops[11]->steps, 1);
}

TEST_F(ResourceTest, CancelledWhileWaitingEndsFailedWithoutRunning) {
    Frame();
    auto op = Probe();
    Driver().AddOperation(op);
    op->Cancel();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->IsFailed());
    Frame();
    EXPECT_EQ(Driver().WaitingCount(), 0);
    EXPECT_EQ(Driver().RunningCount(), 0);
    EXPECT_EQ(op->steps, 0);
    // A new operation starts clean.
    auto next = Probe();
    EXPECT_TRUE(next->onLoadFinish.empty());
    EXPECT_FALSE(next->cancel);
}

TEST_F(ResourceTest, CallbacksAreHandedOutOnePerFrame) {
    Frame();
    auto op = Probe();
    std::vector<uint64_t> calledAt;
    for (int i = 0; i < 2; ++i) op->AddCallback({[&](const OperationResult&) { calledAt.push_back(engine::Time::FrameCount()); }, {}, nullptr});
    op->AddCallback({[](const OperationResult&) { throw std::runtime_error("boom"); }, {}, nullptr});
    Driver().AddOperation(op);
    FramesUntil([&] { return op->state == EOperationState::Complete; });
    ASSERT_EQ(calledAt.size(), 2u);
    EXPECT_EQ(calledAt[1], calledAt[0] + 1);
    EXPECT_TRUE(Log().Contains("CallMethod TextAsset.callback Error: boom"));
    EXPECT_EQ(op->steps, 4);  // Ready, then one callback per step; Complete at the end of the last
    Frame();
    EXPECT_EQ(Driver().RunningCount(), 0);
}

TEST_F(ResourceTest, WorkStopsAfterThePassThatExceedsTheBudget) {
    engine::ManualClock clock;
    engine::ScopedClock use(clock);
    Frame();
    auto op = Probe();
    op->notDoneSteps = 5;
    op->clock = &clock;
    op->stepCost = 0.001;
    Driver().AddOperation(op);
    Frame();
    Frame();
    EXPECT_EQ(Driver().LastTickSteps(), 3);  // 1 ms, 2 ms, then 3 ms exceeds the 2 ms budget
    Frame();
    EXPECT_EQ(Driver().LastTickSteps(), 3);  // two more not-done steps, then one step that is done
}

TEST_F(ResourceTest, TwoAsyncLoadsOfOnePathShareOneOperation) {
    std::vector<uint64_t> frames;
    auto cb = [&](std::shared_ptr<ObjectTemplate> t) {
        EXPECT_TRUE(t);
        frames.push_back(engine::Time::FrameCount());
    };
    RM().LoadResourceAsync<ObjectTemplate>(PANEL, cb);
    RM().LoadResourceAsync<ObjectTemplate>(PANEL, cb);
    const uint32_t crc = Crc32::GetCrc32(PANEL);
    EXPECT_TRUE(RM().IsLoading(crc));
    EXPECT_EQ(Entry(PANEL)->RefCount(), 2);
    ASSERT_TRUE(FramesUntil([&] { return frames.size() == 2; }));
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_FALSE(RM().IsLoading(crc));
    EXPECT_TRUE(RM().IsCached(crc));
    EXPECT_EQ(Entry(PANEL)->RefCount(), 2);
    EXPECT_EQ(BundleRefs("prefab_ui_testpanel"), 1);
    EXPECT_EQ(BundleRefs("texture_sprite_ui"), 1);
    EXPECT_TRUE(RM().GetAtlasHandler().GetAtlas("UIAtlas"));
    // Once cached, the callback runs inside the call.
    bool now = false;
    RM().LoadResourceAsync<ObjectTemplate>(PANEL, [&](std::shared_ptr<ObjectTemplate>) { now = true; });
    EXPECT_TRUE(now);
    EXPECT_EQ(Entry(PANEL)->RefCount(), 3);
}

TEST_F(ResourceTest, AsyncLoadIsDeterministicInFrames) {
    auto run = [&] {
        uint64_t start = engine::Time::FrameCount(), done = 0;
        RM().LoadResourceAsync<DataAsset>(RANGE, [&](std::shared_ptr<DataAsset>) { done = engine::Time::FrameCount(); });
        FramesUntil([&] { return done != 0; });
        return done - start;
    };
    const uint64_t first = run();
    Restart(FixtureDir());
    EXPECT_EQ(run(), first);
    EXPECT_GT(first, 2u);
}

TEST_F(ResourceTest, SynchronousRequestDuringAnAsynchronousLoadIsRefused) {
    std::shared_ptr<ObjectTemplate> got;
    RM().LoadResourceAsync<ObjectTemplate>(TILE, [&](std::shared_ptr<ObjectTemplate> t) { got = t; });
    Frame(2);  // the bundle's read has started
    ASSERT_FALSE(got);
    EXPECT_FALSE(RM().LoadResource<ObjectTemplate>(DOOR));
    EXPECT_TRUE(Log().Contains("同步请求的资源正在进行异步加载，无法继续请求"));
    EXPECT_FALSE(RM().IsCached(Crc32::GetCrc32(DOOR)));
    ASSERT_TRUE(FramesUntil([&] { return got != nullptr; }));
    EXPECT_EQ(BundleRefs("prefab_level"), 1);
    // Now the bundle is loaded, the synchronous load works and counts it.
    EXPECT_TRUE(RM().LoadResource<ObjectTemplate>(DOOR));
    EXPECT_EQ(BundleRefs("prefab_level"), 2);
}

TEST_F(ResourceTest, SynchronousLoadFinishingFirstIsJoinedByTheAsyncLoad) {
    ASSERT_TRUE(RM().LoadResource<ObjectTemplate>(DOOR));  // its bundle is now loaded
    std::shared_ptr<ObjectTemplate> got;
    RM().LoadResourceAsync<ObjectTemplate>(TILE, [&](std::shared_ptr<ObjectTemplate> t) { got = t; });
    auto sync = RM().LoadResource<ObjectTemplate>(TILE);
    ASSERT_TRUE(sync);
    ASSERT_TRUE(FramesUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got, sync);
    EXPECT_EQ(Entry(TILE)->RefCount(), 2);
    EXPECT_EQ(BundleRefs("prefab_level"), 2);  // one per cached asset
}

TEST_F(ResourceTest, LastReleaseDuringAnAsyncBundleLoadCancelsIt) {
    auto op = ABM().LoadAssetBundleAsync("prefab_level");
    ASSERT_TRUE(op);
    Frame(2);
    EXPECT_EQ(op->state, EOperationState::Start);
    ABM().UnLoadAssetBundle("prefab_level");
    EXPECT_EQ(ABM().GetAssetBundleItem("prefab_level"), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return op->isDone(); }));
    EXPECT_TRUE(op->IsFailed());
    EXPECT_EQ(LiveBundles(), 0);  // handed over and unloaded at once
    auto fresh = ABM().LoadAssetBundleAsync("prefab_level");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, op);
    ASSERT_TRUE(FramesUntil([&] { return fresh->isDone(); }));
    EXPECT_FALSE(fresh->IsFailed());
    EXPECT_EQ(LiveBundles(), 1);
    EXPECT_EQ(BundleRefs("prefab_level"), 1);
}

TEST_F(ResourceTest, ClearResourceCancelsTempLoadsAndTheirWaiters) {
    bool called = false;
    RM().LoadResourceAsync<ObjectTemplate>(PANEL, [&](std::shared_ptr<ObjectTemplate>) { called = true; }, EA::Temp);
    Frame();
    RM().ClearResource(EA::Temp);
    Frame(10);
    EXPECT_FALSE(called);
    EXPECT_FALSE(RM().IsLoading(Crc32::GetCrc32(PANEL)));
    EXPECT_EQ(Entry(PANEL)->RefCount(), 0);
    EXPECT_FALSE(RM().IsCached(Crc32::GetCrc32(PANEL)));
    EXPECT_EQ(BundleRefs("prefab_ui_testpanel"), 0);
    EXPECT_EQ(BundleRefs("texture_sprite_ui"), 0);
    // The atlas it asked for stays loaded, counted and registered.
    EXPECT_TRUE(RM().IsCached(Crc32::GetCrc32(ATLAS)));
    EXPECT_TRUE(RM().GetAtlasHandler().GetAtlas("UIAtlas"));
    EXPECT_EQ(LiveBundles(), 1);  // the atlas's bundle
}

TEST_F(ResourceTest, CallbackUnderAGoneOwnerDoesNotRunAndGivesItsReferenceBack) {
    bool called = false;
    {
        engine::Lifetime owner;
        RM().LoadResourceAsync<DataAsset>(RANGE, [&](std::shared_ptr<DataAsset>) { called = true; }, EA::Persistent, owner.Life());
    }
    Frame(10);
    EXPECT_FALSE(called);
    EXPECT_TRUE(RM().IsCached(Crc32::GetCrc32(RANGE)));
    EXPECT_EQ(Entry(RANGE)->RefCount(), 0);
    EXPECT_EQ(RM().NoRefItems().size(), 1u);
}

// The library may be ended (shutdown, tests) while loads it started still run: their callbacks
// then call nothing of it, whatever becomes of them.
TEST_F(ResourceTest, LoadsThatOutliveTheLibraryCallNothingOfIt) {
    bool called = false;
    {
        engine::Lifetime owner;
        RM().LoadResourceAsync<ObjectTemplate>(PANEL, [&](std::shared_ptr<ObjectTemplate>) { called = true; }, EA::Persistent, owner.Life());
        RM().PreloadRes<engine::TextAsset>(NOTES, EA::Temp);
        Frame();
        ABSystem::ResourceManager::DestroyInstance();
    }
    Frame(10);
    EXPECT_FALSE(called);
}

// Tearing the library down as a run's end does, with loads still running and the scene ticking on:
// the loads are let go with it and never step into records that are gone.
TEST_F(ResourceTest, LoadsAreLetGoWhenTheLibraryIsTornDown) {
    bool called = false;
    RM().LoadResourceAsync<ObjectTemplate>(PANEL, [&](std::shared_ptr<ObjectTemplate>) { called = true; });
    Frame();
    ABSystem::AsyncOperationManager& ops = ABSystem::AsyncOperationManager::Instance();
    ASSERT_GT(ops.RunningCount() + ops.WaitingCount(), 0);
    ops.DropAll();
    EXPECT_EQ(ops.RunningCount() + ops.WaitingCount(), 0);
    ABSystem::ObjectManager::DestroyInstance();
    ABSystem::ResourceManager::DestroyInstance();
    ABSystem::AssetBundleManager::DestroyInstance();
    engine::AssetLoadQueue::Clear();
    Frame(10);
    EXPECT_FALSE(called);
}

TEST_F(ResourceTest, PreloadLeavesTheAssetCachedAndUnreferenced) {
    RM().PreloadRes<engine::TextAsset>(NOTES, EA::Temp);
    ASSERT_TRUE(FramesUntil([&] { return RM().IsCached(Crc32::GetCrc32(NOTES)) && !RM().IsLoading(Crc32::GetCrc32(NOTES)); }));
    Frame(2);
    EXPECT_EQ(Entry(NOTES)->RefCount(), 0);
    EXPECT_EQ(Entry(NOTES)->AllocType, EA::Temp);
    ASSERT_EQ(RM().NoRefItems().size(), 1u);
    // A typed callback of the wrong type gets nothing, but keeps its reference like any other.
    std::shared_ptr<DataAsset> wrong = std::make_shared<DataAsset>("x", nullptr);
    RM().LoadResourceAsync<DataAsset>(NOTES, [&](std::shared_ptr<DataAsset> d) { wrong = d; });
    EXPECT_FALSE(wrong);
}

TEST_F(ResourceTest, LateDuplicateBundleHandOverIsUnloaded) {
    auto held = ABM().LoadAssetBundle(std::string("prefab_level"));
    ASSERT_TRUE(held);
    auto late = engine::AssetBundle::LoadFromFile(FixtureDir() / "AssetBundles/prefab_level");
    ASSERT_TRUE(late);
    ABM().OnAsyncLoadComplete(Crc32::GetCrc32("prefab_level"), late);
    EXPECT_TRUE(Log().Contains("回调流程异常"));
    EXPECT_FALSE(late->IsLoaded());
    EXPECT_TRUE(held->IsLoaded());
    EXPECT_EQ(ABM().GetAssetBundleItem("prefab_level")->AssetBundle, held);
    // A hand-over nobody waits for any more is unloaded too.
    auto orphan = engine::AssetBundle::LoadFromFile(FixtureDir() / "AssetBundles/config");
    ABM().OnAsyncLoadComplete(Crc32::GetCrc32("config"), orphan);
    EXPECT_FALSE(orphan->IsLoaded());
}

TEST_F(ResourceTest, CallbacksWithoutAnInvokerHoldTheOperation) {
    Frame();
    auto op = Probe();
    op->callbackInvoker = nullptr;
    op->AddCallback({[](const OperationResult&) {}, {}, nullptr});
    Driver().AddOperation(op);
    Frame(4);
    EXPECT_EQ(Log().Count(engine::LogLevel::Error, "callbackInvoker 未赋值"), 2);
    EXPECT_EQ(op->state, EOperationState::ActionFinish);
    EXPECT_EQ(Driver().RunningCount(), 1);
}
