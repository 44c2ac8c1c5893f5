// The elites' sounds through the game's SoundManager on the null audio backend: the row's anger,
// attack, hurt and death sounds, and the charger's kill that plays "goblin_die" instead.
#include <gtest/gtest.h>

#include <algorithm>

#include "EliteFixture.h"
#include "engine/assets/AssetLoadQueue.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Settings.h"
#include "framework/sound/SoundManager.h"
#include "resources/AssetBundleManager.h"
#include "resources/AsyncOperationManager.h"
#include "resources/ObjectManager.h"
#include "resources/ResourceManager.h"
#include "support/TempDir.h"
#include "units/elite/Elite_2.h"
#include "units/elite/Elite_Snow.h"

using namespace GameLogic;

namespace {

// Plays one spitter and one charger on the small board with the SoundManager running over an audio
// backend that records plays, then counts the records by clip name. The fixture's SetUp must
// finish before the pieces are made, and TearDown first ends the board and then the resource
// singletons. Content path and settings are global state, so both are put back for the next test.
class EliteSoundTest : public elitetest::EliteTest {
protected:
    void SetUp() override {
        EliteTest::SetUp();
        oldContent_ = engine::Paths::ContentPath();
        engine::Paths::SetContentPath(PB_CONTENT_DIR);
        engine::Settings::Use(&store_);
        auto backend = std::make_unique<engine::NullAudioBackend>();
        // The raw pointer is taken before the move because audio_ owns the backend afterwards;
        // null_ is valid only while audio_ lives.
        null_ = backend.get();
        audio_ = std::make_unique<engine::AudioSystem>(std::move(backend));
        audio_->Attach(scene);
        scene.CreateObject("Main");
        ABSystem::ResourceManager::Instance().Initialize();
        SoundManager::Instance()->Initialize();
    }
    void TearDown() override {
        EliteTest::TearDown();
        ABSystem::ObjectManager::DestroyInstance();
        ABSystem::ResourceManager::DestroyInstance();
        ABSystem::AssetBundleManager::DestroyInstance();
        ABSystem::AsyncOperationManager::DestroyDetached();
        engine::AssetLoadQueue::Clear();
        // The store is a member and dies with the fixture, so the global pointer to it must be
        // cleared first.
        engine::Settings::Use(nullptr);
        engine::Paths::SetContentPath(oldContent_);
    }
    int Sounds(const std::string& name) const {
        // Matches a fragment of the clip name, so a folder or extension around it does not matter.
        return static_cast<int>(std::count_if(null_->Records().begin(), null_->Records().end(), [&](const engine::AudioRecord& r) {
            return r.kind == engine::AudioRecord::Kind::Play && r.clip.find(name) != std::string::npos;
        }));
    }
    Config::MonsterData Sounding(Config::MonsterData row, const std::string& prefix) {
        row.SoundAngry = prefix + "_angry";
        row.SoundHurt = prefix + "_hurt";
        row.SoundDie = prefix + "_die";
        row.SoundAttack = prefix == "yeti" ? "yeti_charge" : "snake_spit";
        return row;
    }

    // Must stay declared before store_, whose path is built from it.
    test::TempDir dir_;
    engine::SettingsStore store_{dir_.path() / "settings.json"};
    engine::NullAudioBackend* null_ = nullptr;
    std::unique_ptr<engine::AudioSystem> audio_;
    std::filesystem::path oldContent_;
};

}  // namespace

TEST_F(EliteSoundTest, TheSpitterPlaysItsRowsSoundsAndTheChargerDiesAsAGoblin) {
    auto* hero = PutHero(0, 0);
    hero->SetAttack(9);
    const Config::MonsterData snakeRow = Sounding(Row(302, "Elite_2", "1,1,0", 2), "snake");
    auto* snake = PutElite<Elite_2>(snakeRow, 3, 3);
    snake->StartRound();
    // Interval 1 and delay 0 make the first turn the angry one. Its 0.5 s wait is 30 frames, so 40
    // are enough.
    ASSERT_TRUE(RunTurn(snake, 40));
    snake->StartRound();
    // With 2 hit points the first hit hurts and the second kills. Both count as hurt, which gives
    // two hurt sounds and one death.
    snake->BeAttack(hero, 1);
    snake->BeAttack(hero, 1);
    const Config::MonsterData yetiRow = Sounding(Row(401, "Elite_Snow", "3,1,0,1", 1), "yeti");
    auto* yeti = PutElite<Elite_Snow>(yetiRow, 5, 5);
    yeti->BeAttack(hero, 1);
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(Sounds("snake_angry"), 1);
    EXPECT_EQ(Sounds("snake_spit"), 1);
    EXPECT_EQ(Sounds("snake_hurt"), 2);
    EXPECT_EQ(Sounds("snake_die"), 1);
    EXPECT_EQ(Sounds("yeti_die"), 0);
    EXPECT_EQ(Sounds("goblin_die"), 1);
}
