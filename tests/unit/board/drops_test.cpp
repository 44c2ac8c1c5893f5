// Material drops: the haul, where thrown pieces may land, bounces, arcs, the pick-up queue's
// pacing and cancelling.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "Config/CurveData.h"
#include "board/SourceDropHandler.h"
#include "board/SourceDropper.h"
#include "board/StepDiamondManager.h"
#include "units/PlayerUnit.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/messaging/Scheduler.h"
#include "framework/pools/ObjectPool.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"
#include "Config/Const.h"
#include "units/DiamondUnit.h"
#include "units/SourceInfo.h"
#include "unit/board/BoardFixture.h"

using namespace GameLogic;

namespace {

CurveData TestCurves(float dropHeight) {
    CurveData c;
    c.DropCurve = engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
    c.DropTime = {0.6f, 0.9f};
    c.DropHeight = dropHeight;
    c.BounceHeight = 0.2f;
    c.BounceTime = 0.1f;
    c.MoveUpHeight = 1;
    c.MoveUpScale = 1.2f;
    c.MoveUpDuration = 0.2f;
    return c;
}

class DropsTest : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        curves = TestCurves(2);
        drops = ctrl->DropHandler();
        ASSERT_NE(drops, nullptr);
        drops->OnLevelStart(ctrl.get());
        drops->Curves = &curves;
    }
    void TearDown() override {
        MessageCenter::Clear();
        Scheduler::Instance().Clear();
        BoardTest::TearDown();
    }
    // One frame of the level: the scene, the global timers, then the level (drops included).
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene.Tick(1.0 / 60);
            Scheduler::Instance().Update();
            ctrl->Update();
        }
    }
    void Settle() {
        for (int i = 0; i < 600 && !drops->IsDropComplete(); ++i) Step();
    }
    // Every cell but `open` is closed to landings (marked as a block without a piece).
    void OnlyOpen(const std::set<NodeIndex>& open) {
        for (Slot* s : board->BoardList)
            if (!open.count(s->Index) && s->SlotType == ESlotType::Empty) s->SlotType = ESlotType::Block;
    }
    DiamondUnit* LyingDiamond(int x, int y, int num) {
        DiamondUnit* d = board->Adopt(Extend::Pool::ObjectPool::Spawn<DiamondUnit>());
        d->Init(scene.CreateObject("gem"), ctrl.get(), SourceUnitBase::kDiamondId, num);
        At(x, y)->Push(d);
        d->SetPosition(At(x, y)->Position);
        return d;
    }
    DiamondUnit* PieceIn(int x, int y) const { return dynamic_cast<DiamondUnit*>(At(x, y)->Stuffing); }

    engine::LogCapture quiet;  // the unit tests load no material rows
    CurveData curves;
    SourceDropHandler* drops = nullptr;
};

TEST_F(DropsTest, TheHaulSumsPerMaterialInFirstPickOrderAndIsCopiedForTheSettlement) {
    auto add = [&](uint32_t id, int num) { drops->AddSource(*SourceInfo::New(id, num)); };
    add(3, 2);
    add(1, 5);
    add(3, 4);
    add(2, 0);   // nothing
    add(2, -1);  // nothing
    ASSERT_EQ(drops->PickSourceList.size(), 2u);
    EXPECT_EQ(drops->PickSourceList[0]->ID, 3u);
    EXPECT_EQ(drops->PickSourceList[0]->Num, 6);
    EXPECT_EQ(drops->PickSourceList[1]->ID, 1u);
    EXPECT_EQ(drops->PickSourceList[1]->Num, 5);

    std::vector<SourceInfoPtr> copy = drops->HaulCopy();
    copy[0]->Num = 100;
    EXPECT_EQ(drops->PickSourceList[0]->Num, 6);  // the settlement's copy is its own

    drops->Cancel();  // clearing the board keeps the haul
    EXPECT_EQ(drops->PickSourceList.size(), 2u);
    ctrl->LevelStart();  // a new start empties it
    EXPECT_EQ(drops->LvCtrl, ctrl.get());
    EXPECT_TRUE(drops->PickSourceList.empty());
    EXPECT_EQ(copy[0]->Num, 100);

    // Let-go records are blank in the pool.
    copy.clear();
    std::unique_ptr<SourceInfo> reused = Extend::Pool::ObjectPool::Spawn<SourceInfo>();
    EXPECT_EQ(reused->ID, 0u);
    EXPECT_EQ(reused->Num, 0);
}

