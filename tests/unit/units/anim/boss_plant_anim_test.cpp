/*
 * Drives a boss plant's animation wrapper through attack, hurt, death and teardown in a small
 * scene, and checks what its child objects show at chosen moments. The fixture builds the objects
 * and their clips first and the wrapper last, handing it a callback that logs the level pointers
 * it receives. The tests then call a Play method and use Run to advance the scene and the global
 * scheduler together in 1/60 s steps. Times add up across the Run calls of a test, so changing one
 * step shifts the checks after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "units/anim/AnimComp_BossPlant.h"
#include "AnimFixture.h"

using namespace GameLogic;
using anim_test::AnimSceneTest;
using anim_test::Clip;

namespace {

// The plant's object: "Boss" (its skeleton, "die" at 0.5 s of "vine_boom"), "Eff_BaoZhao2" (the
// burst), "Eff_BaoZhao" (the blood, hidden) and "door".
class BossPlantAnimTest : public AnimSceneTest {
protected:
    void SetUp() override {
        AnimSceneTest::SetUp();
        plant = scene.CreateObject("BossPlant");
        boss = MakePiece({{"idle", 1.0f, {}},
                          {"vine_boom", 1.0f, {{0.5f, "die"}}},
                          {"injured_1", 0.3f, {}},
                          {"injured_2", 0.3f, {}},
                          {"injured_3", 0.3f, {}},
                          {"injured_4", 0.3f, {}},
                          {"angry", 0.3f, {}},
                          {"attack", 0.6f, {{0.3f, "attack"}}}},
                         plant, "Boss");
        burst = MakePiece({{"vine_boom", 0.6f, {}}}, plant, "Eff_BaoZhao2");
        blood = scene.CreateObject("Eff_BaoZhao", plant);
        blood->SetActive(false);
        door = scene.CreateObject("door", plant);
        anim = std::make_unique<AnimComp_BossPlant>(plant, [this](LevelControl* level) { boardCalls.push_back(level); });
    }
    void TearDown() override {
        // The wrapper goes while the scene objects it was built on still exist, and before the
        // base clears the global scheduler.
        anim.reset();
        AnimSceneTest::TearDown();
    }
    // A level controller stand-in: the wrapper only passes it on.
    LevelControl* Level() { return reinterpret_cast<LevelControl*>(&levelToken_); }

    engine::GameObject* plant = nullptr;
    engine::GameObject* boss = nullptr;
    engine::GameObject* burst = nullptr;
    engine::GameObject* blood = nullptr;
    engine::GameObject* door = nullptr;
    std::unique_ptr<AnimComp_BossPlant> anim;
    std::vector<LevelControl*> boardCalls;
    // Only its address is used, as a distinct non-null pointer to compare with what the board
    // callback logged.
    int levelToken_ = 0;
};

}  // namespace

TEST_F(BossPlantAnimTest, TheWrapperDrivesTheBossChild) {
    EXPECT_EQ(anim->GetSkeletalAnimation(), boss->GetComponent<engine::SkeletalAnimation>());
    EXPECT_EQ(anim->DieAnimPiece(), burst->GetComponent<engine::SkeletalAnimation>());
    EXPECT_EQ(anim->DieAnimBlood(), blood);
    EXPECT_EQ(anim->DoorObj(), door);
    int hits = 0;
    anim->PlayAttack([&] { ++hits; }, nullptr);
    EXPECT_EQ(Current(boss), "attack");
    // 0.7 s covers the whole 0.6 s clip, so its one event at 0.3 s has fired and a second hit
    // would show up in the count.
    Run(0.7f);
    EXPECT_EQ(hits, 1);
    anim->PlayScare();  // no scare pose
    EXPECT_EQ(Current(boss), "attack");
}

TEST_F(BossPlantAnimTest, TheDeathBreaksTheDoorAtTheDieEventAndCompletesAfterFiveSeconds) {
    int done = 0;
    anim->PlayDie([&] { ++done; }, Level());
    EXPECT_EQ(Current(boss), "vine_boom");
    Run(0.45f);
    EXPECT_TRUE(boardCalls.empty());
    EXPECT_TRUE(door->ActiveSelf());
    Run(0.1f);  // the "die" event
    EXPECT_EQ(boardCalls, std::vector<LevelControl*>{Level()});
    EXPECT_FALSE(door->ActiveSelf());
    EXPECT_TRUE(blood->ActiveSelf());
    EXPECT_EQ(Current(burst), "vine_boom");
    // The blood's hide timer started at the 0.5 s event and is due at 1.7 s; this step ends at
    // 0.45 + 0.1 + 1.1 = 1.65 s, just short of it.
    Run(1.1f);
    EXPECT_TRUE(blood->ActiveSelf());
    Run(0.2f);  // 1.2 s after the event
    EXPECT_FALSE(blood->ActiveSelf());
    Run(3.0f);  // 4.85 s after PlayDie
    EXPECT_EQ(done, 0);
    Run(0.2f);
    EXPECT_EQ(done, 1);
    // A further 5 s would expose a completion or a board call that repeats.
    Run(5.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(boardCalls.size(), 1u);
}

TEST_F(BossPlantAnimTest, ResetAndDestructionEndBothTimers) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "reset");
        // Each pass gets its own wrapper, so destruction is tried on one that was never reset. The
        // blood is hidden again because the reset pass ends with it showing.
        anim = std::make_unique<AnimComp_BossPlant>(plant, [this](LevelControl* level) { boardCalls.push_back(level); });
        blood->SetActive(false);
        int done = 0;
        anim->PlayDie([&] { ++done; }, Level());
        Run(0.6f);  // past the die event: the blood timer runs as well
        ASSERT_TRUE(blood->ActiveSelf());
        if (destroy) anim.reset();
        else anim->Reset();
        // This reaches 6.6 s after PlayDie, past both the blood's hide time of 1.7 s and the
        // completion at 5 s.
        Run(6.0f);
        EXPECT_EQ(done, 0);
        EXPECT_TRUE(blood->ActiveSelf());  // its hide timer went with the wrapper
    }
}

TEST_F(BossPlantAnimTest, HurtSequences) {
    struct Case {
        const char* what;
        std::function<void(AnimCallback)> play;
        std::vector<std::string> order;  // what plays, in turn
        bool completes;
        const char* last;  // what stays playing
    };
    // PlayBeAttack takes a different path with and without a callback: with one it goes through
    // "angry" to "injured_4", without one it ends on "injured_3". The second case drops its
    // callback, so its count has to stay 0.
    const Case cases[] = {
        {"hit", [this](AnimCallback cb) { anim->PlayBeAttack(std::move(cb)); }, {"injured_2", "angry", "injured_4"}, true, "injured_4"},
        {"hurt", [this](AnimCallback) { anim->PlayBeAttack(); }, {"injured_2", "injured_3"}, false, "injured_3"},
        {"foot", [this](AnimCallback cb) { anim->PlayFootBeAttack(std::move(cb)); }, {"injured_1", "injured_3"}, true, "injured_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int done = 0;
        c.play([&] { ++done; });
        for (const std::string& name : c.order) {
            EXPECT_EQ(Current(boss), name);
            Run(0.3f);
        }
        // The clips have used 0.3 s each, 0.9 s for a sequence of three; the extra 0.1 s lets the
        // last completion arrive and shows that the final pose is held.
        Run(0.1f);
        EXPECT_EQ(done, c.completes ? 1 : 0);
        EXPECT_EQ(Current(boss), c.last);
    }
}
