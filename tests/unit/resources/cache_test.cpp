// The bundle index, bundle reference counts, the resource cache and its allocation classes, over
// the packed fixture bundles.
#include "ResourceFixture.h"

#include "engine/assets/AudioClip.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "support/TempDir.h"

using namespace restest;
using engine::AssetKind;
using engine::DataAsset;
using engine::ObjectTemplate;
using engine::SpriteAtlas;
using engine::TextAsset;
using EA = EAllocType;

namespace {

// A data directory with a hand-made index and bundles.
struct CustomData {
    // Restart only points the library here, so this object must outlive every load that reads a
    // bundle from it.
    test::TempDir dir;
    nlohmann::json index = {{"ABList", nlohmann::json::array()}};
    std::filesystem::path Bundles() const { return dir.path() / "AssetBundles"; }
    // Adds a row in memory only; it takes effect once WriteIndex has run and the library has
    // restarted. A crc of 0 means the path's own CRC, while another value is written as given,
    // which lets two rows collide.
    void Entry(const std::string& path, const std::string& bundle, const std::string& asset, std::vector<std::string> deps = {}, uint32_t crc = 0) {
        index["ABList"].push_back({{"Path", path}, {"Crc", crc ? crc : ABSystem::Crc32::GetCrc32(path)}, {"ABName", bundle}, {"AssetName", asset},
                                   {"ABDependce", deps}, {"AtalsDependce", nlohmann::json::array()}});
    }
    // Packs the text unchecked, so a test can supply an index that is not valid JSON.
    void WriteIndex(const std::string& text) {
        engine::BundleWriter w;
        w.Add("AssetBundleConfig", AssetKind::Text, text);
        // A failed ASSERT returns from this helper only; the calling test carries on with its next
        // statement.
        ASSERT_TRUE(w.WriteTo(Bundles() / "assetbundleconfig", nullptr));
    }
    void WriteIndex() { WriteIndex(index.dump()); }
};

}  // namespace

// The size is exact, so packing one more asset into the fixture means changing it here too.
TEST_F(ResourceTest, IndexIsReadFromTheFixture) {
    // The fixture's own assets plus the generated placeholder art and sounds packed beside them.
    EXPECT_EQ(ABM().IndexSize(), 260u);
    auto* e = Entry(PANEL);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->ABName, "prefab_ui_testpanel");
    EXPECT_EQ(e->DependAssetBundle, std::vector<std::string>{"texture_sprite_ui"});
    // Bundles are listed by bundle name but atlases by asset path, because an atlas is loaded as
    // an asset in its own right.
    EXPECT_EQ(e->DependAtlas, std::vector<std::string>{ATLAS});
    engine::LogCapture log;
    EXPECT_FALSE(ABM().GetResourceItem(12345));
    EXPECT_TRUE(log.Contains("AB包资源获取失败：crc=12345"));
}

// An index that can't be read leaves the library running with no entries, while one bad row costs
// only that row. Each block restarts the library on its own directory.
TEST_F(ResourceTest, MissingDamagedOrDuplicateIndex) {
    {
        test::TempDir empty;
        Restart(empty.path());
        EXPECT_TRUE(Log().Contains("AssetBundleConfig is no exist!"));
        EXPECT_EQ(ABM().IndexSize(), 0u);
        EXPECT_FALSE(RM().LoadResource<ObjectTemplate>(PANEL));
        // With no record to take a path from, the message can name only the CRC.
        EXPECT_TRUE(Log().Contains("LoadResourceAssetBundle error: can not find crc " + std::to_string(ABSystem::Crc32::GetCrc32(PANEL)) +
                                   " in AssetBundleConfig"));
    }
    {
        CustomData d;
        d.WriteIndex("{ not json");
        Restart(d.dir.path());
        EXPECT_TRUE(Log().Contains("AssetBundleConfig is no exist!"));
    }
    {
        CustomData d;
        std::filesystem::create_directories(d.Bundles());
        engine::fs::WriteFileAtomic(d.Bundles() / "assetbundleconfig", "PBAB\x01\0\0\0garbage");
        Restart(d.dir.path());
        EXPECT_TRUE(Log().Contains("AssetBundleConfig is no exist!"));
    }
    {
        CustomData d;
        // Both rows claim CRC 77. The first keeps it and the second is logged and ignored, so the
        // lookup below finds bundle \"one\".
        d.Entry("Assets/ABResource/a.txt", "one", "a.txt", {}, 77);
        d.Entry("Assets/ABResource/b.txt", "two", "b.txt", {}, 77);
        // Path is a number here. The row is reported by its zero-based position, 2, and the two
        // rows before it remain usable.
        d.index["ABList"].push_back({{"Path", 5}});
        d.WriteIndex();
        Restart(d.dir.path());
        EXPECT_TRUE(Log().Contains("重复的Crc 资源名:b.txt ab包名：two"));
        EXPECT_TRUE(Log().Contains("AssetBundleConfig: ABList[2] is malformed and skipped"));
        ASSERT_TRUE(ABM().GetResourceItem(77));
        EXPECT_EQ(ABM().GetResourceItem(77)->ABName, "one");
    }
}