TEST_F(DropsTest, AThrownPieceNeverLandsOnItsSourceTheDoorTheAttackPathATrapOrABlock) {
    const std::set<NodeIndex> path{{2, 2}, {2, 3}, {3, 3}};
    drops->IsOnAttackPath = [&](NodeIndex i) { return path.count(i) > 0; };
    At(5, 5)->SlotType = ESlotType::Trap;
    At(5, 6)->SlotType = ESlotType::Block;
    Slot* from = At(0, 3);
    std::set<NodeIndex> landed;
    for (int seed = 1; seed <= 300; ++seed) {
        ctrl->Random = std::make_unique<GameRandom>(seed);
        drops->DropStepDiamond(from, "baoshi_1", 1);
        ASSERT_EQ(drops->Droppers().size(), 1u);
        const Slot* target = drops->Droppers()[0]->TargetSlot();
        ASSERT_NE(target, nullptr);
        landed.insert(target->Index);
        EXPECT_NE(target, from);
        EXPECT_FALSE(target->Index == Const::DOOR_INDEX);
        EXPECT_FALSE(path.count(target->Index)) << target->Index.ToString();
        EXPECT_NE(target->SlotType, ESlotType::Trap);
        EXPECT_NE(target->SlotType, ESlotType::Block);
        drops->Cancel();
        Step();
    }
    EXPECT_GT(landed.size(), 30u);  // the draw spreads over the open cells
}

TEST_F(DropsTest, APieceBouncesOffTheHeroAndLyingMaterialsAndSettlesOnAGoblinOnlyWhenItDies) {
    // Open: the hero's cell, a lying diamond's cell and one empty cell.
    At(1, 1)->SlotType = ESlotType::Player;
    DiamondUnit* lying = LyingDiamond(1, 2, 1);
    OnlyOpen({{1, 1}, {1, 2}, {4, 4}});
    for (int seed = 1; seed <= 12; ++seed) {
        ctrl->Random = std::make_unique<GameRandom>(seed);
        drops->DropStepDiamond(At(0, 0), "baoshi_1", 2);
        Settle();
        ASSERT_TRUE(drops->IsDropComplete());
        DiamondUnit* landed = PieceIn(4, 4);
        ASSERT_NE(landed, nullptr) << "seed " << seed;
        EXPECT_EQ(landed->Count, 2);
        EXPECT_EQ(PieceIn(1, 2), lying);
        EXPECT_EQ(At(1, 1)->SlotType, ESlotType::Player);
        At(4, 4)->Pop();
        landed->Release();
    }

    // A goblin with hit points to spare is hit once per landing; the piece settles when it dies.
    OnlyOpen({});
    At(1, 1)->SlotType = ESlotType::Block;
    Goblin* g = PutGoblin(6, 6);
    g->MaxHp = g->CurHp = 2;
    At(1, 2)->Pop();
    lying->Release();
    At(1, 2)->SlotType = ESlotType::Block;
    OnlyOpen({{6, 6}});
    drops->DropStepDiamond(At(0, 0), "baoshi_1", 1);
    Settle();
    EXPECT_TRUE(g->IsDead || g->IsReleased);
    ASSERT_NE(PieceIn(6, 6), nullptr);
}

TEST_F(DropsTest, WithOnlyTheHerosCellOpenThePieceLandsWhereItWasOrGoesIntoTheHaul) {
    At(3, 3)->SlotType = ESlotType::Player;
    OnlyOpen({{3, 3}, {0, 0}});
    // The cell it was thrown from is empty: it stays there.
    drops->DropStepDiamond(At(0, 0), "baoshi_1", 1);
    Settle();
    EXPECT_NE(PieceIn(0, 0), nullptr);
    EXPECT_TRUE(drops->PickSourceList.empty());
    // Thrown from a taken cell: straight into the haul.
    drops->DropStepDiamond(At(0, 0), "baoshi_1", 3);
    Settle();
    ASSERT_EQ(drops->PickSourceList.size(), 1u);
    EXPECT_EQ(drops->PickSourceList[0]->Num, 3);
    EXPECT_EQ(PieceIn(0, 0)->Count, 1);
}

