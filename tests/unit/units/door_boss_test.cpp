// The statue and snowman door bosses on a small board: turn cycles, attack cells, the hands and
// cones hitting, the mends (cone counts, the death show cut short, cones counted by report), and
// release at any moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Config/Const.h"
#include "Config/MonsterData.h"
#include "board/BossFactory.h"
#include "Config/ScriptableConfigManager.h"
#include "board/BoardEnums.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/messaging/Scheduler.h"
#include "progress/PlayerData.h"
#include "unit/board/BoardFixture.h"
#include "units/BossDoorControl.h"
#include "units/Boss_LittleBuddha.h"
#include "units/Boss_SnowMan.h"
#include "units/BuddhaHand.h"
#include "units/DoorBossKinds.h"
#include "units/EnemyRecords.h"
#include "units/IceCone.h"
#include "units/PlayerUnit.h"

using namespace GameLogic;

namespace {

// Time moves in whole frames of this length, so waits below are a little longer than the timer or
// clip they cover, such as 0.6 s for a 0.5-s wait.
constexpr float kDt = 1.0f / 60.0f;

// One set serves both bosses. The attack strikes at 0.3 s of 0.6 s, and "dead" lasts 0.8 s; the
// waits in the death and release tests build on these.
std::vector<anim_test::Clip> BossClips() {
    return {{"idle", 0.5f, {}},   {"idle_2", 0.5f, {}},   {"angry", 0.5f, {}},   {"angry1", 0.4f, {}}, {"angry2", 0.5f, {}},
            {"attack", 0.6f, {{0.3f, "attack"}}},          {"injured", 0.4f, {}}, {"dead", 0.8f, {}},   {"enter", 0.6f, {}},
            {"enter_1", 0.8f, {}}, {"enter_2", 0.5f, {}}};
}
std::vector<anim_test::Clip> HandClips() {
    return {{"idle", 0.5f, {}}, {"angry", 0.4f, {}}, {"injured", 0.4f, {}}, {"dead", 0.6f, {}}, {"attack", 0.5f, {{0.25f, "attack"}}}};
}

// Puts one door boss and a hero on the base fixture's board and steps them frame by frame. The
// board owns the units, while tests hold plain pointers to them. Both monster rows are ready after
// SetUp, and a test that needs other values edits a row before it makes the boss.
class DoorBossTest : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        engine::Time::Reset();
        // There are two random sources, and both get a fixed seed so that random cells come out
        // the same on each run.
        engine::Random::InitState(7);
        CommonFunction::SeedMRandom(7);
        // The scheduler and the records outlive a test. Clearing them keeps old timers from firing
        // here and makes the first record the one of this test's first boss.
        Scheduler::Instance().Clear();
        EnemyRecords::Run().Clear();
        RegisterDoorBosses();
        // The loader ignores the path and gives the same JSON for each request. Its one range
        // holds the four direct neighbours of a cell, without the cell itself.
        ScriptableConfigManager::Instance().Initialize([](const std::string&) -> std::optional<nlohmann::json> {
            return nlohmann::json::parse(
                R"({"NodeRanges": [{"Name": "lingxing_1", "Range": [{"x": 1, "y": 0}, {"x": -1, "y": 0}, {"x": 0, "y": -1}, {"x": 0, "y": 1}]}]})");
        });
        pd = scene.CreateObject("PlayerData")->AddComponent<PlayerData>();
        pd->baseData.HP = 50;
        buddhaRow.ID = 601;
        buddhaRow.ScriptName = "Boss_LittleBuddha";
        buddhaRow.PrefabName = "Boss_LittleBuddha";
        buddhaRow.Hp = 10;
        buddhaRow.AttackRangeName = "lingxing_1";
        // Two fields: the attack interval in turns and the sound on entering.
        buddhaRow.CustomParams = "3,buddha_enter";
        // Copied first, so the snowman keeps the 10 hit points and differs just in the fields set
        // below.
        snowRow = buddhaRow;
        snowRow.ID = 801;
        snowRow.ScriptName = "Boss_SnowMan";
        snowRow.PrefabName = "Boss_SnowMan";
        snowRow.AttackRangeName = "0";
        // Four fields: the attack interval, the cones per attack, the most cones it can grow to,
        // and the sound on entering.
        snowRow.CustomParams = "3,2,6,snowman_enter";
    }
    // The board is cleared while the scene and scheduler still exist, because units being released
    // may still have clips and timers to stop. Retired units are freed by the flush, so it comes
    // before the base fixture takes the scene down.
    void TearDown() override {
        board->Clear();
        board->FlushRetired();
        hero = nullptr;
        Scheduler::Instance().Clear();
        BoardTest::TearDown();
    }

    engine::GameObject* Skeletal(const std::string& name, engine::GameObject* parent, const std::vector<anim_test::Clip>& clips) {
        engine::GameObject* obj = scene.CreateObject(name, parent);
        scene.CreateObject("body", obj);
        obj->AddComponent<engine::SkeletalAnimation>()->SetSkeletonData(anim_test::MakeSkeleton(clips, name));
        return obj;
    }
    // Hands the unit to the board, which owns it, then places it in its cell and sets it as the
    // controller's player. The bosses are given the controller and not the hero, so this step has
    // to come before a test asks for an attack range.
    PlayerUnit* PutHero(int x, int y) {
        engine::GameObject* obj = Skeletal("Player", nullptr, {{"idle", 0.5f, {}}, {"injured", 0.4f, {}}, {"dead", 0.8f, {}}});
        PlayerUnit* h = board->Adopt(std::make_unique<PlayerUnit>());
        h->Init(obj, ctrl.get());
        At(x, y)->Push(h);
        h->SetPosition(At(x, y)->Position);
        ctrl->Player = h;
        hero = h;
        return h;
    }
    Boss_LittleBuddha* PutBuddha() {
        engine::GameObject* root = scene.CreateObject("Boss_LittleBuddha");
        Skeletal("Body", root, BossClips());
        for (const char* name : {"LeftHand", "RightHand"}) {
            engine::GameObject* hand = Skeletal(name, root, HandClips());
            // The left hand rests at x = -1.6 and the right one at 1.6; the cycle test compares
            // with this value to see that the hand came back.
            hand->GetTransform()->SetLocalPosition({name[0] == 'L' ? -1.6f : 1.6f, 0, 0});
            hand->AddComponent<BuddhaHand>();
        }
        scene.CreateObject("door", root);
        auto* boss = board->Adopt(std::make_unique<Boss_LittleBuddha>());
        // Body, hands and door are all in place by now, so Init finds a complete tree.
        boss->Init(root, ctrl.get(), &buddhaRow);
        board->GetSlot(Const::DOOR_INDEX)->Push(boss);
        return boss;
    }
    Boss_SnowMan* PutSnowMan() {
        engine::GameObject* root = scene.CreateObject("Boss_SnowMan");
        Skeletal("Body", root, BossClips());
        engine::GameObject* door = scene.CreateObject("DoorCtl", root);
        scene.CreateObject("door", door);
        // Added after its "door" child exists, and before Init hands the tree to the boss.
        door->AddComponent<BossDoorControl>();
        scene.CreateObject("Txt_Hp", root)->AddComponent<engine::TextMesh>();
        auto* boss = board->Adopt(std::make_unique<Boss_SnowMan>());
        boss->Init(root, ctrl.get(), &snowRow);
        // A door boss goes into the slot of the door and not into a cell of the grid.
        board->GetSlot(Const::DOOR_INDEX)->Push(boss);
        return boss;
    }
    // Clips and their events come first, then timers. Retired units are freed last, so a unit
    // retired by either of them in this frame stays alive until both are done.
    void Step() {
        scene.Tick(kDt);
        Scheduler::Instance().Update();
        board->FlushRetired();
    }
    // One turn as the boss phase runs it: StartRound, then Update every frame until complete.
    bool Turn(DoorBoss* boss, float seconds = 10.0f) {
        // A round may complete inside this call; the loop is then skipped and the turn takes no
        // time.
        boss->StartRound();
        // The time limit turns a round that never completes into a false result instead of an
        // endless test.
        for (float t = 0; t < seconds && !boss->IsRoundComplete; t += kDt) {
            Step();
            boss->Update();
        }
        return boss->IsRoundComplete;
    }
    // A new board for the next row of a table (the fixture's own TearDown ends the last one).
    void Fresh() {
        // Runs the fixture's own pair by hand in the middle of a test. SetUp writes both monster
        // rows again, so changes to a row must come after this call.
        TearDown();
        SetUp();
    }
    // Steps time without calling the boss's Update, unlike Turn. A round that completes during Run
    // was therefore ended by a clip or a timer.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kDt) Step();
    }

    PlayerData* pd = nullptr;
    PlayerUnit* hero = nullptr;
    // The bosses are initialized with pointers to these rows, so the rows live in the fixture and
    // not in a test's inner scope.
    Config::MonsterData buddhaRow, snowRow;
};

}  // namespace

