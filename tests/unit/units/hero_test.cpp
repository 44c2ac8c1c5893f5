// The hero's attack run: pacing, what each kind of target takes, the buffs, the boss combo, the
// door, being hit, death and revive, the reserved cells, and release mid-run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Config/BlockData.h"
#include "Config/CurveConfig.h"
#include "board/BDState_PlayerAttack.h"
#include "board/BoardRoot.h"
#include "board/HeroAttackSeam.h"
#include "board/ISourceDrop.h"
#include "board/SelectionLine.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "framework/messaging/Scheduler.h"
#include "progress/PlayerData.h"
#include "unit/board/BoardFixture.h"
#include "units/BlockUnit.h"
#include "units/Boss.h"
#include "units/SourceUnitBase.h"
#include "Config/MonsterData.h"
#include "framework/helpers/CommonFunction.h"
#include "units/DoorUnit.h"
#include "units/PlayerUnit.h"
#include "units/anim/AnimComp_Animator.h"
#include "units/buff/BuffManager.h"
#include "units/buff/ChangePlayerAttack.h"
#include "units/buff/MultiDropBuff.h"

using namespace GameLogic;

namespace {

using boardtest::RecordingDrop;

// Counts the hurt animations a boss plays.
class CountingAnim final : public AnimComp_Animator {
public:
    CountingAnim(engine::GameObject* obj, int* hurts) : AnimComp_Animator(obj), hurts_(hurts) {}
    void PlayBeAttack(AnimCallback onComplete) override {
        ++*hurts_;
        AnimComp_Animator::PlayBeAttack(std::move(onComplete));
    }

private:
    int* hurts_;
};

class TestBoss final : public Boss {
public:
    int hurts = 0;
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject* gobj) override { return std::make_unique<CountingAnim>(gobj, &hurts); }
};

// Every normal attack and the door's first clip carry two attack events, the combo six: the hit
// must act once per normal or door attack whatever the clip holds.
std::vector<anim_test::Clip> HeroClips() {
    return {
        {"idle", 1.0f, {}},
        {"tired", 1.0f, {}},
        {"ready", 1.0f, {}},
        {"injured", 0.3f, {}},
        {"dead", 0.5f, {}},
        {"enter_1", 0.3f, {}},
        {"enter_2", 0.3f, {}},
        {"attack1_1", 0.4f, {{0.1f, "attack"}, {0.2f, "attack"}}},
        {"attack1_2", 0.4f, {{0.1f, "attack"}, {0.2f, "attack"}}},
        {"attack3", 0.4f, {{0.1f, "attack"}, {0.2f, "attack"}}},
        {"attack2", 2.0f, {{0.3f, "attack"}, {0.6f, "attack"}, {0.9f, "attack"}, {1.2f, "attack"}, {1.5f, "attack"}, {1.8f, "attack"}}},
        {"opendoor_1", 0.4f, {{0.2f, "attack"}, {0.3f, "attack"}}},
        {"opendoor_2", 0.3f, {}},
        {"retract", 0.2f, {}},
    };
}

constexpr float kDt = 1.0f / 60;

