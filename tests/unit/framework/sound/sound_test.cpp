/*
 * Drives the sound manager and the goblin death sound against a null audio backend and checks the
 * commands that backend recorded. The fixture ties a temporary settings store, the backend, the
 * audio system, a scene and the resource manager together; a test then calls the sound classes,
 * ticks the scene where work waits for a frame, and searches the records by kind and clip name.
 * Stored switches are read when the manager is initialised, so they have to be planted before the
 * first Sound() call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Config/Const.h"
#include "engine/assets/AssetLoadQueue.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/helpers/GameRandom.h"
#include "framework/sound/GoblinDeadSound.h"
#include "framework/sound/SoundManager.h"
#include "resources/AssetBundleManager.h"
#include "resources/AsyncOperationManager.h"
#include "resources/Crc32.h"
#include "resources/ObjectManager.h"
#include "resources/ResourceManager.h"
#include "support/TempDir.h"

namespace {

using Kind = engine::AudioRecord::Kind;

// The built data set, a headless audio system and a scene with "Main".
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldContent_ = engine::Paths::ContentPath();
        engine::Paths::SetContentPath(PB_CONTENT_DIR);
        engine::Settings::Use(&store);
        auto backend = std::make_unique<engine::NullAudioBackend>();
        // Taken before std::move empties the unique_ptr. The audio system owns the backend from
        // then on, so null_ must not be used once audio_ is reset.
        null_ = backend.get();
        audio_ = std::make_unique<engine::AudioSystem>(std::move(backend));
        scene_ = std::make_unique<engine::Scene>();
        scene_->CreateObject("Main");
        audio_->Attach(*scene_);
        ABSystem::ResourceManager::Instance().Initialize();
    }
    // The resource singletons are global, so anything they had loaded would still be cached in the
    // next test. The scene goes before the audio system attached to it, and the settings store is
    // unregistered because it dies with the fixture.
    void TearDown() override {
        ABSystem::ObjectManager::DestroyInstance();
        ABSystem::ResourceManager::DestroyInstance();
        ABSystem::AssetBundleManager::DestroyInstance();
        scene_.reset();
        audio_.reset();
        ABSystem::AsyncOperationManager::DestroyDetached();
        engine::AssetLoadQueue::Clear();
        engine::Settings::Use(nullptr);
        engine::Paths::SetContentPath(oldContent_);
    }
    // Initialize runs on the first call only; later calls just look the instance up again.
    SoundManager& Sound() {
        SoundManager* s = SoundManager::Instance();
        if (!initialised_) s->Initialize();
        initialised_ = true;
        return *s;
    }
    void Frame() { scene_->Tick(1.0 / 60); }
    // Matches a part of the clip name, so "goblin_die" would also count plays of "goblin_die1".
    int Count(Kind kind, const std::string& clipPart) const {
        return static_cast<int>(std::count_if(null_->Records().begin(), null_->Records().end(), [&](const engine::AudioRecord& r) {
            return r.kind == kind && r.clip.find(clipPart) != std::string::npos;
        }));
    }
    // The cache is keyed by the CRC32 of the whole asset path: "btn_click" is looked up as
    // "Assets/ABResource/Sound/btn_click.wav".
    static bool Cached(const std::string& name) {
        return ABSystem::ResourceManager::Instance().IsCached(ABSystem::Crc32::GetCrc32("Assets/ABResource/Sound/" + name + ".wav"));
    }

    // Declared before store, whose initialiser needs the path; destruction runs the other way
    // round.
    test::TempDir dir;
    engine::SettingsStore store{dir.path() / "settings.json"};
    engine::LogCapture log;
    engine::NullAudioBackend* null_ = nullptr;
    std::unique_ptr<engine::AudioSystem> audio_;
    std::unique_ptr<engine::Scene> scene_;
    std::filesystem::path oldContent_;
    bool initialised_ = false;
};

TEST_F(SoundTest, OneShotsOverlapAndSwitchOffLoadsNothing) {
    Sound().PlayOneShot("btn_click");
    Sound().PlayOneShot("btn_click");
    Sound().PlayOneShot("");
    // Both plays of the same clip reach the backend in one frame; the second does not replace the
    // first.
    EXPECT_EQ(Count(Kind::Play, "btn_click"), 2);
    EXPECT_TRUE(Cached("btn_click"));
    Sound().SetSoundState(false);
    EXPECT_EQ(store.GetInt(SoundManager::key_soundstate), 0);
    // A clip not played earlier in this test, so a cache hit could come only from this call.
    Sound().PlayOneShot("boxopen");
    EXPECT_FALSE(Cached("boxopen")) << "nothing loaded with sound effects off";
    EXPECT_EQ(Count(Kind::Play, "boxopen"), 0);
    EXPECT_EQ(scene_->Find("Main/SoundManager/_soundSource")->GetComponent<engine::AudioSource>()->Mute(), true);
}

TEST_F(SoundTest, StoredTwoReadsAsOff) {
    // Written before the first Sound() call, which initialises the manager from the store. Only 1
    // would mean on.
    store.SetInt(SoundManager::key_soundstate, 2);
    store.SetInt(SoundManager::key_musicstate, 0);
    EXPECT_FALSE(Sound().SoundOn);
    EXPECT_FALSE(Sound().MusicOn);
    EXPECT_TRUE(Sound().MusicSource()->Mute());
}

TEST_F(SoundTest, MusicLoopsIsNotRestartedAndKeepsPlayingMuted) {
    int changes = 0;
    Sound().OnMusicStateChange = [&](bool) { ++changes; };
    Sound().PlayMusic("bgm_outlevel");
    Frame();
    Sound().PlayMusic("bgm_outlevel");
    EXPECT_EQ(Count(Kind::Play, "bgm_outlevel"), 1) << "the same piece is not restarted";
    ASSERT_TRUE(Sound().MusicSource()->IsPlaying());
    EXPECT_TRUE(Sound().MusicSource()->Loop());

    Sound().SetMusicState(false);
    Frame();
    EXPECT_TRUE(Sound().MusicSource()->IsPlaying()) << "muted, still playing";
    Sound().SetMusicState(true);
    EXPECT_EQ(Count(Kind::Play, "bgm_outlevel"), 1) << "switching back on resumes, no restart";
    // One call for each switch, off and on; starting a piece does not raise the callback.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(store.GetInt(SoundManager::key_musicstate), 1);

    Sound().PlayMusic("bgm_inlevel");
    EXPECT_EQ(Count(Kind::Play, "bgm_inlevel"), 1);
    EXPECT_FALSE(Cached("bgm_outlevel")) << "the old piece is released and dropped from the cache";
    EXPECT_EQ(Sound().MusicName(), "bgm_inlevel");
}

TEST_F(SoundTest, ReleasedTempOneShotIsStoppedBeforeItsSampleIsFreed) {
    Sound().PlayOneShot("plyaer_die");  // a second long
    Frame();
    // Drops the records of the start, so the Stop and Free found below come from the release.
    null_->ClearRecords();
    ABSystem::ResourceManager::Instance().ClearResource(EAllocType::Temp);
    Frame();
    const auto& records = null_->Records();
    auto stop = std::find_if(records.begin(), records.end(), [](auto& r) { return r.kind == Kind::Stop && r.clip.find("plyaer_die") != std::string::npos; });
    auto freed = std::find_if(records.begin(), records.end(), [](auto& r) { return r.kind == Kind::Free && r.clip.find("plyaer_die") != std::string::npos; });
    // Both must be found first: a missing Free would be end(), and the comparison of positions
    // would then pass without proof.
    ASSERT_NE(stop, records.end());
    ASSERT_NE(freed, records.end());
    EXPECT_LT(stop - records.begin(), freed - records.begin());
}

TEST_F(SoundTest, GoblinDeathsInOneFrameGiveOneSoundPickedLast) {
    Sound();
    CommonFunction::SeedMRandom(77);
    // Same seed as the shared generator, so both give the same draws as long as each Play() takes
    // exactly one number from 0 to 49.
    GameRandom replica(77);
    std::string expected;
    GoblinDeadSound* g = GoblinDeadSound::Instance();
    for (int i = 0; i < 10; ++i) {
        g->Play();
        const int r = replica.Next(0, 50);
        expected = GoblinDeadSound::PickName(r);
        EXPECT_EQ(g->Armed(), expected) << "draw " << r;
    }
    // The ten calls only replaced the armed name; the tick plays the one left from the last draw.
    Frame();
    int plays = 0;
    // Counts plays of every clip, so a second death sound under another name would show up too.
    for (auto& r : null_->Records())
        if (r.kind == Kind::Play) ++plays;
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(Count(Kind::Play, expected), 1);
    Frame();
    EXPECT_EQ(g->Armed(), "");
}

TEST(GoblinDeadSoundPick, ThresholdsAre40And45Of50) {
    // Both edges of each range: 0 to 39, 40 to 44 and 45 to 49, which is 40, 5 and 5 of the 50
    // possible draws.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "goblin_die"}, {39, "goblin_die"}, {40, "goblin_die1"}, {44, "goblin_die1"}, {45, "goblin_die2"}, {49, "goblin_die2"}};
    for (const auto& [r, name] : cases) EXPECT_EQ(GoblinDeadSound::PickName(r), name) << r;
}

}  // namespace