TEST(DoorBossShare, BelowTheShareIsExactInWholeNumbers) {
    // The share is given in tenths, so 3 means 30 percent. Being exactly at the share is not below
    // it: 3 of 10 compares 30 with 30 and gives false. Odd maxima show that nothing is rounded: at
    // half of 11, 6 compares 60 with 55 and 5 compares 50 with 55.
    struct Case { int hp, max, tenths; bool below; };
    for (const Case& c : {Case{3, 10, 3, false}, Case{2, 10, 3, true}, Case{4, 12, 3, false}, Case{3, 12, 3, true},
                          Case{8, 16, 5, false}, Case{7, 16, 5, true}, Case{11, 22, 5, false}, Case{6, 11, 5, false}, Case{5, 11, 5, true}})
        EXPECT_EQ(BelowShare(c.hp, c.max, c.tenths), c.below) << c.hp << "/" << c.max << " x" << c.tenths;
}

TEST_F(DoorBossTest, TheFactoryMakesBothKindsAsDoorBosses) {
    for (const char* script : {"Boss_LittleBuddha", "Boss_SnowMan"}) EXPECT_TRUE(BossFactory::IsBossRegistered(script)) << script;
    Boss_LittleBuddha* boss = PutBuddha();
    EXPECT_TRUE(boss->IsDoorBoss());
    EXPECT_EQ(boss->BossType, EBossType::DoorBoss);
    EXPECT_TRUE(boss->IsLineBreaker);
    EXPECT_FALSE(boss->IsCanReplace);
    EXPECT_FALSE(boss->IsSelectChangeScale);
    EXPECT_EQ(boss->UnitColor, EUnitColor::Last);
    PutHero(0, 0);
    EXPECT_TRUE(boss->CanBeAttack(hero));  // the hero's attack is far below its points
    EXPECT_EQ(boss->AttackInterval(), 3);
    EXPECT_EQ(boss->EnterSound(), "buddha_enter");
    // Making the boss opens one record by itself, before any turn is played.
    ASSERT_EQ(EnemyRecords::Run().Count(), 1u);
    EXPECT_EQ(EnemyRecords::Run().Report()[0]["family"], "door");
}