// Follows the counts up and down again. Two prefabs share a sprite bundle and an atlas, so each of
// those stands at 2, then 1 after the first drop, and is gone after the second.
TEST_F(ResourceTest, SharedDependencyBundlesAreCountedPerHolder) {
    ASSERT_TRUE(RM().LoadResource<ObjectTemplate>(PANEL));
    ASSERT_TRUE(RM().LoadResource<ObjectTemplate>(POPUP));
    EXPECT_EQ(BundleRefs("texture_sprite_ui"), 2);
    EXPECT_EQ(BundleRefs("prefab_ui_testpanel"), 1);
    // The atlas is a dependency of both: loaded, counted twice and registered.
    EXPECT_EQ(Entry(ATLAS)->RefCount(), 2);
    EXPECT_TRUE(RM().GetAtlasHandler().GetAtlas("UIAtlas"));

    // A release that keeps the asset cached gives back no bundle reference.
    EXPECT_FALSE(RM().ReleaseSource(PANEL));
    EXPECT_EQ(BundleRefs("prefab_ui_testpanel"), 1);
    // The count fell to zero, so the panel waits on the unreferenced list, still cached and still
    // holding its bundle. ReleaseSource answers false because nothing was dropped.
    EXPECT_EQ(RM().NoRefItems().size(), 1u);

    // Dropping it does.
    auto* panel = Entry(PANEL);
    // Loading it again takes it off the list with a count of 1, so the release below is a last
    // release, this time with the drop flag set.
    RM().LoadResource<ObjectTemplate>(PANEL);
    EXPECT_TRUE(RM().NoRefItems().empty());
    EXPECT_TRUE(RM().ReleaseSource(PANEL, true));
    // The record belongs to the index and outlives the drop; only its object, bundle and class are
    // cleared, so the pointer taken above stays usable.
    EXPECT_FALSE(panel->Obj);
    EXPECT_FALSE(panel->AssetBundle);
    EXPECT_EQ(panel->AllocType, EA::None);
    EXPECT_EQ(ABM().GetAssetBundleItem("prefab_ui_testpanel"), nullptr);
    EXPECT_EQ(BundleRefs("texture_sprite_ui"), 1);
    EXPECT_EQ(Entry(ATLAS)->RefCount(), 1);
    // The popup was the last holder, so the sprite bundle and the atlas go in the same call. The
    // atlas does not linger on the unreferenced list as the panel did.
    EXPECT_TRUE(RM().ReleaseSource(POPUP, true));
    EXPECT_EQ(ABM().RegisteredBundleCount(), 0u);
    EXPECT_FALSE(RM().IsCached(ABSystem::Crc32::GetCrc32(ATLAS)));
    EXPECT_FALSE(RM().GetAtlasHandler().GetAtlas("UIAtlas"));
    EXPECT_EQ(LiveBundles(), 0);
}

// A bundle is counted once per cached asset. The local pointer to the tile is not part of that
// count, so it can't keep the bundle loaded.
TEST_F(ResourceTest, TwoAssetsOfOneBundleUnloadItWithTheSecondDrop) {
    auto tile = RM().LoadResource<ObjectTemplate>(TILE);
    ASSERT_TRUE(RM().LoadResource<ObjectTemplate>(DOOR));
    EXPECT_EQ(BundleRefs("prefab_level"), 2);
    RM().ReleaseSource(TILE, true);
    EXPECT_EQ(BundleRefs("prefab_level"), 1);
    // The tile has left the cache, but the door still holds the bundle and the tile's contents
    // live as long as the bundle does.
    EXPECT_TRUE(tile->IsLoaded());
    RM().ReleaseSource(DOOR, true);
    EXPECT_EQ(ABM().GetAssetBundleItem("prefab_level"), nullptr);
    // The bundle went with its objects: a holder that did not count keeps an empty asset.
    EXPECT_FALSE(tile->IsLoaded());
    EXPECT_EQ(LiveBundles(), 0);
    // And can be loaded again.
    EXPECT_TRUE(RM().LoadResource<ObjectTemplate>(TILE));
    EXPECT_EQ(BundleRefs("prefab_level"), 1);
}