TEST_F(DropsTest, EveryArcIsFiniteAndPeaksAboveItsHigherEnd) {
    struct Case {
        float dropHeight;
        float minRise;
    };
    for (Case c : {Case{2.0f, 2.0f}, Case{0.0f, SourceDropper::kMinDropHeight}, Case{-3.0f, SourceDropper::kMinDropHeight}}) {
        SCOPED_TRACE(c.dropHeight);
        curves = TestCurves(c.dropHeight);
        drops->OnLevelStart(ctrl.get());
        // From the bottom row up to the top row: the landing is far above the start.
        OnlyOpen({{0, 3}, {6, 3}});
        ctrl->Random = std::make_unique<GameRandom>(7);
        engine::LogCapture log;
        drops->DropStepDiamond(At(0, 3), "baoshi_1", 1);
        drops->DropStepDiamond(At(0, 3), "baoshi_1", 1);  // warned once per level start
        drops->Cancel();
        Step();
        drops->DropStepDiamond(At(0, 3), "baoshi_1", 1);
        ASSERT_EQ(drops->Droppers().size(), 1u);
        const auto path = drops->Droppers()[0]->Path();
        EXPECT_GE(path[1].y, std::max(path[0].y, path[2].y) + c.minRise - 1e-4f);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "DropHeight"), c.dropHeight > 0 ? 0 : 1);
        DiamondUnit* flying = dynamic_cast<DiamondUnit*>(board->SourceList.back());
        ASSERT_NE(flying, nullptr);
        float top = -1e9f;
        while (!drops->IsDropComplete()) {
            Step();
            const engine::Vector3 p = flying->Trans->LocalPosition();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            top = std::max(top, p.y);
        }
        EXPECT_GT(top, path[2].y);
        EXPECT_EQ(PieceIn(6, 3), flying);
        At(6, 3)->Pop();
        flying->Release();
        for (Slot* s : board->BoardList)
            if (s->SlotType == ESlotType::Block) s->SlotType = ESlotType::Empty;
    }
}

TEST_F(DropsTest, PickersFlyOneAtATimeEachThreeTenthsOfASecondAfterThePreviousArrived) {
    DiamondUnit* a = LyingDiamond(2, 2, 1);
    DiamondUnit* b = LyingDiamond(2, 3, 4);
    std::vector<std::pair<uint32_t, float>> flights;  // amount, game time sent
    std::vector<Extend::Event::Callback<>> pending;
    auto listener = Extend::Event::Callback<SourceInfo*, engine::Vector3, Extend::Event::Callback<>>(
        [&](SourceInfo* info, const engine::Vector3&, const Extend::Event::Callback<>& done) {
            flights.push_back({static_cast<uint32_t>(info->Num), engine::Time::GameTime()});
            pending.push_back(done);
        });
    MessageCenter::AddListener(MessageID::UI_INGAMESOURCE_COLLECT, listener);

    drops->PickupSource(a);
    drops->PickupSource(b);
    EXPECT_TRUE(drops->IsPickupSource);
    EXPECT_EQ(drops->PickSourceList[0]->Num, 5);  // the haul counts at pick-up
    drops->CollectSource();
    drops->CollectSource();  // asked again while the first waits: still one flight
    EXPECT_FALSE(drops->IsPickupSource);
    const float start = engine::Time::GameTime();
    Step(30);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_NEAR(flights[0].second - start, 0.3f, 0.05f);
    EXPECT_TRUE(a->IsReleased);
    EXPECT_FALSE(b->IsReleased);
    Step(30);  // the second waits for the first's arrival
    EXPECT_EQ(flights.size(), 1u);
    const float arrived = engine::Time::GameTime();
    pending[0]();
    pending[0]();  // a repeated arrival changes nothing
    Step(40);
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(flights[1].first, 4u);
    EXPECT_NEAR(flights[1].second - arrived, 0.3f, 0.05f);
    EXPECT_FALSE(drops->IsCollectComplete());
    pending[1]();
    Step();
    EXPECT_TRUE(drops->IsCollectComplete());
    Step(60);
    EXPECT_EQ(flights.size(), 2u);  // each picker collects once
}