TEST_F(DoorBossTest, BuddhaCycleIdleAngryAttackAndTheHandsHitTheHero) {
    PutHero(2, 1);
    Boss_LittleBuddha* boss = PutBuddha();
    // The interval of 3 shows as a cycle of calm, angry and attack, one turn each.
    ASSERT_TRUE(Turn(boss));  // calm
    EXPECT_FALSE(boss->GetIsAngry());
    boss->StartRound();  // angry: the round ends with the 0.5-s timer
    EXPECT_TRUE(boss->GetIsAngry());
    EXPECT_FALSE(boss->IsRoundComplete);
    EXPECT_GT(boss->ShownWarnings(), 0u);
    const std::vector<NodeIndex> range = boss->AttackRange();
    EXPECT_EQ(range[0], NodeIndex(2, 1));  // hero in column 1: the left hand
    // Only time is stepped here, so it is the 0.5-s timer that completes the round.
    Run(0.6f);
    EXPECT_TRUE(boss->IsRoundComplete);
    // Read after the angry turn, so the difference below comes from the attack alone.
    const int hearts = hero->CurHp;
    ASSERT_TRUE(Turn(boss));  // attack: out, slam, back
    EXPECT_FALSE(boss->GetIsAngry());
    EXPECT_EQ(boss->ShownWarnings(), 0u);
    EXPECT_EQ(hero->CurHp, hearts - 1);
    const auto report = EnemyRecords::Run().Report()[0];
    EXPECT_EQ(report["turns"], 3);
    EXPECT_EQ(report["angers"], 1);
    EXPECT_EQ(report["attacks"], 1);
    EXPECT_EQ(report["heroHits"], 1);
    EXPECT_GE(report["hits"], 1);
    EXPECT_EQ(boss->LeftHand()->GetTransform()->LocalPosition().x, -1.6f);  // back home
}

