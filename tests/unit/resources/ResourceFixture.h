/*
 * Builds a fresh resource library around each test and takes it apart afterwards, with two
 * cloneable components for the fixture prefabs. Start points the content path at a data directory
 * before the library initialises, since the bundle index is read from there; Stop undoes that, and
 * Restart runs both to change directory in mid-test. Frame ticks the scene, and asynchronous loads
 * advance with it. The static accessors fetch the singletons anew on each call, so they work
 * across a Restart, whereas records fetched earlier belong to the old library.
 */
#pragma once
// A resource library over the packed fixture bundles (tests/data/abfixture) and a scene whose frames
// drive the asynchronous work. Every test starts from a fresh library.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLoadQueue.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "resources/AssetBundleManager.h"
#include "resources/AsyncOperationManager.h"
#include "resources/Crc32.h"
#include "resources/ObjectManager.h"
#include "resources/ObjectPool.h"
#include "resources/ResourceManager.h"

namespace restest {

// The library finds an asset by the CRC of its path, so these strings must match the index's paths
// character for character.
inline const std::string PANEL = "Assets/ABResource/Prefab/UI/TestPanel.prefab";
inline const std::string POPUP = "Assets/ABResource/Prefab/UI/TestPopup.prefab";
inline const std::string TILE = "Assets/ABResource/Prefab/Level/Tile.prefab";
inline const std::string DOOR = "Assets/ABResource/Prefab/Level/Door.prefab";
inline const std::string BROKEN = "Assets/ABResource/Prefab/Monster/Broken.prefab";
inline const std::string RANGE = "Assets/ABResource/Config/RangeData.asset";
inline const std::string NOTES = "Assets/ABResource/Config/Notes.txt";
inline const std::string ATLAS = "Assets/ABResource/Texture/Atlas/UIAtlas.spriteatlas";
inline const std::string SOUND = "Assets/ABResource/Sound/btn_click.wav";

inline std::filesystem::path FixtureDir() { return std::filesystem::path(PB_BINARY_DIR) / "testdata/abfixture"; }

// Components the fixture templates use.
class TestImage : public engine::Component {
public:
    std::string sprite;
    void ReadFields(const engine::TemplateFields& f) { sprite = f.String("sprite"); }
    std::string TypeName() const override { return "TestImage"; }
    ENGINE_CLONEABLE(TestImage)
    TestImage() = default;

protected:
    // Protected, so a test can't copy a component by accident. Declaring it suppresses the
    // implicit default constructor, which is why that one is spelled out above.
    TestImage(const TestImage&) = default;
};

// Holds one component reference and one object reference, so that both kinds get exercised when a
// template is read and when it is cloned.
class TestButton : public engine::Component {
public:
    engine::Ref<TestImage> target;
    engine::Ref<engine::GameObject> label;
    void ReadFields(const engine::TemplateFields& f) {
        target = f.ComponentAs<TestImage>("target");
        label = f.Object("label");
    }
    // The copy constructor copies both references as they stand, so a fresh clone still points at
    // the source's image and label until they are passed through the clone context.
    void RemapReferences(const engine::CloneContext& ctx) override {
        target = ctx.Map(target);
        label = ctx.Map(label);
    }
    std::string TypeName() const override { return "TestButton"; }
    ENGINE_CLONEABLE(TestButton)
    TestButton() = default;

protected:
    TestButton(const TestButton&) = default;
};

class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override { Start(FixtureDir()); }
    void TearDown() override { Stop(); }

    void Start(const std::filesystem::path& dataDir) {
        // Kept so that Stop can put it back; otherwise later tests in the process would inherit
        // this directory.
        oldContent_ = engine::Paths::ContentPath();
        engine::Paths::SetContentPath(dataDir);
        engine::ComponentRegistry::Register<TestImage>("TestImage");
        engine::ComponentRegistry::Register<TestButton>("TestButton");
        scene_ = std::make_unique<engine::Scene>();
        scene_->CreateObject("Main");
        // The capture opens before Initialize so that messages about a missing or damaged index
        // can be checked through Log().
        log_ = std::make_unique<engine::LogCapture>();
        ABSystem::ResourceManager::Instance().Initialize();
        // Taken after Initialize, so a bundle that stays loaded from start-up is not counted by
        // LiveBundles.
        baseBundles_ = engine::AssetBundle::LoadedCount();
    }
    // Managers go first, then the scene, then the queued asynchronous work. The log capture is
    // released last, so messages from the teardown still land in it.
    void Stop() {
        ABSystem::ObjectManager::DestroyInstance();
        ABSystem::ResourceManager::DestroyInstance();
        ABSystem::AssetBundleManager::DestroyInstance();
        scene_.reset();
        ABSystem::AsyncOperationManager::DestroyDetached();
        engine::AssetLoadQueue::Clear();
        // Operation ids start from 1 again, which tests comparing exact ids rely on.
        ABSystem::MAsyncOperationBase::ResetIds();
        ABSystem::ObjectPool::Clear();
        engine::ComponentRegistry::Unregister("TestImage");
        engine::ComponentRegistry::Unregister("TestButton");
        engine::Paths::SetContentPath(oldContent_);
        log_.reset();
    }
    void Restart(const std::filesystem::path& dataDir) {
        Stop();
        Start(dataDir);
    }

    // Each tick is a sixtieth of a second of game time, and no real time is waited for.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) scene_->Tick(1.0 / 60.0);
    }
    // Steps frames until the predicate holds; false after `limit` frames.
    template <class Pred>
    bool FramesUntil(Pred pred, int limit = 60) {
        // The predicate is tested before each frame, so a condition that already holds costs no
        // frame.
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            Frame();
        }
        // One more look after the last frame: with a limit of 60 there are up to 61 checks, and a
        // condition met by frame 60 still counts.
        return pred();
    }

    static ABSystem::ResourceManager& RM() { return ABSystem::ResourceManager::Instance(); }
    static ABSystem::AssetBundleManager& ABM() { return ABSystem::AssetBundleManager::Instance(); }
    static ABSystem::ObjectManager& OM() { return ABSystem::ObjectManager::Instance(); }
    static ABSystem::AsyncOperationManager& Driver() { return ABSystem::AsyncOperationManager::Instance(); }

    // Null when the index has no such path. The failed lookup's message goes to a capture that
    // ends with this call.
    static ABSystem::ResourceItem* Entry(const std::string& path) {
        engine::LogCapture quiet;
        return ABM().GetResourceItem(ABSystem::Crc32::GetCrc32(path));
    }
    // Gives 0 both for an unregistered bundle and for a count of zero; a test that must tell them
    // apart asks GetAssetBundleItem for null.
    static int BundleRefs(const std::string& bundle) {
        auto* item = ABM().GetAssetBundleItem(bundle);
        return item ? item->RefCount() : 0;
    }
    int LiveBundles() const { return engine::AssetBundle::LoadedCount() - baseBundles_; }
    engine::LogCapture& Log() { return *log_; }
    engine::Scene& GetScene() { return *scene_; }

private:
    std::filesystem::path oldContent_;
    // Owned through pointers so that Stop can end the scene and the log at set points and Start
    // can make new ones.
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<engine::LogCapture> log_;
    int baseBundles_ = 0;
};

}  // namespace restest
