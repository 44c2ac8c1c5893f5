#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "framework/states/GameEntry.h"
#include "framework/states/GameState.h"
#include "framework/states/Main.h"
#include "framework/states/MonoSingleton.h"
#include "resources/MonoSingleton.h"
#include "resources/Singleton.h"
#include "engine/platform/null/NullPlatform.h"
#include "support/GuideSave.h"
#include "support/TempDir.h"

namespace GameLogic {
class AngerProbe : public MonoSingleton<AngerProbe> {};
}  // namespace GameLogic

class Probe : public MonoSingleton<Probe> {};

namespace ABSystem {
class LibProbe final : public MonoSingleton<LibProbe> {};
struct LibStore : Singleton<LibStore> {
    ~LibStore() { seenWhileDying = HasInstance(); }
    static inline bool seenWhileDying = true;
    int n = 0;
};
}  // namespace ABSystem

namespace {

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Application::Reset();
        engine::Settings::Use(&store);
        // The run loads and saves the player data there, never in the user's data directory.
        savedData_ = engine::Paths::PersistentDataPath();
        engine::Paths::SetPersistentDataPath(dir.path());
    }
    void TearDown() override {
        GameState::Reset();
        engine::Settings::Use(nullptr);
        engine::Paths::SetPersistentDataPath(savedData_);
    }
    test::TempDir dir;
    engine::SettingsStore store{dir.path() / "settings.json"};
    engine::LogCapture log;
    std::filesystem::path savedData_;
};

}  // namespace

TEST_F(StartupTest, MonoSingletonNeedsMainAndIsNamedAfterItsType) {
    engine::Scene scene;
    EXPECT_EQ(Probe::Instance(), nullptr) << "no Main object: nothing";
    engine::GameObject* main = scene.CreateObject("Main");
    Probe* p = Probe::Instance();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetGameObject()->GetParent(), main);
    EXPECT_EQ(p->GetGameObject()->Name(), "Probe");
    EXPECT_EQ(Probe::Instance(), p);
    EXPECT_EQ(GameLogic::AngerProbe::Instance()->GetGameObject()->Name(), "GameLogic.AngerProbe");
    // A second component of the type does not replace the first.
    scene.CreateObject("Other")->AddComponent<Probe>();
    EXPECT_EQ(Probe::Instance(), p);
}

TEST_F(StartupTest, MonoSingletonTakesTheOneInTheScene) {
    engine::Scene scene;
    Probe* placed = scene.CreateObject("Placed")->AddComponent<Probe>();
    EXPECT_EQ(Probe::Instance(), placed);
}

TEST_F(StartupTest, StartChainEndsInTheMenuAndBackKeySavesTheStore) {
    test::WriteGuideProgressSave(dir.path());  // a returning player: no first level to play
    engine::Scene scene;
    engine::NullPlatform platform({});
    ASSERT_TRUE(GameEntry::Start(scene, platform, {}, nullptr));
    EXPECT_EQ(GameState::CurStateName(), "");
    scene.Tick(1.0 / 60);
    EXPECT_EQ(GameState::CurStateName(), "MenuState");
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_NE(scene.Find("/UIRoot/BottomCanvas"), nullptr);
    EXPECT_NE(scene.Find("/UIRoot/UICamera"), nullptr);
    EXPECT_NE(scene.Find("/BoardRoot"), nullptr);

    const int saves = store.SaveCount();
    engine::Application::SetBackKeyDown(true);
    scene.Tick(1.0 / 60);
    EXPECT_EQ(store.SaveCount(), saves + 1);
    EXPECT_EQ(GameState::CurStateName(), "MenuState") << "the back key does not change the state";
    engine::Application::SetBackKeyDown(false);
    scene.Tick(1.0 / 60);
    EXPECT_EQ(store.SaveCount(), saves + 1);

    scene.BroadcastApplicationPause(true);
    scene.BroadcastApplicationPause(false);
    EXPECT_EQ(store.SaveCount(), saves + 3);
    scene.BroadcastApplicationQuit();
    EXPECT_EQ(store.SaveCount(), saves + 4);
    EXPECT_NE(Main::Instance(), nullptr) << "Main keeps its instance at the quit";
}

// The executable runs its own audio system; the start must not open a second device (which, with
// no device, said "no sound device" twice).
TEST_F(StartupTest, AStartUsesTheRunningAudioSystem) {
    engine::AudioConfig headless;
    headless.headless = true;
    engine::AudioSystem host(engine::CreateAudioBackend(headless));
    engine::Scene scene;
    host.Attach(scene);
    engine::NullPlatform platform({});
    ASSERT_TRUE(GameEntry::Start(scene, platform, {}, nullptr));  // not headless: it would ask for a device
    EXPECT_EQ(engine::AudioSystem::Current(), &host);
    GameEntry::Stop(scene);
    EXPECT_EQ(engine::AudioSystem::Current(), &host);
}

// The resource library's component singleton shares the game's lookup but never gives nothing: a
// detached instance without a scene, the root without "Main", inactive ones count.
TEST_F(StartupTest, ResourceMonoSingletonIsTheGameOnesLookupThatNeverGivesNothing) {
    using ABSystem::LibProbe;
    LibProbe& detached = LibProbe::Instance();
    EXPECT_EQ(&LibProbe::Instance(), &detached);
    EXPECT_EQ(detached.GetGameObject(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ABSystem.LibProbe: no scene; running detached"), 1);
    {
        engine::Scene scene;
        LibProbe& made = LibProbe::Instance();
        ASSERT_NE(made.GetGameObject(), nullptr);
        EXPECT_EQ(made.GetGameObject()->GetParent(), nullptr) << "no Main: at the root";
        EXPECT_EQ(made.GetGameObject()->Name(), "ABSystem.LibProbe");
        EXPECT_EQ(Probe::Instance(), nullptr) << "the game's contract: nothing without Main";
    }
    engine::Scene scene;
    engine::GameObject* main = scene.CreateObject("Main");
    engine::GameObject* off = scene.CreateObject("Off");
    off->SetActive(false);  // never awake: nothing stored itself
    LibProbe* inactive = off->AddComponent<LibProbe>();
    Probe* inactiveProbe = off->AddComponent<Probe>();
    EXPECT_EQ(&LibProbe::Instance(), inactive);
    Probe* probe = Probe::Instance();
    EXPECT_NE(probe, inactiveProbe) << "the game's contract takes active ones only";
    EXPECT_EQ(probe->GetGameObject()->GetParent(), main);
    LibProbe::DestroyDetached();
}

// The resource library's plain singleton may end; its destructor sees no instance, and the next
// access makes a fresh one.
TEST_F(StartupTest, ResourceSingletonEndsAndComesBackFresh) {
    using ABSystem::LibStore;
    LibStore::Instance().n = 5;
    EXPECT_TRUE(LibStore::HasInstance());
    LibStore::DestroyInstance();
    EXPECT_FALSE(LibStore::seenWhileDying);
    EXPECT_FALSE(LibStore::HasInstance());
    EXPECT_EQ(LibStore::Instance().n, 0);
    LibStore::DestroyInstance();
}