TEST_F(DoorBossTest, BuddhaHandsSideByTheHeroColumnAndRangesStayOnTheBoardWithoutRepeats) {
    struct Case { NodeIndex hero; bool heroLeft; };
    // Columns 2 and 3 are the two sides of the border between the hands. The corners test the
    // edge: from {0, 0} two of the four neighbours lie off the board and must be left out.
    for (const Case& c : {Case{{3, 3}, false}, Case{{3, 2}, true}, Case{{0, 0}, true}, Case{{6, 6}, false}}) {
        Fresh();
        PutHero(c.hero.x, c.hero.y);
        Boss_LittleBuddha* boss = PutBuddha();
        // The other hand's cell is random, so the rules are checked over many draws.
        for (int draw = 0; draw < 200; ++draw) {
            boss->SetAttackRange();
            const auto& r = boss->AttackRange();
            // The first two cells are the centres of the hands, left before right; cells added by
            // the range follow them.
            const NodeIndex left = r[0], right = r[1];
            EXPECT_EQ(c.heroLeft ? left : right, c.hero);
            const NodeIndex other = c.heroLeft ? right : left;
            // The hand without the hero stays in its own half, columns 3 and up for the right hand
            // and 0 to 2 for the left. The two centres can therefore never be the same cell.
            EXPECT_TRUE(c.heroLeft ? other.y >= 3 : other.y <= 2) << other.ToString();
            std::set<NodeIndex> cells(r.begin(), r.end());
            EXPECT_EQ(cells.size(), r.size());
            for (const NodeIndex& cell : r) EXPECT_TRUE(CommonFunction::IsNodeIndexValid(cell)) << cell.ToString();
            // Each hand strikes its centre and the range cells it added.
            EXPECT_EQ(boss->LeftHand()->AttackSlots().size() + boss->RightHand()->AttackSlots().size(), r.size());
        }
    }
}

TEST_F(DoorBossTest, BuddhaBelowThirtyPercentTurnsAngryEveryTurnAndShowsNoNumber) {
    PutHero(0, 0);
    Boss_LittleBuddha* boss = PutBuddha();
    std::vector<std::pair<int, int>> progress;
    // Kept in a variable because the same listener is needed to remove it again.
    auto listener = Extend::Event::Callback<int, int>([&](int a, int b) { progress.emplace_back(a, b); });
    MessageCenter::AddListener(MessageID::UI_GAME_GOAL_PROGRESS, listener);
    boss->BeAttack(nullptr, 7);  // 3 of 10 left: exactly ceil(3.0) keeps the interval
    EXPECT_EQ(boss->AttackInterval(), 3);
    // 2 of 10 is below 30 percent, so the interval drops to 0 and no calm turns are left.
    boss->BeAttack(nullptr, 1);
    EXPECT_EQ(boss->AttackInterval(), 0);
    boss->BeAttack(nullptr, 2);  // the kill
    // The listener writes to a local vector, so it is removed before the first ASSERT, which could
    // leave the test early.
    MessageCenter::RemoveListener(MessageID::UI_GAME_GOAL_PROGRESS.Key(), listener);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), std::make_pair(0, 0));
    EXPECT_TRUE(boss->IsDead);
    EXPECT_EQ(ctrl->kills.size(), 1u);
}