// Loads as Temp, Persistent, Temp leave the class at Persistent, since a lower request never pulls
// it down. ClearResource goes by class alone: the notes are dropped with two references
// outstanding.
TEST_F(ResourceTest, AllocationClassOnlyRisesAndClearResourceDropsTemp) {
    RM().LoadResource<DataAsset>(RANGE, EA::Temp);
    RM().LoadResource<DataAsset>(RANGE, EA::Persistent);
    RM().LoadResource<DataAsset>(RANGE, EA::Temp);
    EXPECT_EQ(Entry(RANGE)->AllocType, EA::Persistent);
    RM().LoadResource<TextAsset>(NOTES, EA::Temp);
    RM().LoadResource<TextAsset>(NOTES, EA::Temp);
    RM().ClearResource(EA::Temp);
    EXPECT_TRUE(RM().IsCached(ABSystem::Crc32::GetCrc32(RANGE)));
    // Each of the three loads added a reference, whatever class it asked for.
    EXPECT_EQ(Entry(RANGE)->RefCount(), 3);
    EXPECT_FALSE(RM().IsCached(ABSystem::Crc32::GetCrc32(NOTES)));  // whatever its count
    EXPECT_EQ(Entry(NOTES)->RefCount(), 0);
    // Both assets come from this bundle. Dropping the notes gave one count back, and the range
    // data holds one in spite of its three loads.
    EXPECT_EQ(BundleRefs("config"), 1);
}

// If the atlas took the class of the asset that pulled it in, clearing Temp would remove it from
// under the popup. Its count goes 1 with the panel, 2 with the popup, and back to 1 once the panel
// is cleared.
TEST_F(ResourceTest, DependentAtlasIsPersistentEvenForATempAsset) {
    RM().LoadResource<ObjectTemplate>(PANEL, EA::Temp);
    EXPECT_EQ(Entry(ATLAS)->AllocType, EA::Persistent);
    RM().LoadResource<ObjectTemplate>(POPUP, EA::Persistent);
    RM().ClearResource(EA::Temp);
    EXPECT_FALSE(RM().IsCached(ABSystem::Crc32::GetCrc32(PANEL)));
    // The persistent screen keeps its atlas.
    auto atlas = RM().GetAtlasHandler().GetAtlas("UIAtlas");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->IsLoaded());
    EXPECT_EQ(Entry(ATLAS)->RefCount(), 1);
}

// The class rises only while an entry stays cached. A drop resets it, so the later Temp request is
// taken as it is and ClearResource can remove the asset.
TEST_F(ResourceTest, DroppedEntryStartsOverWithTheNextRequestsClass) {
    RM().LoadResource<DataAsset>(RANGE, EA::Persistent);
    RM().ReleaseSource(RANGE, true);
    RM().LoadResource<DataAsset>(RANGE, EA::Temp);
    EXPECT_EQ(Entry(RANGE)->AllocType, EA::Temp);
    RM().ClearResource(EA::Temp);
    EXPECT_FALSE(RM().IsCached(ABSystem::Crc32::GetCrc32(RANGE)));
}

// The asset itself loads and only the type check fails. It therefore stays cached with a count of
// 0 on the unreferenced list, and the correctly typed load after it brings the count to 1, not 2.
TEST_F(ResourceTest, TypedLoadOfTheWrongTypeGivesItsReferenceBack) {
    EXPECT_FALSE(RM().LoadResource<TextAsset>(RANGE));
    EXPECT_TRUE(Log().Contains("LoadResource is null : TextAsset " + RANGE));
    auto* e = Entry(RANGE);
    EXPECT_EQ(e->RefCount(), 0);
    ASSERT_EQ(RM().NoRefItems().size(), 1u);
    EXPECT_EQ(RM().NoRefItems()[0], e);
    auto data = RM().LoadResource<DataAsset>(RANGE);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Data()["RangeList"][0]["Name"], "Cross");
    EXPECT_EQ(e->RefCount(), 1);
}

