/*
 * Drives the hero's animation wrapper on a skeletal player with hand-timed clips and checks which
 * clip plays, at what pace, when the hit and done callbacks run and which sounds are requested.
 * The fixture starts the resource and sound singletons against a headless audio backend and gives
 * the wrapper a function that reads hp, so a test can change hp between two calls. Tests start an
 * animation, step time with Run and compare counters raised by the callbacks. Teardown releases
 * the wrapper before the singletons, then puts the process-wide paths and settings back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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
#include "units/anim/AnimComp_Player.h"
#include "AnimFixture.h"

using namespace GameLogic;
using anim_test::AnimSceneTest;
using anim_test::Clip;

namespace {

// Each clip has a name, a length in seconds and its timed events. The tests' waits are worked out
// from these numbers, so changing a length or an event time means checking the Run calls too. For
// example, "attack2" lasts 2 s and has five "attack" events, which is where the five hits of the
// boss attack come from.
std::vector<Clip> HeroClips() {
    return {
        {"idle", 1.0f, {}},
        {"tired", 1.0f, {}},
        {"ready", 1.0f, {}},
        {"attack1_1", 0.6f, {{0.3f, "attack"}}},
        {"attack1_2", 0.6f, {{0.3f, "attack"}}},
        {"attack3", 0.8f, {{0.4f, "attack"}}},
        {"attack2", 2.0f, {{0.5f, "attack"}, {0.9f, "attack"}, {1.3f, "attack"}, {1.6f, "attack"}, {1.8f, "attack"}}},
        {"opendoor_1", 0.5f, {{0.4f, "attack"}}},
        {"opendoor_2", 0.4f, {}},
        {"retract", 0.3f, {}},
        {"sword_ready1", 0.3f, {}},
        {"sword_ready2", 0.5f, {}},
        {"skill_wood", 0.7f, {{0.2f, "attack"}}},
    };
}

// A hero piece, the built data set and a headless audio system with the game's SoundManager, so
// the sounds the wrapper asks for can be counted.
class PlayerAnimTest : public AnimSceneTest {
protected:
    void SetUp() override {
        AnimSceneTest::SetUp();
        // The content path belongs to the process, so the old one is kept for TearDown to restore.
        oldContent_ = engine::Paths::ContentPath();
        engine::Paths::SetContentPath(PB_CONTENT_DIR);
        // The settings now point at a member of this fixture, which is why TearDown has to detach
        // them before the fixture is destroyed.
        engine::Settings::Use(&store_);
        auto backend = std::make_unique<engine::NullAudioBackend>();
        // Taken before the move; the audio system owns the backend afterwards.
        null_ = backend.get();
        audio_ = std::make_unique<engine::AudioSystem>(std::move(backend));
        audio_->Attach(scene);
        scene.CreateObject("Main");
        ABSystem::ResourceManager::Instance().Initialize();
        SoundManager::Instance()->Initialize();
        hero = MakePiece(HeroClips(), nullptr, "Player");
        // The lambda captures the fixture and not the value, so the wrapper sees a new hp at its
        // next call.
        anim = std::make_unique<AnimComp_Player>(hero, nullptr, [this] { return hp; });
    }
    // The managers are singletons that would outlive the test, so they are destroyed here and the
    // next SetUp starts from new ones. The wrapper goes first, while the scene and managers still
    // exist.
    void TearDown() override {
        anim.reset();
        ABSystem::ObjectManager::DestroyInstance();
        ABSystem::ResourceManager::DestroyInstance();
        ABSystem::AssetBundleManager::DestroyInstance();
        ABSystem::AsyncOperationManager::DestroyDetached();
        engine::AssetLoadQueue::Clear();
        engine::Settings::Use(nullptr);
        engine::Paths::SetContentPath(oldContent_);
        AnimSceneTest::TearDown();
    }
    // Counts the Play records so far whose clip contains the name, as a part match, because a clip
    // may carry more than the bare sound name. The count runs over the whole test, so repeated
    // plays must be compared with an earlier count.
    int Sounds(const std::string& name) const {
        return static_cast<int>(std::count_if(null_->Records().begin(), null_->Records().end(), [&](const engine::AudioRecord& r) {
            return r.kind == engine::AudioRecord::Kind::Play && r.clip.find(name) != std::string::npos;
        }));
    }
    engine::SkeletalAnimation* Skeletal() const { return hero->GetComponent<engine::SkeletalAnimation>(); }

    // Must stay above the store, whose initializer already uses this directory's path.
    test::TempDir dir_;
    engine::SettingsStore store_{dir_.path() / "settings.json"};
    engine::NullAudioBackend* null_ = nullptr;
    std::unique_ptr<engine::AudioSystem> audio_;
    std::filesystem::path oldContent_;
    engine::GameObject* hero = nullptr;
    std::unique_ptr<AnimComp_Player> anim;
    int hp = 3;
};

}  // namespace

TEST_F(PlayerAnimTest, NormalAttacksAlternateFromTheStartOfEachRunWithAnOccasionalKick) {
    std::vector<int> indices;
    for (int run = 0; run < 50; ++run) {
        anim->ResetAttackAnimIndex();
        for (int i = 0; i < 6; ++i) indices.push_back(anim->GetNorAttackIndex());
        // The marker is no possible index; it tells the loop below to expect 0 again, since each
        // run starts with a reset.
        indices.push_back(-1);  // run boundary
    }
    // Without the kicks each run reads 0, 1, 0, 1, ...; a kick (2) leaves the alternation as it was.
    int kicks = 0, draws = 0, expected = 0;
    for (int index : indices) {
        if (index == -1) {
            expected = 0;
            continue;
        }
        ++draws;
        // A kick is skipped without moving the expected value on, so 0, 2, 1 is a valid run while
        // 0, 2, 0 is not.
        if (index == 2) {
            ++kicks;
            continue;
        }
        EXPECT_EQ(index, expected);
        expected = 1 - expected;
    }
    // 50 runs of 6 give 300 draws, so the count must lie between 13 and 47, around an expected 30.
    // The bounds are wide because the kicks are random.
    EXPECT_GT(kicks, draws * 4 / 100);  // about one in ten
    EXPECT_LT(kicks, draws * 16 / 100);
}

TEST_F(PlayerAnimTest, ANormalAttackPlaysItsNameAndSoundAtItsPaceAndHitsAtTheEvent) {
    const char* names[] = {"attack1_1", "attack1_2", "attack3"};
    // Runs parallel to the names: the position of the clip found picks the sound expected with it.
    const char* sounds[] = {"player_attack_1", "player_attack_2", "kick"};
    for (int attack = 0; attack < 8; ++attack) {
        SCOPED_TRACE(attack);
        int hits = 0, done = 0;
        const float length = anim->PlayAttackNormal(2.0f, ESlotType::Goblin, [&] { ++hits; }, [&] { ++done; });
        const std::string name = Current(hero);
        const auto it = std::find(std::begin(names), std::end(names), name);
        ASSERT_NE(it, std::end(names)) << name;
        const std::string sound = sounds[it - std::begin(names)];
        // Counted after the attack has begun, so the later increase by one shows that the sound
        // did not come at the start.
        const int soundsBefore = Sounds(sound);
        EXPECT_FLOAT_EQ(length, Skeletal()->State().GetCurrent(0)->Animation().duration / 2.0f);
        EXPECT_EQ(anim->AttackTrackEntry(), Skeletal()->State().GetCurrent(0));
        EXPECT_FLOAT_EQ(Skeletal()->TimeScale(), 2.0f);
        // At double pace "attack1_1" lasts 0.6 / 2 = 0.3 s. Running 0.25 s covers 0.5 s of the
        // clip, past its event at 0.3 but short of its end, so the hit has come and the completion
        // has not.
        Run(length - 0.05f);
        EXPECT_EQ(hits, 1);
        EXPECT_EQ(Sounds(sound), soundsBefore + 1);  // the sound comes with the hit
        EXPECT_EQ(done, 0);
        Run(0.1f);
        EXPECT_EQ(done, 1);
        EXPECT_FLOAT_EQ(Skeletal()->TimeScale(), 1.0f);
    }
}

TEST_F(PlayerAnimTest, TheHeroHitsAtEveryEventOfItsAnimationAndNoLonger) {
    int hits = 0, done = 0;
    const float length = anim->PlayAttackBoss(2.0f, ESlotType::Boss, [&] { ++hits; }, [&] { ++done; });
    EXPECT_FLOAT_EQ(length, 1.0f);  // the combo's 2 s over the given pace...
    EXPECT_FLOAT_EQ(Skeletal()->TimeScale(), 1.0f);  // ...though it plays at normal speed
    EXPECT_EQ(Sounds("attack_combo"), 1);
    // The clip takes its full 2 s although the returned length was 1 s, so the wait follows the
    // clip and not the return value.
    Run(2.1f);
    EXPECT_EQ(hits, 5);
    EXPECT_EQ(done, 1);
    // The hit callback ended with the animation: an "attack" event of what plays next deals nothing.
    anim->PlayIdle();
    // The true result shows that the event did arrive; the unchanged count then means the wrapper
    // had dropped its callback.
    EXPECT_TRUE(Skeletal()->State().FireEvent(0, "attack"));
    EXPECT_EQ(hits, 5);

    // The skills' attacks hit at their events too, and end their hit callback with the animation.
    anim->PlayAttack("skill_wood", [&] { ++hits; }, [&] { ++done; }, false);
    Run(0.8f);
    EXPECT_EQ(hits, 6);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Current(hero), "skill_wood");
}

TEST_F(PlayerAnimTest, TheDoorAttackOpensWaitsForTheMoveAndEnds) {
    int hits = 0, done = 0;
    // The returned 0.5 s is the full length of the first clip, although that clip is cut after the
    // 0.3 s passed in.
    const float length = anim->PlayAttackDoor(0.3f, [&] { ++hits; }, [&] { ++done; });
    EXPECT_FLOAT_EQ(length, 0.5f);  // "opendoor_1"
    EXPECT_EQ(Current(hero), "opendoor_1");
    Run(0.25f);
    EXPECT_EQ(Current(hero), "opendoor_1");
    Run(0.1f);
    EXPECT_EQ(Current(hero), "opendoor_2");  // 0.3 s after "opendoor_1" began, before its hit
    EXPECT_EQ(hits, 0);
    // "opendoor_2" starts at 0.3 s and lasts 0.4 s, so the attack ends at about 0.7 s. This step
    // reaches 0.65 s, the next one 0.85 s.
    Run(0.3f);
    EXPECT_EQ(done, 0);
    Run(0.2f);
    EXPECT_EQ(done, 1);
}

TEST_F(PlayerAnimTest, PosesFollowTheHerosHitPoints) {
    anim->PlayIdle();
    EXPECT_EQ(Current(hero), "idle");
    hp = 1;
    anim->PlayIdle();
    EXPECT_EQ(Current(hero), "tired");
    EXPECT_TRUE(Skeletal()->State().GetCurrent(0)->Loop());
    anim->PlayReady(true);
    EXPECT_EQ(Current(hero), "ready");
    // Leaving the ready pose goes through the same hit-point choice as PlayIdle, so with 1 point
    // it ends in "tired".
    anim->PlayReady(false);
    EXPECT_EQ(Current(hero), "tired");
    // Zero points give the plain idle pose, so the tired pose is not chosen for every low value.
    hp = 0;
    anim->PlayIdle();
    EXPECT_EQ(Current(hero), "idle");

    // Without a hit-point function the wrapper has nothing to ask and must fall back to the plain
    // idle pose.
    AnimComp_Player withoutHp(hero, nullptr, nullptr);
    withoutHp.PlayIdle();
    EXPECT_EQ(Current(hero), "idle");
}

TEST_F(PlayerAnimTest, RetractAndSkillReady) {
    hp = 1;
    int done = 0;
    // The callback checks the pose from inside: by the time it runs, the wrapper has already
    // replaced "retract". With hp at 1 the idle pose is "tired".
    anim->PlayRetract([&] {
        ++done;
        EXPECT_EQ(Current(hero), "tired");  // the idle pose comes first
    });
    EXPECT_EQ(Current(hero), "retract");
    EXPECT_EQ(Sounds("sword_back"), 1);
    Run(0.4f);
    EXPECT_EQ(done, 1);

    anim->PlaySkillReady();
    EXPECT_EQ(Sounds("skill_ready"), 1);
    EXPECT_EQ(Current(hero), "sword_ready1");
    // "sword_ready1" ends after 0.3 s and hands over to "sword_ready2", which loops until
    // something else is played.
    Run(0.4f);
    EXPECT_EQ(Current(hero), "sword_ready2");
    EXPECT_TRUE(Skeletal()->State().GetCurrent(0)->Loop());
}

TEST_F(PlayerAnimTest, AnAttackEndingWithTheHerosReleaseStillRestoresThePace) {
    int hits = 0;
    // The done callback destroys the wrapper that is calling it. The pace of 1.5 was set on the
    // piece's own player, which lives on, so it has to be back at 1 even though the wrapper is
    // gone.
    anim->PlayAttackNormal(1.5f, ESlotType::Goblin, [&] { ++hits; }, [&] { anim.reset(); });
    Run(1.0f);
    EXPECT_FALSE(anim);
    EXPECT_EQ(hits, 1);
    EXPECT_FLOAT_EQ(Skeletal()->TimeScale(), 1.0f);

    anim = std::make_unique<AnimComp_Player>(hero, nullptr, nullptr);
    anim->PlayAttackBoss(1.0f, ESlotType::Boss, [&] { ++hits; }, [&] { ++hits; });
    // 0.6 s passes the first event at 0.5 s but not the second at 0.9 s. Reset then drops the
    // remaining hits and the completion, which would also raise the counter.
    Run(0.6f);
    anim->Reset();
    Run(2.0f);
    EXPECT_EQ(hits, 2);  // the first combo hit only
}