TEST_F(DoorBossTest, AHeroHitMakesACalmSnowmanAngryNextTurnWithoutCountingThenItAttacks) {
    PutHero(3, 3);
    Boss_SnowMan* boss = PutSnowMan();
    // The attacker matters: a hit by the hero sets the flag that brings the anger forward.
    boss->BeAttack(hero, 1);
    EXPECT_TRUE(boss->IsAttackByPlayer());
    ASSERT_TRUE(Turn(boss));
    EXPECT_TRUE(boss->GetIsAngry());
    // The early anger does not use up a turn of the normal interval, so the count stays at 0.
    EXPECT_EQ(boss->AttackRoundCount(), 0);
    EXPECT_EQ(boss->AttackRange().size(), 2u);
    Run(0.6f);
    const int hearts = hero->CurHp;
    ASSERT_TRUE(Turn(boss));  // two cones, one on the hero
    EXPECT_FALSE(boss->GetIsAngry());
    EXPECT_EQ(hero->CurHp, hearts - 1);
    // The round waits for the cones, so none is in the air once the turn is complete.
    EXPECT_EQ(boss->ConesInFlight(), 0u);
    const auto report = EnemyRecords::Run().Report()[0];
    EXPECT_EQ(report["attacks"], 1);
    EXPECT_EQ(report["heroHits"], 1);
}

TEST_F(DoorBossTest, SnowmanCellSetsAreDistinctAndHoldTheHero) {
    struct Case { const char* params; size_t cells; };
    // A count of 0 still gives one cell, the hero's own. Counts of 60 and 70 are cut to the 49
    // cells of the board; otherwise a search for that many different cells could not succeed.
    for (const Case& c : {Case{"3,0,0,s", 1}, Case{"3,1,1,s", 1}, Case{"3,49,49,s", 49}, Case{"3,60,70,s", 49}}) {
        Fresh();
        snowRow.CustomParams = c.params;
        PutHero(4, 2);
        Boss_SnowMan* boss = PutSnowMan();
        EXPECT_LE(boss->AttackCount(), Boss_SnowMan::kCells);
        EXPECT_LE(boss->MaxAttackCount(), Boss_SnowMan::kCells);
        for (int draw = 0; draw < 1000; ++draw) {
            boss->SetAttackRange();
            const auto& r = boss->AttackRange();
            // ASSERT stops at the first bad draw instead of reporting the same failure up to 1000
            // times.
            ASSERT_EQ(r.size(), c.cells) << c.params;
            std::set<NodeIndex> cells(r.begin(), r.end());
            ASSERT_EQ(cells.size(), r.size()) << c.params;
            ASSERT_TRUE(cells.count({4, 2})) << c.params;
        }
    }
}

TEST_F(DoorBossTest, SnowmanBelowHalfAddsAConeAtEachAngerUpToItsMost) {
    // Starts with 2 cones and may grow to 3, so the first anger reaches the limit and the second
    // one tests it.
    snowRow.CustomParams = "3,2,3,s";
    PutHero(0, 0);
    Boss_SnowMan* boss = PutSnowMan();
    boss->BeAttack(nullptr, 6);  // 4 of 10: below 5
    EXPECT_TRUE(boss->IsIncreasing());
    EXPECT_EQ(boss->AttackInterval(), 0);
    for (int expected : {3, 3}) {
        // Turning angry is what raises the count: from 2 to 3 the first time, then it stays at 3.
        boss->SetBossToAngry(0.5f);
        EXPECT_EQ(boss->AttackCount(), expected);
        boss->CloseAttackRange();
    }
}

TEST_F(DoorBossTest, CustomFieldsReadZeroForNonNumbersAndLogOneErrorForMissingOnes) {
    // Has to exist before the boss is made, because the fields are read and the error logged while
    // it is set up.
    engine::LogCapture log;
    // The first field is not a number and reads 0, and the second is valid. The third and fourth
    // are missing and read 0 and empty, with one error for both that names the row's ID.
    snowRow.CustomParams = "x,2";
    PutHero(0, 0);
    Boss_SnowMan* boss = PutSnowMan();
    EXPECT_EQ(boss->AttackInterval(), 0);
    EXPECT_EQ(boss->AttackCount(), 2);
    EXPECT_EQ(boss->MaxAttackCount(), 0);
    EXPECT_EQ(boss->EnterSound(), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "801"), 1);
}