class HeroTest : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        engine::Time::Reset();
        Scheduler::Instance().Clear();
        BuffManager::Instance().ClearBuff();
        tuning = scene.CreateObject("Tuning")->AddComponent<CurveConfig>();
        static_cast<CurveData&>(*tuning) = CurveData{};
        tuning->AttackDelayInit = 0.2f;
        tuning->AttackDelayDec = 0.05f;
        tuning->AttackDelayMin = 0.1f;
        tuning->AttackDelayBoss = 0.3f;
        tuning->AttackCompleteDelay = 0.2f;
        tuning->RetractDelayToNext = 0.1f;
        tuning->AttackAnimTimeScaleInit = 1.0f;
        tuning->AttackAnimTimeScaleInc = 0.25f;
        tuning->AttackAnimTimeScaleMax = 1.5f;
        pd = scene.CreateObject("PlayerData")->AddComponent<PlayerData>();
        pd->baseData.HP = 3;
        auto drop = std::make_unique<RecordingDrop>();
        drops = drop.get();
        ctrl->SourceDrop = std::move(drop);
        blockRow.ID = 3;
        blockRow.Hp = 2;
        blockRow.BlockType = ESourceType::Stone;
        blockRow.DropList = std::vector<MonsterDrop>{{2, 100}};
    }
    void TearDown() override {
        BuffManager::Instance().ClearBuff();
        Scheduler::Instance().Clear();
        BoardTest::TearDown();
    }

    PlayerUnit* PutHero(int x, int y) {
        engine::GameObject* obj = scene.CreateObject("Player");
        scene.CreateObject("body", obj);
        obj->AddComponent<engine::SkeletalAnimation>()->SetSkeletonData(anim_test::MakeSkeleton(HeroClips(), "Player"));
        PlayerUnit* h = board->Adopt(std::make_unique<PlayerUnit>());
        h->Init(obj, ctrl.get());
        At(x, y)->Push(h);
        h->SetPosition(At(x, y)->Position);
        ctrl->Player = h;
        return h;
    }
    BlockUnit* PutBlock(int x, int y) {
        BlockUnit* b = board->Adopt(std::make_unique<BlockUnit>());
        engine::GameObject* o = scene.CreateObject("block");
        o->AddComponent<engine::TextMesh>();
        b->Init(o, ctrl.get(), &blockRow);
        At(x, y)->Push(b);
        b->SetPosition(At(x, y)->Position);
        return b;
    }
    TestBoss* PutBoss(int x, int y, int hp, bool canReplace) {
        TestBoss* b = board->Adopt(std::make_unique<TestBoss>());
        b->Init(scene.CreateObject("boss"), ctrl.get(), nullptr);
        b->MaxHp = b->CurHp = hp;
        b->IsCanReplace = canReplace;
        At(x, y)->Push(b);
        b->SetPosition(At(x, y)->Position);
        return b;
    }
    std::vector<Slot*> Path(std::vector<NodeIndex> cells) const {
        std::vector<Slot*> path;
        for (NodeIndex c : cells) path.push_back(board->GetSlot(c));
        return path;
    }
    // One frame as the game runs it: the scene, the global timers, the level's frame, then the
    // attack state's tick of the hero while its turn lasts.
    void Step() {
        scene.Tick(kDt);
        Scheduler::Instance().Update();
        board->FlushRetired();
        if (hero && !hero->IsRoundComplete) {
            const size_t queued = hero->AttackQueue.size();
            const float scale = hero->TimeScale(), delay = hero->AttackDelay();
            hero->Update();
            if (hero->AttackQueue.size() < queued) {
                scales.push_back(scale);
                delays.push_back(delay);
            }
        }
    }
    // The attack state: the run from StartRound to FinishRound, then the buffs' end condition.
    // False when the run did not finish within `seconds`.
    bool RunRound(const std::vector<NodeIndex>& cells, float seconds = 20.0f) {
        hero->SetAttackQueue(Path(cells));
        hero->StartRound();
        for (float t = 0; t < seconds && !hero->IsRoundComplete; t += kDt) Step();
        if (!hero->IsRoundComplete) return false;
        BuffManager::Instance().ConditionReach(Buff::EBuffCondition::OnPlayerAttackComplete);
        return true;
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kDt) Step();
    }
    engine::Vector3 HeroPos() const { return hero->Trans->LocalPosition(); }
    // Empties the board for the next row of a table.
    void ResetBoard() {
        if (hero) hero->Release();
        hero = nullptr;
        ctrl->Player = nullptr;
        BuffManager::Instance().ClearBuff();
        board->Clear();
        board->FlushRetired();
        ctrl->kills.clear();
        drops->drops.clear();
        drops->diamonds.clear();
        scales.clear();
        delays.clear();
    }
    static std::string Current(engine::GameObject* obj) {
        auto* anim = obj->GetComponentInChildren<engine::SkeletalAnimation>(true);
        engine::TrackEntry* e = anim ? anim->State().GetCurrent(0) : nullptr;
        return e ? e->AnimationName() : "";
    }

    CurveConfig* tuning = nullptr;
    PlayerData* pd = nullptr;
    RecordingDrop* drops = nullptr;
    Config::BlockData blockRow;
    PlayerUnit* hero = nullptr;
    std::vector<float> scales, delays;  // the pace each attack started with
};

}  // namespace

