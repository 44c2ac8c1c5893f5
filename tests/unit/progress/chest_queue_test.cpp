// The chest queue on a manual wall clock, and the chest dot that follows it.
#include "ProgressFixture.h"
#include "framework/messaging/MessageID.h"

using namespace progress_test;

namespace {

class ChestQueue : public ProgressTest {
protected:
    // Start takes its copy of the tables here, so a later change to them has no effect unless they
    // are loaded again. Clearing the events lets a test compare the full list.
    void SetUp() override {
        ProgressTest::SetUp();
        pd = &Start();  // a new player at 12:00
        events.clear();
    }
    // at() throws on a missing index, so a queue that is too short fails the test instead of
    // reading past the end.
    std::string Opens(size_t i) const { return pd->GetCurAllChest().at(i).chestOpenTime.ToIsoString(); }
    PlayerData* pd = nullptr;
};

}  // namespace

// Each chest starts where the one before it ends: 12:05 plus 30 minutes, then plus 60.
TEST_F(ChestQueue, TimersChainOneAfterAnother) {
    int* numChanges = Count(MessageID::UI_CHEST_NUM_CHANGE);
    SetLocal(2024, 5, 1, 12, 5, 0);
    pd->AddChest(1);  // 30 minutes
    pd->AddChest(2);  // 60 minutes
    EXPECT_EQ(Opens(0), "2024-05-01T12:35:00.0000000+08:00");
    EXPECT_EQ(Opens(1), "2024-05-01T13:35:00.0000000+08:00");
    EXPECT_EQ(*numChanges, 2);
    EXPECT_EQ(pd->GetChestNum(1), 1);
    EXPECT_EQ(pd->GetChestNum(5), 0);

    pd->AddChest(77);  // no row: nothing queued, the message still goes out
    EXPECT_EQ(pd->GetCurAllChest().size(), 2u);
    EXPECT_EQ(*numChanges, 3);
}

TEST_F(ChestQueue, AChainThatEndedInThePastStartsFromNow) {
    SetLocal(2024, 5, 1, 12, 50, 0);
    pd->AddChest(5);  // unlocks 13:00
    SetLocal(2024, 5, 1, 14, 0, 0);
    ASSERT_TRUE(pd->OpenChestReward(5));
    pd->AddChest(5);
    // The start is the later of the chain's end, 13:00, and now, 14:00; ten minutes on gives
    // 14:10.
    EXPECT_EQ(Opens(0), "2024-05-01T14:10:00.0000000+08:00") << "not 13:10";
}

TEST_F(ChestQueue, OpeningEveryChestKeepsTheChainsEnd) {
    SetLocal(2024, 5, 1, 12, 0, 0);
    pd->AddChest(1);
    pd->AddChest(5);  // 12:40
    SetLocal(2024, 5, 1, 12, 41, 0);
    EXPECT_TRUE(pd->OpenChestReward(1));
    EXPECT_TRUE(pd->OpenChestReward(5));
    EXPECT_EQ(pd->ChestRecord().LastOpenTime.ToIsoString(), "2024-05-01T12:40:00.0000000+08:00");
    // With the queue empty the head's time is the largest possible date, so it does not compare as
    // ready.
    EXPECT_EQ(pd->FirstChestOpenTime(), engine::DateTime(engine::DateTime::MaxTicks));
    EXPECT_EQ(events, (std::vector<Event>{{"ChestOpen", 1, 0}, {"ChestOpen", 5, 0}}));
    EXPECT_TRUE(pd->SavePending()) << "an opened chest is saved at the end of the frame";
}

TEST_F(ChestQueue, OnlyTheHeadOpens) {
    pd->AddChest(1);
    pd->AddChest(2);
    engine::LogCapture log;
    EXPECT_FALSE(pd->OpenChestReward(2));
    EXPECT_TRUE(log.Contains("位置id 和打开id不符合"));
    EXPECT_EQ(pd->GetCurAllChest().size(), 2u);
    EXPECT_TRUE(pd->OpenChestReward(1)) << "not yet ready, but the pavilion decides that";
    EXPECT_TRUE(pd->OpenChestReward(2));
    EXPECT_FALSE(pd->OpenChestReward(2)) << "empty queue";
}