// Covers a release of something never loaded and one release more than there were loads. Neither
// may upset the cache.
TEST_F(ResourceTest, ReleasingTooOftenIsLogged) {
    const uint32_t crc = ABSystem::Crc32::GetCrc32(SOUND);
    EXPECT_FALSE(RM().ReleaseSource(SOUND));
    EXPECT_TRUE(Log().Contains("不存在资源：" + std::to_string(crc) + "  可能释放了多次"));
    EXPECT_FALSE(RM().ReleaseSource(""));
    EXPECT_FALSE(RM().ReleaseSource(0u));
    RM().LoadResource<engine::AudioClip>(SOUND);
    RM().ReleaseSource(SOUND);
    RM().ReleaseSource(SOUND);
    // One load and two releases take the count to -1. That is logged and the count is set back to
    // 0, so the next load starts from a true value.
    EXPECT_TRUE(Log().Contains("refcount < 0:-1 ,btn_click"));
    EXPECT_EQ(Entry(SOUND)->RefCount(), 0);
    // The extra release must not list the entry a second time.
    EXPECT_EQ(RM().NoRefItems().size(), 1u);
}

// The list of unreferenced assets is trimmed by a load, not by a release: once it holds more than
// 100 entries, the next new asset removes the 50 at the front.
TEST_F(ResourceTest, WashOutDropsTheFiftyOldestPastAHundred) {
    CustomData d;
    engine::BundleWriter w;
    std::vector<std::string> paths;
    for (int i = 0; i < 160; ++i) {
        const std::string name = "t" + std::to_string(i) + ".txt";
        paths.push_back("Assets/ABResource/Many/" + name);
        w.Add(name, AssetKind::Text, std::to_string(i));
        d.Entry(paths.back(), "many", name);
    }
    std::filesystem::create_directories(d.Bundles());
    ASSERT_TRUE(w.WriteTo(d.Bundles() / "many", nullptr));
    d.WriteIndex();
    Restart(d.dir.path());

    // Load and release in pairs leave each asset cached at a count of zero. The load at i = 100
    // finds 100 entries, which is not past the limit, and its release makes 101 with nothing
    // trimmed yet.
    for (int i = 0; i < 101; ++i) {
        ASSERT_TRUE(RM().LoadResource<TextAsset>(paths[i]));
        RM().ReleaseSource(paths[i]);
    }
    EXPECT_EQ(RM().NoRefItems().size(), 101u);
    // Loaded again: it leaves the list; released again: it stands once, at the end.
    RM().LoadResource<TextAsset>(paths[3]);
    EXPECT_EQ(RM().NoRefItems().size(), 100u);
    RM().ReleaseSource(paths[3]);
    EXPECT_EQ(RM().NoRefItems().back(), Entry(paths[3]));
    EXPECT_EQ(RM().NoRefItems().size(), 101u);

    // Finds 101 entries, so 50 go and 51 remain. The new asset is referenced and so is not on the
    // list.
    ASSERT_TRUE(RM().LoadResource<TextAsset>(paths[101]));
    EXPECT_EQ(RM().NoRefItems().size(), 51u);
    EXPECT_FALSE(RM().IsCached(ABSystem::Crc32::GetCrc32(paths[0])));
    // The oldest fifty are 0-2 and 4-50 (3 was released last).
    EXPECT_FALSE(RM().IsCached(ABSystem::Crc32::GetCrc32(paths[50])));
    EXPECT_TRUE(RM().IsCached(ABSystem::Crc32::GetCrc32(paths[51])));
    EXPECT_TRUE(RM().IsCached(ABSystem::Crc32::GetCrc32(paths[3])));
    // One count for each cached asset: the 51 still on the list plus the one just loaded.
    EXPECT_EQ(BundleRefs("many"), 52);
}