TEST_F(HeroTest, PathsOfSixOrMoreSpeedUpFromTheSecondAttackShorterOnesKeepTheInitialPace) {
    struct Case {
        int targets;
        std::vector<float> scales, delays;
    };
    for (const Case& c : {Case{5, {1, 1, 1, 1, 1}, {0.2f, 0.2f, 0.2f, 0.2f, 0.2f}},
                          Case{6, {1, 1.25f, 1.5f, 1.5f, 1.5f, 1.5f}, {0.2f, 0.15f, 0.1f, 0.1f, 0.1f, 0.1f}}}) {
        hero = PutHero(0, 0);
        std::vector<NodeIndex> cells{{0, 0}};
        for (int y = 1; y <= c.targets; ++y) {
            PutGoblin(0, y);
            cells.push_back({0, y});
        }
        ASSERT_TRUE(RunRound(cells)) << c.targets;
        ASSERT_EQ(scales.size(), c.scales.size());
        for (size_t i = 0; i < scales.size(); ++i) {
            EXPECT_FLOAT_EQ(scales[i], c.scales[i]) << c.targets << " targets, attack " << i;
            EXPECT_FLOAT_EQ(delays[i], c.delays[i]) << c.targets << " targets, attack " << i;
        }
        // Every goblin fell to the hero, which walked to the last cell; one diamond from there.
        EXPECT_EQ(ctrl->kills.size(), static_cast<size_t>(c.targets));
        EXPECT_EQ(At(0, c.targets)->Stuffing, hero);
        EXPECT_EQ(hero->TaskKills().size(), static_cast<size_t>(c.targets));
        EXPECT_EQ(drops->diamonds, (std::vector<NodeIndex>{NodeIndex{0, c.targets}}));
        EXPECT_TRUE(hero->AttackIndexSet.empty());
        ResetBoard();
    }
}

TEST_F(HeroTest, AnEmptyPathEndsTheTurnOnTheFirstTick) {
    hero = PutHero(3, 3);
    hero->SetAttackQueue(Path({{3, 3}}));
    hero->StartRound();
    Step();
    EXPECT_TRUE(hero->IsRoundComplete);
    EXPECT_TRUE(drops->diamonds.empty());
}

TEST_F(HeroTest, AGoblinAsFirstTargetFallsAtAttackZero) {
    hero = PutHero(0, 0);
    Goblin* g = PutGoblin(0, 1);
    hero->SetAttackQueue(Path({{0, 0}, {0, 1}}));
    ASSERT_EQ(hero->AttackQueue.size(), 1u);
    EXPECT_EQ(hero->AttackQueue.front().Attack, 0);
    ASSERT_TRUE(RunRound({{0, 0}, {0, 1}}));
    EXPECT_EQ(ctrl->kills, std::vector<StuffingBase*>{g});
    EXPECT_EQ(At(0, 1)->Stuffing, hero);
    EXPECT_TRUE(At(0, 0)->IsEmpty());
}