TEST_F(DropsTest, NothingOfACancelledFlightOrPickerRunsAfterwards) {
    DiamondUnit* lying = LyingDiamond(2, 2, 1);
    int sent = 0;
    auto listener = Extend::Event::Callback<SourceInfo*, engine::Vector3, Extend::Event::Callback<>>(
        [&](SourceInfo*, const engine::Vector3&, const Extend::Event::Callback<>&) { ++sent; });
    MessageCenter::AddListener(MessageID::UI_INGAMESOURCE_COLLECT, listener);
    drops->PickupSource(lying);
    drops->CollectSource();  // its timer is due in 0.3 s
    drops->DropStepDiamond(At(0, 0), "baoshi_1", 1);
    Step(10);  // mid-flight
    ASSERT_FALSE(drops->IsDropComplete());
    DiamondUnit* flying = dynamic_cast<DiamondUnit*>(board->SourceList.back());
    ASSERT_NE(flying, nullptr);

    board->Clear();  // cancels the drops
    EXPECT_TRUE(drops->IsDropComplete());
    EXPECT_TRUE(drops->IsCollectComplete());
    EXPECT_TRUE(lying->IsReleased);
    EXPECT_TRUE(flying->IsReleased);
    Step(120);
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(drops->PickSourceList.size(), 1u);  // the haul stays
    for (Slot* s : board->BoardList) EXPECT_FALSE(s->HasStuffing()) << s->Index.ToString();
}

}  // namespace

namespace {

// The round states only know the drops through ISourceDrop: the pickers waiting, the haul and the
// step diamond must be answered there, not just by the handler's own fields.
TEST_F(DropsTest, TheRoundStatesSeePickupsHaulAndStepDiamondThroughTheInterface) {
    ISourceDrop& seam = *ctrl->SourceDrop;
    EXPECT_FALSE(seam.HasPickupWaiting());
    EXPECT_TRUE(seam.HaulList().empty());
    drops->PickupSource(LyingDiamond(2, 2, 3));
    EXPECT_TRUE(seam.HasPickupWaiting());
    EXPECT_EQ(seam.HaulList(), (std::vector<ResDrop>{{SourceUnitBase::kDiamondId, 3}}));
    EXPECT_FALSE(seam.IsCollectComplete());
    seam.CollectSource();
    EXPECT_FALSE(seam.HasPickupWaiting());

    // The step diamond of the path's tier, thrown from the last target; none without a tier.
    StepDiamondManager::Instance().OnLevelStart();
    seam.CheckDropStepDiamond(At(3, 3));
    EXPECT_TRUE(seam.IsDropComplete());
    StepDiamondManager::Instance().SetDiamondSprite(12);  // tier 1
    seam.CheckDropStepDiamond(At(3, 3));
    EXPECT_FALSE(seam.IsDropComplete());
    EXPECT_NE(fake->made.back().find("baoshi_1"), std::string::npos) << fake->made.back();
    StepDiamondManager::Instance().OnLevelStart();

    // No landing on the cells the hero's run still holds.
    PlayerUnit* hero = board->Adopt(std::make_unique<PlayerUnit>());
    hero->Init(scene.CreateObject("hero"), ctrl.get());
    ctrl->Player = hero;
    hero->AttackIndexSet.insert({4, 4});
    ASSERT_TRUE(drops->IsOnAttackPath);
    EXPECT_TRUE(drops->IsOnAttackPath({4, 4}));
    EXPECT_FALSE(drops->IsOnAttackPath({4, 5}));
    hero->AttackIndexSet.clear();
    ctrl->Player = nullptr;
    EXPECT_FALSE(drops->IsOnAttackPath({4, 4}));
}

}  // namespace