TEST_F(ResourceTest, MissingOrCorruptBundleFailsCleanly) {
    CustomData d;
    // \"own\" is never written to disk but its dependency is, so the load fails although the
    // dependency is good. Any count taken on \"dep\" has to be given back.
    d.Entry("Assets/ABResource/a.txt", "own", "a.txt", {"dep"});
    d.Entry("Assets/ABResource/b.txt", "broken", "b.txt");
    engine::BundleWriter dep;
    dep.Add("x", AssetKind::Text, "x");
    std::filesystem::create_directories(d.Bundles());
    ASSERT_TRUE(dep.WriteTo(d.Bundles() / "dep", nullptr));
    engine::BundleWriter b;
    b.Add("b.txt", AssetKind::Text, "hello");
    // Only the first 20 bytes are written, so the file exists but its contents are cut short.
    engine::fs::WriteFileAtomic(d.Bundles() / "broken", b.Finish().substr(0, 20));
    d.WriteIndex();
    Restart(d.dir.path());

    // The own bundle is missing: nothing is cached and no bundle count stays taken.
    EXPECT_FALSE(RM().LoadResource<TextAsset>("Assets/ABResource/a.txt"));
    EXPECT_TRUE(Log().Contains(" Load AssetBundle Error:" + (d.Bundles() / "own").string()));
    EXPECT_EQ(ABM().RegisteredBundleCount(), 0u);
    EXPECT_EQ(RM().CacheCount(), 0u);
    // Registration and loaded bundles are checked separately: a bundle could leave the register
    // and still be held in memory.
    EXPECT_EQ(LiveBundles(), 0);
    // A truncated bundle the same way, with the engine naming the file.
    EXPECT_FALSE(RM().LoadResource<TextAsset>("Assets/ABResource/b.txt"));
    EXPECT_TRUE(Log().Contains("broken: "));
    EXPECT_EQ(ABM().RegisteredBundleCount(), 0u);
    // The asynchronous form too: no callback, nothing under way, nothing counted.
    bool called = false;
    RM().LoadResourceAsync<TextAsset>("Assets/ABResource/a.txt", [&](std::shared_ptr<TextAsset>) { called = true; });
    // On failure the callback is not called at all, not even with null, so a caller can't count on
    // it to learn that a load has ended.
    Frame(6);
    EXPECT_FALSE(called);
    EXPECT_FALSE(RM().IsLoading(ABSystem::Crc32::GetCrc32("Assets/ABResource/a.txt")));
    EXPECT_EQ(ABM().RegisteredBundleCount(), 0u);
    // An asynchronous request takes its reference when it is made, so a failed load has to return
    // it.
    EXPECT_EQ(Entry("Assets/ABResource/a.txt")->RefCount(), 0);
    EXPECT_TRUE(Log().Contains("LoadResourceAsync error: bundle own is not loaded"));
    EXPECT_EQ(LiveBundles(), 0);
}

// The name climbs out of the bundle directory. The load must end as it does for a missing bundle,
// with the same message prefix and nothing registered.
TEST_F(ResourceTest, BundleNamesFromTheIndexMustBePlainFileNames) {
    CustomData d;
    d.Entry("Assets/ABResource/a.txt", "../../etc/passwd", "a.txt");
    d.WriteIndex();
    Restart(d.dir.path());
    EXPECT_FALSE(RM().LoadResource<TextAsset>("Assets/ABResource/a.txt"));
    EXPECT_TRUE(Log().Contains(" Load AssetBundle Error:"));
    EXPECT_EQ(ABM().RegisteredBundleCount(), 0u);
}

// Nothing in a request loads the atlas. Callbacks queue under its name until some asset brings it
// in, here the panel.
TEST_F(ResourceTest, EngineAtlasRequestWaitsForTheAtlas) {
    std::vector<std::string> answered;
    engine::SpriteAtlasManager::RequestAtlas("UIAtlas", [&](std::shared_ptr<SpriteAtlas> a) { answered.push_back("first:" + a->Name()); });
    engine::SpriteAtlasManager::RequestAtlas("UIAtlas", [&](std::shared_ptr<SpriteAtlas> a) { answered.push_back("second:" + a->Name()); });
    EXPECT_TRUE(answered.empty());
    EXPECT_EQ(RM().GetAtlasHandler().WaitingCount("UIAtlas"), 2u);
    RM().LoadResource<ObjectTemplate>(PANEL);
    // Both waiting callbacks ran inside LoadResource, in the order they were asked for, with no
    // frame needed.
    EXPECT_EQ(answered, (std::vector<std::string>{"first:UIAtlas", "second:UIAtlas"}));
    engine::SpriteAtlasManager::RequestAtlas("UIAtlas", [&](std::shared_ptr<SpriteAtlas>) { answered.push_back("now"); });
    // The atlas is now registered, so the request is answered before it returns.
    EXPECT_EQ(answered.back(), "now");
    // This lookup goes by asset path, whereas the waiting list and GetAtlas go by the atlas's
    // name.
    EXPECT_TRUE(RM().GetAtlasHandler().ContainAtlas(ATLAS));
}

// Cached entries are the index's own records, so reading the index anew would leave the cache
// pointing at records that are gone. The second call therefore warns and changes nothing.
TEST_F(ResourceTest, SecondInitializeKeepsTheIndexUnderALiveCache) {
    auto panel = RM().LoadResource<ObjectTemplate>(PANEL);
    ASSERT_TRUE(panel);
    RM().Initialize();
    // SetUp already made the first call, which gives no warning, so the count is exactly 1.
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning, "already initialised"), 1);
    EXPECT_TRUE(RM().LoadResource<ObjectTemplate>(PANEL)) << "the cached record is still valid";
}