TEST_F(DoorBossTest, DeathShowsBreakTheDoorAndClearTheFlag) {
    PutHero(0, 0);
    Boss_SnowMan* snow = PutSnowMan();
    snow->BeAttack(hero, 10);
    EXPECT_TRUE(snow->IsDead);
    EXPECT_TRUE(ctrl->IsShowingSpecialPerformance);
    // Longer than the 0.8-s death clip, at whose end the snowman's door breaks and the flag is
    // cleared.
    Run(1.0f);
    EXPECT_FALSE(ctrl->IsShowingSpecialPerformance);
    EXPECT_TRUE(snow->DoorControl()->IsBroken());
    EXPECT_EQ(EnemyRecords::Run().Report()[0]["doorBroken"], true);
    // Frees the door slot for the next boss. The records are not cleared, so the second boss is
    // found at index 1.
    board->Clear();
    board->FlushRetired();

    Boss_LittleBuddha* buddha = PutBuddha();
    buddha->BeAttack(hero, 10);
    EXPECT_TRUE(ctrl->IsShowingSpecialPerformance);
    Run(0.9f);  // the die clip is over; the door breaks 1.75 s later
    EXPECT_TRUE(ctrl->IsShowingSpecialPerformance);
    // The clip's 0.8 s and the further 1.75 s end at 2.55 s, and the two waits together reach 2.9
    // s.
    Run(2.0f);
    EXPECT_FALSE(ctrl->IsShowingSpecialPerformance);
    EXPECT_EQ(EnemyRecords::Run().Report()[1]["doorBroken"], true);
}

// Release at any moment: early in its turn (anger wait), mid-attack (hands or cones in flight),
// in its death show. Nothing runs afterwards, nothing is logged as an error, the flag is clear.
TEST_F(DoorBossTest, ReleaseAtAnyMomentLeavesNothingRunning) {
    enum class When { AngerWait, MidAttack, DeathShow };
    for (bool snowman : {false, true})
        for (When when : {When::AngerWait, When::MidAttack, When::DeathShow}) {
            Fresh();
            // Made after Fresh, so messages from the teardown and setup between two rows are not
            // counted.
            engine::LogCapture log;
            PutHero(3, 3);
            // The cast gives both branches of the conditional a common type, which two unrelated
            // pointer types would lack.
            DoorBoss* boss = snowman ? static_cast<DoorBoss*>(PutSnowMan()) : PutBuddha();
            ASSERT_TRUE(Turn(boss));
            boss->StartRound();  // angry, 0.5-s wait
            if (when != When::AngerWait) {
                Run(0.6f);
                if (when == When::MidAttack) {
                    boss->StartRound();
                    Run(0.5f);  // hands on their way / the attack clip, then cones in the air
                    if (snowman) {
                        // The snowman's clip strikes at 0.3 s and the cones fly after that, so at
                        // 0.8 s they have left but not landed.
                        Run(0.3f);
                        EXPECT_GT(static_cast<Boss_SnowMan*>(boss)->ConesInFlight(), 0u);
                    }
                    EXPECT_FALSE(boss->IsRoundComplete);
                } else {
                    // Far more than the 10 hit points, so this one hit kills and starts the death
                    // show.
                    boss->BeAttack(hero, 100);
                    EXPECT_TRUE(ctrl->IsShowingSpecialPerformance);
                    // Shorter than the 0.8-s death clip, so the show is cut in the middle.
                    Run(0.2f);
                }
            }
            // A copy taken before the release, to compare with the record after the wait.
            const auto before = EnemyRecords::Run().Report()[0];
            board->Clear();  // the level is left
            hero = nullptr;
            // Checked before any further frame: the release itself has to clear the flag, since
            // the show that would have done so no longer runs.
            EXPECT_FALSE(ctrl->IsShowingSpecialPerformance) << snowman << static_cast<int>(when);
            // Longer than the waits involved, such as the 0.5-s anger timer and the 1.75 s before
            // the door breaks, so a forgotten timer would fire within it and change the record or
            // log an error.
            Run(5.0f);
            const auto after = EnemyRecords::Run().Report()[0];
            EXPECT_EQ(after["hits"], before["hits"]);
            EXPECT_EQ(after["doorBroken"], before["doorBroken"]);
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << snowman << static_cast<int>(when);
            }
}