TEST_F(HeroTest, QueuedAttacksAreTheGainsOfThePiecesBeforeEachTargetPlusTheBonus) {
    hero = PutHero(0, 0);
    PutGoblin(0, 1);
    PutGoblin(0, 2);
    PutBlock(0, 3);  // 2 points: the next target gets 2 - 2 = 0
    PutGoblin(0, 4);
    hero->AttackIncrease = 1;
    hero->SetAttackQueue(Path({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}));
    std::vector<int> attacks;
    for (const auto& info : hero->AttackQueue) attacks.push_back(info.Attack);
    EXPECT_EQ(attacks, (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(hero->AttackIndexSet.size(), 4u);
    EXPECT_EQ(hero->TaskKills(), (std::vector<TaskKillData>{{ETaskKillType::Goblin, 0},
                                                            {ETaskKillType::Goblin, 0},
                                                            {ETaskKillType::Block, 3},
                                                            {ETaskKillType::Goblin, 0}}));
}

TEST_F(HeroTest, ABonusOfTwoBreaksATwoPointBlockAndIsGoneAfterThatRun) {
    hero = PutHero(0, 0);
    PutBlock(0, 1);
    auto buff = std::make_unique<Buff::ChangePlayerAttack>(hero, "Eff_AtkUp", 2);
    Buff::ChangePlayerAttack* raw = buff.get();
    BuffManager::Instance().AddBuff(std::move(buff));
    EXPECT_EQ(hero->AttackIncrease, 2);
    engine::Ref<engine::GameObject> effect = raw->EffectObj();
    ASSERT_TRUE(effect.Get());
    EXPECT_EQ(effect->GetTransform()->GetParent(), hero->Trans.Get());
    ASSERT_TRUE(RunRound({{0, 0}, {0, 1}}));
    EXPECT_TRUE(board->BlockList.empty());  // broken and released (the object is gone)
    EXPECT_EQ(drops->drops, std::vector<uint32_t>{2});
    EXPECT_EQ(At(0, 1)->Stuffing, hero);
    // The attack state ended: the bonus and its effect are gone.
    EXPECT_EQ(hero->AttackIncrease, 0);
    EXPECT_EQ(BuffManager::Instance().Count(), 0u);
    ASSERT_TRUE(effect.Get());
    EXPECT_EQ(effect->GetTransform()->GetParent(), nullptr);  // detached, handed back
    Step();
    EXPECT_FALSE(effect.Get());
    // The next 2-point block as first target takes 0 and stands; the hero stays in its cell.
    BlockUnit* second = PutBlock(0, 2);
    ASSERT_TRUE(RunRound({{0, 1}, {0, 2}}));
    EXPECT_FALSE(second->IsDead);
    EXPECT_EQ(At(0, 1)->Stuffing, hero);
    EXPECT_EQ(At(0, 2)->Stuffing, second);
}

TEST_F(HeroTest, TheShovelBuffDoublesAStoneBlocksDropForOneRun) {
    hero = PutHero(0, 0);
    PutGoblin(0, 1);
    PutGoblin(0, 2);
    PutBlock(0, 3);
    BuffManager::Instance().AddBuff(std::make_unique<Buff::MultiDropStone>(hero));
    EXPECT_EQ(hero->MultiDropStone, 2);
    ASSERT_TRUE(RunRound({{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    EXPECT_EQ(drops->drops, (std::vector<uint32_t>{2, 2}));
    EXPECT_EQ(hero->MultiDropStone, 1);
}

TEST_F(HeroTest, ANormalOrDoorHitActsOncePerAttack) {
    // Two attack events per clip: a 2-point block at attack 1 keeps a point.
    hero = PutHero(6, 2);
    PutGoblin(6, 3);
    BlockUnit* block = PutBlock(5, 3);
    ASSERT_TRUE(RunRound({{6, 2}, {6, 3}, {5, 3}}));
    EXPECT_EQ(block->CurHp, 1);
    EXPECT_EQ(At(6, 3)->Stuffing, hero);  // the block still stands: the hero stayed
    // The door: the look at it calls back after 0.3 s of game time, then one break.
    board->SetDoor(EDoorType::Normal, "Door_1", 0);
    board->OpenDoor();
    Slot* doorSlot = board->GetSlot({7, 3});
    ASSERT_EQ(doorSlot->Stuffing, board->Door.get());
    ctrl->kills.clear();
    hero->SetAttackQueue(Path({{6, 3}, {7, 3}}));
    hero->StartRound();
    Step();  // the attack starts and asks the camera to look at the door
    const engine::Vector3 before = HeroPos();
    Run(0.25f);
    EXPECT_EQ(HeroPos().y, before.y);  // still waiting for the camera
    for (float t = 0; t < 10 && !hero->IsRoundComplete; t += kDt) Step();
    ASSERT_TRUE(hero->IsRoundComplete);
    EXPECT_EQ(ctrl->kills, std::vector<StuffingBase*>{board->Door.get()});
    EXPECT_EQ(doorSlot->Stuffing, hero);
    EXPECT_EQ(drops->diamonds.size(), 2u);  // one per run
}

TEST_F(HeroTest, TheBossComboHurtsThriceThenDealsTheAttackAndStopsOnceTheBossIsDead) {
    struct Case {
        const char* name;
        int hp;
        bool canReplace;
        int damagingHits, hpAfter;
        NodeIndex heroCell;
    };
    // The path's goblins give the boss an attack of 2.
    for (const Case& c : {Case{"elite killed by the 4th event", 2, true, 1, 0, {0, 3}},
                          Case{"door boss survives", 10, false, 3, 4, {0, 2}}}) {
        hero = PutHero(0, 0);
        PutGoblin(0, 1);
        PutGoblin(0, 2);
        TestBoss* boss = PutBoss(0, 3, c.hp, c.canReplace);
        int damaging = 0;
        boss->BeAttackEvt = [&](StuffingBase*) { ++damaging; };
        ASSERT_TRUE(RunRound({{0, 0}, {0, 1}, {0, 2}, {0, 3}})) << c.name;
        Run(0.5f);
        EXPECT_EQ(boss->hurts, 3) << c.name;
        EXPECT_EQ(damaging, c.damagingHits) << c.name;
        EXPECT_EQ(boss->CurHp, c.hpAfter) << c.name;
        EXPECT_EQ(hero->Slot->Index, c.heroCell) << c.name;
        EXPECT_EQ(HeroPos().x, At(c.heroCell.x, c.heroCell.y)->Position.x) << c.name;
        EXPECT_EQ(HeroPos().y, At(c.heroCell.x, c.heroCell.y)->Position.y) << c.name;
        // One step diamond per run, however many events dealt damage.
        EXPECT_EQ(drops->diamonds, (std::vector<NodeIndex>{NodeIndex{0, 3}})) << c.name;
        ResetBoard();
    }
}

TEST_F(HeroTest, AnAngryGoblinsHitAtOneHeartKillsTheHeroTheLevelHearsFirst) {
    pd->baseData.HP = 1;
    hero = PutHero(3, 3);
    EXPECT_EQ(hero->CurHp, 1);
    Goblin* g = PutGoblin(3, 4);
    g->SetAngry(true);
    std::vector<int> heartsAtDeath;
    ctrl->onPlayerDie = [&] { heartsAtDeath.push_back(pd->HP()); };
    g->StartRound();
    for (int i = 0; i < 200 && !g->IsRoundComplete; ++i) Step();
    EXPECT_EQ(heartsAtDeath, std::vector<int>{1});  // told before the stored hearts fell
    EXPECT_EQ(pd->HP(), 0);
    EXPECT_TRUE(hero->IsDead);
    EXPECT_TRUE(At(3, 3)->IsEmpty());
    // A dead hero's cell takes no landing; a further hit is reported as a kill and changes nothing.
    EXPECT_TRUE(hero->KeepsCell({3, 3}));
    EXPECT_FALSE(hero->KeepsCell({3, 4}));
    EXPECT_TRUE(hero->BeAttack(g, 1));
    EXPECT_EQ(heartsAtDeath.size(), 1u);

    // The settlement raises the hearts to 1, then the revive: one point, the tired pose, own cell.
    engine::LogCapture log;
    pd->baseData.HP = 1;
    hero->Revive();
    EXPECT_FALSE(hero->IsDead);
    EXPECT_EQ(hero->CurHp, 1);
    EXPECT_EQ(At(3, 3)->Stuffing, hero);
    EXPECT_EQ(Current(hero->Gobj.Get()), "tired");
    EXPECT_FALSE(hero->KeepsCell({3, 3}));
    hero->Revive();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "玩家未死亡，不能复活"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Slot已经存在物体："), 0);
    // The round goes on at the refill: the hero's cell is taken, the others fill, and a run works.
    board->FillGoblin(*ctrl->Random, nullptr);
    EXPECT_EQ(At(3, 3)->Stuffing, hero);
    Run(2.0f);
    ASSERT_TRUE(RunRound({{3, 3}, {3, 4}}));
    EXPECT_EQ(At(3, 4)->Stuffing, hero);
}

TEST_F(HeroTest, ATargetsCellStaysReservedUntilItsAttackCompletesAndATakenCellSendsTheHeroBack) {
    hero = PutHero(0, 0);
    PutGoblin(0, 1);
    hero->SetAttackQueue(Path({{0, 0}, {0, 1}}));
    hero->StartRound();
    Step();
    EXPECT_TRUE(hero->KeepsCell({0, 1}));
    for (int i = 0; i < 200 && ctrl->kills.empty(); ++i) Step();
    ASSERT_EQ(ctrl->kills.size(), 1u);
    Step();
    // The goblin is gone and its attack still runs: the cell is still reserved. A bouncing drop
    // settles there anyway.
    EXPECT_TRUE(hero->KeepsCell({0, 1}));
    BlockUnit* settled = PutBlock(0, 1);
    engine::LogCapture log;
    for (int i = 0; i < 600 && !hero->IsRoundComplete; ++i) Step();
    ASSERT_TRUE(hero->IsRoundComplete);
    EXPECT_FALSE(hero->KeepsCell({0, 1}));
    EXPECT_EQ(At(0, 0)->Stuffing, hero);
    EXPECT_EQ(At(0, 1)->Stuffing, settled);
    EXPECT_FLOAT_EQ(HeroPos().x, At(0, 0)->Position.x);
    EXPECT_FLOAT_EQ(HeroPos().y, At(0, 0)->Position.y);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(HeroTest, TheLevelsClearEndsTheBuffsWhileTheHeroLives) {
    hero = PutHero(0, 0);
    auto buff = std::make_unique<Buff::ChangePlayerAttack>(hero, "Eff_AtkUp", 2);
    engine::Ref<engine::GameObject> effect;
    Buff::ChangePlayerAttack* raw = buff.get();
    BuffManager::Instance().AddBuff(std::move(buff));
    effect = raw->EffectObj();
    ASSERT_TRUE(effect.Get());
    ctrl->Clear();
    hero = nullptr;
    EXPECT_EQ(ctrl->Player, nullptr);
    EXPECT_EQ(BuffManager::Instance().Count(), 0u);
    scene.Tick(kDt);
    EXPECT_FALSE(effect.Get());
    // A later attack state's end finds nothing to end.
    BuffManager::Instance().ConditionReach(Buff::EBuffCondition::OnPlayerAttackComplete);
    board->FlushRetired();
}

TEST_F(HeroTest, NothingOfTheRunActsAfterTheHerosRelease) {
    struct Case {
        const char* name;
        int steps;  // frames of the run before the release
    };
    // Mid-lunge (clip callbacks and the move pending), and between the two attacks (a timer pending).
    for (const Case& c : {Case{"mid-lunge", 3}, Case{"between attacks", 0}}) {
        hero = PutHero(0, 0);
        PutGoblin(0, 1);
        PutGoblin(0, 2);
        hero->SetAttackQueue(Path({{0, 0}, {0, 1}, {0, 2}}));
        hero->StartRound();
        int steps = c.steps;
        if (steps == 0)
            while (steps < 600 && ctrl->kills.empty()) ++steps, Step();
        else
            for (int i = 0; i < steps; ++i) Step();
        const size_t kills = ctrl->kills.size();
        engine::GameObject* obj = hero->Gobj.Get();
        hero->Release();
        hero = nullptr;  // deleted at the next level frame
        const engine::Vector3 pos = obj->GetTransform()->LocalPosition();
        engine::LogCapture log;
        Run(5.0f);
        EXPECT_EQ(ctrl->kills.size(), kills) << c.name;
        EXPECT_TRUE(drops->diamonds.empty()) << c.name;
        EXPECT_EQ(obj->GetTransform()->LocalPosition().x, pos.x) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.name;
        ResetBoard();
    }
}

TEST_F(HeroTest, TheAttackStateWaitsForTheHerosRunThenEndsTheOneAttackBuffs) {
    hero = PutHero(0, 0);
    PutGoblin(0, 1);
    PutGoblin(0, 2);
    BuffManager::Instance().AddBuff(std::make_unique<Buff::MultiDropStone>(hero));
    BoardFSM fsm;
    auto attack = std::make_unique<BDState_PlayerAttack>(ctrl.get(), &fsm);
    attack->AddTransition(EBDTranslation::PlayerRoundComplete, EBDStateID::FillBoard);
    fsm.AddState(EBDStateID::PlayerAttack, std::move(attack));
    fsm.AddState(EBDStateID::FillBoard, std::make_unique<BDStateBase>(ctrl.get(), &fsm));
    HeroAttackSeam::SetAttackQueue(hero, Path({{0, 0}, {0, 1}, {0, 2}}));
    fsm.Start(EBDStateID::PlayerAttack);
    int frames = 0;
    for (; frames < 1200 && fsm.CurStateID == EBDStateID::PlayerAttack; ++frames) {
        scene.Tick(kDt);
        Scheduler::Instance().Update();
        board->FlushRetired();
        if (fsm.CurStateID == EBDStateID::PlayerAttack) EXPECT_EQ(hero->MultiDropStone, 2);
        fsm.Update();
    }
    EXPECT_EQ(fsm.CurStateID, EBDStateID::FillBoard);
    EXPECT_GT(frames, 30);  // the round waited for both lunges
    EXPECT_EQ(ctrl->kills.size(), 2u);
    EXPECT_EQ(At(0, 2)->Stuffing, hero);
    EXPECT_EQ(hero->MultiDropStone, 1);
    EXPECT_EQ(BuffManager::Instance().Count(), 0u);
}

TEST_F(HeroTest, TheDailyTaskRecordOfEachKindOfTarget) {
    Config::MonsterData monster;
    monster.ID = 20101;
    TestBoss boss;
    boss.Init(scene.CreateObject("boss"), ctrl.get(), &monster);
    BlockUnit* block = PutBlock(1, 1);
    SourceUnitBase source;
    source.Init(scene.CreateObject("stone"), ctrl.get(), 2, 1);
    Goblin* goblin = PutGoblin(2, 2);
    struct Case {
        ESlotType type;
        const StuffingBase* unit;
        bool made;
        TaskKillData record;
    };
    for (const Case& c : {Case{ESlotType::Goblin, goblin, true, {ETaskKillType::Goblin, 0}},
                          Case{ESlotType::Boss, &boss, true, {ETaskKillType::Monster, 20101}},
                          Case{ESlotType::Block, block, true, {ETaskKillType::Block, 3}},
                          Case{ESlotType::Source, &source, true, {ETaskKillType::Source, 2}},
                          Case{ESlotType::Chest, nullptr, false, {ETaskKillType::Source, 0}},
                          Case{ESlotType::Door, board->Door.get(), false, {ETaskKillType::Source, 0}},
                          Case{ESlotType::Boss, block, false, {ETaskKillType::Source, 0}}}) {
        TaskKillData record{ETaskKillType::Goblin, 7};
        EXPECT_EQ(CommonFunction::CreateTaskKillData(c.type, c.unit, record), c.made) << SlotTypeName(c.type);
        EXPECT_EQ(record, c.record) << SlotTypeName(c.type);
    }
    boss.Release();
    source.Release();
}

namespace {

// The drawn path puts the hero into its ready pose with the first target and out of it when the
// path is cut back to the hero alone.
TEST_F(HeroTest, TheFirstTargetOnThePathReadiesTheHeroAndACutBackToItRelaxesIt) {
    hero = PutHero(0, 0);
    PutGoblin(0, 1);
    PutGoblin(0, 2);
    GameLogic::SelectionLine& line = GameLogic::SelectionLine::Instance();
    line.Initialize();
    line.Clear();
    line.SetPlayer(hero);
    auto* skeleton = hero->Gobj->GetComponent<engine::SkeletalAnimation>();
    auto clip = [&] {
        const engine::TrackEntry* e = skeleton->State().GetCurrent(0);
        return e ? e->Animation().name : std::string();
    };
    EXPECT_NE(clip(), "ready");
    line.ChoosePoint(At(0, 1), true);
    EXPECT_EQ(clip(), "ready");
    line.ChoosePoint(At(0, 2), true);
    EXPECT_EQ(clip(), "ready");
    line.CutTheLine(0);
    EXPECT_EQ(clip(), "idle");
    line.Clear();
}

}  // namespace