// A speed-up takes the smaller of 600 s and the head's remaining seconds rounded up, and moves the
// queued times and the chain's end by that same amount.
TEST_F(ChestQueue, SpeedUpsMoveTheWholeChain) {
    pd->AddChest(1);  // 12:30
    pd->AddChest(2);  // 13:30
    // Two hours before: the full 600 s. Then 5 min 20.7 s before: rounded up, the head is ready.
    SetLocal(2024, 5, 1, 10, 30, 0);
    engine::LogCapture log;
    pd->ChestCDTimeReduce();
    EXPECT_TRUE(log.Contains("加速时间 = 600"));
    EXPECT_EQ(Opens(0), "2024-05-01T12:20:00.0000000+08:00");
    EXPECT_EQ(Opens(1), "2024-05-01T13:20:00.0000000+08:00");
    EXPECT_EQ(pd->ChestRecord().LastOpenTime.ToIsoString(), "2024-05-01T13:20:00.0000000+08:00");

    SetLocal(2024, 5, 1, 12, 14, 39, 0.3);  // 5 min 20.7 s left
    int* timeChanges = Count(MessageID::UI_CHEST_TIME_CHANGE);
    int* dot = Count(MessageID::REDPOINT_CHEST);
    pd->ChestCDTimeReduce();
    // 12:20:00 less 321 s is 12:14:39, 0.3 s before now. Rounding down to 320 would leave the head
    // 0.7 s short of ready.
    EXPECT_TRUE(log.Contains("加速时间 = 321"));
    EXPECT_LE(pd->FirstChestOpenTime(), engine::DateTime::Now()) << "no fraction of a second left behind";
    EXPECT_EQ(*timeChanges, 1);
    EXPECT_TRUE(RedPointManager::Instance()->ChestState()) << "the speed-up refreshes the dot";
    EXPECT_EQ(*dot, 1);

    pd->ChestCDTimeReduce();  // a ready head: nothing
    EXPECT_EQ(*timeChanges, 1);
}

TEST_F(ChestQueue, ASpeedUpOfAnEmptyQueueDoesNothing) {
    int* timeChanges = Count(MessageID::UI_CHEST_TIME_CHANGE);
    pd->ChestCDTimeReduce();
    EXPECT_EQ(*timeChanges, 0);
    // Unlike ChestCDTimeReduce, this sends the message even for an empty queue, so the count of 1
    // comes from this call alone.
    pd->ChestReduce(std::numeric_limits<int>::max());  // nothing to move, no failure
    EXPECT_EQ(*timeChanges, 1);
}

TEST_F(ChestQueue, TheChestDotLightsByItselfWhenTheHeadIsReady) {
    RedPointManager* dots = RedPointManager::Instance();
    int* dot = Count(MessageID::REDPOINT_CHEST);
    pd->AddChest(1);  // ready in 30 minutes
    EXPECT_FALSE(dots->ChestState());
    TickGame(29 * 60.0);
    AdvanceWall(29 * 60.0);
    EXPECT_FALSE(dots->ChestState());
    // The wall clock reaches 12:30 before the tick, because the dot depends on the head's time
    // having come when the delayed call runs. Game time then has moved 1740 + 61 = 1801 s, past
    // the 1800 s wait.
    AdvanceWall(60.0);
    TickGame(61.0);
    EXPECT_TRUE(dots->ChestState());
    EXPECT_EQ(*dot, 1);
    TickGame(3600.0);
    EXPECT_EQ(*dot, 1) << "one delayed call, not one per update";
    pd->OpenChestReward(1);
    // Opening the last chest puts the dot out at once and sends the second message.
    EXPECT_FALSE(dots->ChestState());
    EXPECT_EQ(*dot, 2);
}

TEST_F(ChestQueue, AnEmptyQueueArmsNoDelayedCall) {
    RedPointManager* dots = RedPointManager::Instance();
    pd->AddChest(1);
    ASSERT_TRUE(pd->OpenChestReward(1));
    // Had a call been armed, it would have run UpdateChest; an empty queue arms none.
    const Scheduler::OnScheduler call(dots, &RedPointManager::UpdateChest, "UpdateChest");
    // 1800 s is the wait of the 30-minute chest that was queued and then opened.
    for (float s : {0.0f, 1800.0f}) EXPECT_FALSE(Scheduler::Instance().IsAddTimer(s, false, call));
    TickGame(1e9);
    EXPECT_FALSE(dots->ChestState());
}

// The whole queue moves back by the head's remaining 30 minutes, so the second chest stays ten
// minutes behind it.
TEST_F(ChestQueue, AJumpMakesTheHeadReadyNowAndKeepsTheSpacing) {
    pd->AddChest(1);  // 12:30
    pd->AddChest(5);  // 12:40
    pd->ChestJumpTime();
    EXPECT_EQ(Opens(0), "2024-05-01T12:00:00.0000000+08:00");
    EXPECT_EQ(Opens(1), "2024-05-01T12:10:00.0000000+08:00");
}
