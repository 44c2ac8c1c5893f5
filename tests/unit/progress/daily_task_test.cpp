// The daily tasks: the reset and its timer, progress from materials and attacks, completion,
// claims, and the inn dot.
#include "Config/TaskDailyData.h"
#include "ProgressFixture.h"
#include "framework/messaging/MessageID.h"

using namespace progress_test;

namespace {

// Each row has a type of its own, so a changed counter points to one rule. Rows 4 and 6 look at a
// single attack, while the other kill rows add up over attacks.
nlohmann::json DayTasks() {
    return nlohmann::json::array({
        Task(1, 7, 3),                               // kill 3 goblins
        Task(2, 10, 20, 2, 0, "1,50;2,10", "5,1"),  // gain 20 stone
        Task(3, 9, 10, 1),                           // spend 10 diamonds
        Task(4, 1, 5, 2),                            // 5 stone pieces in one attack
        Task(5, 8, 3, 2),                            // kill 3 of monster kind 2
        Task(6, 2, 2, 3),                            // 2 of kind 3 in one attack
        Task(7, 5, 2, 2, 101),                       // weapon 101 kills 2 of kind 2
        Task(8, 4, 3, 5),                            // weapon attacks kill 3 of kind 5
        Task(9, 6, 4),                               // pass level 4
        Task(10, 11, 1),                             // all others finished
        Task(99, 0, 1, 0, 0, "1,10", "999,1"),      // the inn guide's task
    });
}

class DailyTasks : public ProgressTest {
protected:
    // Only the table is replaced here. The managers start in Begin, so a test can still set the
    // clock, the passed levels or another table first.
    void SetUp() override {
        ProgressTest::SetUp();
        tables.Set("TaskDailyData", DayTasks());
    }
    // Must run before State, Counter or InList, which go through pd. Events from start-up are
    // dropped, so later comparisons see only the test's own.
    PlayerData& Begin() {
        PlayerData& p = Start();
        pd = &p;
        events.clear();
        return p;
    }
    ETaskState State(uint32_t id) const { return pd->baseData.GetDailyCurState(id); }
    // Tells a task without a counter, -1, from one that stands at 0.
    int Counter(uint32_t id) const {
        const int32_t* n = pd->baseData.DailyTaskDataCount.TryGetValue(id);
        return n ? *n : -1;
    }
    bool InList(uint32_t id) const { return pd->DailyTaskList().ContainsKey(id); }
    static TaskKillData Goblin() { return {ETaskKillType::Goblin, 0}; }
    static TaskKillData Stone() { return {ETaskKillType::Source, 2}; }
    static TaskKillData Monster(uint32_t id) { return {ETaskKillType::Monster, id}; }
    PlayerData* pd = nullptr;
};

}  // namespace

TEST_F(DailyTasks, ANewDayResetsTheListAndTheSameDayKeepsIt) {
    Begin();
    std::vector<uint32_t> ids;
    for (const auto& [id, state] : pd->DailyTaskList()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99})) << "table order";
    EXPECT_EQ(State(1), ETaskState::Unlock);
    EXPECT_EQ(Counter(1), 0);
    // The guide task starts as Unclaimed, so it can be claimed without progress and lights the inn
    // dot from the start.
    EXPECT_EQ(State(99), ETaskState::Unclaimed);
    EXPECT_EQ(Counter(99), -1) << "only Unlock tasks get a counter";
    EXPECT_TRUE(RedPointManager::Instance()->TaskDailyInnUpdate());
    EXPECT_EQ(pd->baseData.DTDailyTime.ToIsoString(), "2024-05-01T12:00:00.0000000+08:00");

    TaskManager::Instance()->TaskKillData(0, {Goblin(), Goblin()});
    SetLocal(2024, 5, 1, 23, 59, 0);
    pd->baseData.CheckDailyTask();
    EXPECT_EQ(Counter(1), 2) << "same day: kept";

    SetLocal(2024, 5, 1, 9, 0, 0);  // the clock set back before the last reset
    pd->baseData.CheckDailyTask();
    EXPECT_EQ(Counter(1), 2);

    SetLocal(2024, 5, 2, 0, 30, 0);  // less than a day later, but another day
    pd->baseData.CheckDailyTask();
    EXPECT_EQ(Counter(1), 0);
    EXPECT_EQ(pd->baseData.DTDailyTime.ToIsoString(), "2024-05-02T00:30:00.0000000+08:00");
}

TEST_F(DailyTasks, TheRollOverTimerResetsAtOneSecondPastMidnightAndRearms) {
    Begin();  // 12:00: the timer is due in 12 h 0 min 1 s of game time
    TaskManager::Instance()->TaskKillData(0, {Goblin()});
    // The wall clock moves before the tick, since the timer's callback compares the date with the
    // last reset and stores the new time. 43200 s of game time is one second short of the 43201 s
    // from 12:00 to 00:00:01.
    SetLocal(2024, 5, 2, 0, 0, 0);
    TickGame(43200.0);
    EXPECT_EQ(Counter(1), 1) << "not due yet";
    SetLocal(2024, 5, 2, 0, 0, 1);
    TickGame(1.0);
    EXPECT_EQ(Counter(1), 0) << "reset by the timer";
    TaskManager::Instance()->TaskKillData(0, {Goblin()});
    SetLocal(2024, 5, 3, 0, 0, 1);
    TickGame(86400.0);
    EXPECT_EQ(Counter(1), 0) << "re-armed for the next day";
    EXPECT_EQ(pd->baseData.DTDailyTime.ToIsoString(), "2024-05-03T00:00:01.0000000+08:00");
}

// Game time stands still in the background: left at 23:00 and resumed at 09:00 the next day, the
// player sees the new day's tasks at once, and the timer is due at the next midnight, not an hour on.
TEST_F(DailyTasks, AResumeOnANewDayResetsAtOnceAndRearmsTheTimer) {
    SetLocal(2024, 5, 1, 23, 0, 0);
    Begin();  // the timer is due in 1 h 0 min 1 s of game time
    TaskManager::Instance()->TaskKillData(0, {Goblin()});
    scene_.BroadcastApplicationPause(true);
    SetLocal(2024, 5, 2, 9, 0, 0);
    scene_.BroadcastApplicationPause(false);
    EXPECT_EQ(Counter(1), 0) << "reset at the resume";
    EXPECT_EQ(pd->baseData.DTDailyTime.ToIsoString(), "2024-05-02T09:00:00.0000000+08:00");

    TaskManager::Instance()->TaskKillData(0, {Goblin()});
    // 3601 s is when the timer set at 23:00 would have been due. The new wait runs from 09:00 to
    // 00:00:01, which is 54001 s, or 3601 + 50400.
    SetLocal(2024, 5, 2, 10, 0, 1);
    TickGame(3601.0);
    EXPECT_EQ(Counter(1), 1) << "not due yet";
    SetLocal(2024, 5, 3, 0, 0, 1);
    TickGame(50400.0);
    EXPECT_EQ(Counter(1), 0) << "the new timer fires at 00:00:01";

    TaskManager::Instance()->TaskKillData(0, {Goblin()});
    scene_.BroadcastApplicationPause(true);
    SetLocal(2024, 5, 3, 8, 0, 0);
    scene_.BroadcastApplicationPause(false);
    EXPECT_EQ(Counter(1), 1) << "a resume on the same day keeps the day's progress";
}

TEST_F(DailyTasks, TheGuideTaskJoinsOnlyEarlyInTheGuideWithoutItsChest) {
    struct Case {
        int guide;
        bool chestQueued;
        bool inList;
    };
    // The task joins below guide step 3 and only while its chest is not queued. The case that
    // queues the chest comes last, so none of the others runs after it.
    for (const Case& c : {Case{0, false, true}, Case{2, false, true}, Case{3, false, false}, Case{1, true, false}}) {
        SCOPED_TRACE(c.guide);
        Begin();
        pd->baseData.CurMainLineGuideID = c.guide;
        if (c.chestQueued) pd->AddChest(TaskManager::GuideChestID);
        pd->DailyTaskList().Clear();  // an empty list always resets
        pd->baseData.CheckDailyTask();
        EXPECT_EQ(InList(99), c.inList);
        if (c.inList) {
            EXPECT_EQ(State(99), ETaskState::Unclaimed);
        }
    }
}

TEST_F(DailyTasks, ALevelPassTaskCompletesAtTheResetOrWhenTheLevelIsPassed) {
    // Set before Begin, so the reset itself finds level 4 passed and completes the task without a
    // call to OnLevelPass.
    passed[4] = true;
    Begin();
    EXPECT_EQ(State(9), ETaskState::Unclaimed);
    EXPECT_TRUE(RedPointManager::Instance()->TaskDailyState);

    // A new date is needed to run the reset again; this time the level query says no and the task
    // opens as Unlock.
    passed.clear();
    SetLocal(2024, 5, 2, 10, 0, 0);
    pd->baseData.CheckDailyTask();
    EXPECT_EQ(State(9), ETaskState::Unlock);
    events.clear();
    passed[4] = true;
    // The argument is matched with the task's DesValue1, 4, so level 3 changes nothing although
    // the query already reports level 4 as passed.
    TaskManager::Instance()->OnLevelPass(3);
    EXPECT_EQ(State(9), ETaskState::Unlock) << "another level";
    TaskManager::Instance()->OnLevelPass(4);
    EXPECT_EQ(State(9), ETaskState::Unclaimed) << "passed the same day";
    EXPECT_EQ(events, (std::vector<Event>{{"TaskComplete", 9, 0}}));
}

TEST_F(DailyTasks, AttacksFeedTheirTallies) {
    Begin();
    TaskManager& tasks = *TaskManager::Instance();
    // The kill totals add up, here 2 goblins and 1 of kind 2, while task 4 records the 2 stones of
    // this one attack. Weapon id 0 means no weapon, so task 7 stays at 0.
    tasks.TaskKillData(0, {Goblin(), Goblin(), Stone(), Stone(), Monster(201), {ETaskKillType::Block, 4}});
    EXPECT_EQ(Counter(1), 2);
    EXPECT_EQ(Counter(4), 2);
    EXPECT_EQ(Counter(5), 1);
    EXPECT_EQ(Counter(6), 0) << "kind 3 not hit";
    EXPECT_EQ(Counter(7), 0) << "no weapon";
    // Goblins go from 2 to 3. One stone is less than the best of 2, so task 4 keeps its 2.
    tasks.TaskKillData(0, {Stone(), Goblin()});
    EXPECT_EQ(Counter(4), 2) << "the best single attack, not the sum";
    EXPECT_EQ(State(1), ETaskState::Unclaimed) << "3 goblins in all";

    tasks.TaskKillData(101, {Monster(201), Monster(202)});
    EXPECT_EQ(State(7), ETaskState::Unclaimed);
    EXPECT_EQ(Counter(5), 3);
    EXPECT_EQ(State(5), ETaskState::Unclaimed);
    EXPECT_EQ(Counter(8), 0) << "a weapon attack without kind 5 adds 0";
    // Task 8 accepts a weapon other than 101. These IDs have no row in MonsterData, so the kind
    // comes from the ID itself: 501 to 503 are kind 5.
    tasks.TaskKillData(102, {Monster(501), Monster(502), Monster(503)});
    EXPECT_EQ(State(8), ETaskState::Unclaimed);
    tasks.TaskKillData(0, {Monster(301), Monster(301)});
    EXPECT_EQ(State(6), ETaskState::Unclaimed);
}

TEST_F(DailyTasks, MaterialsFeedGainAndSpendTasks) {
    Begin();
    pd->ObtainSource(1, 20);
    pd->ConsumeSource(1, 3);
    EXPECT_EQ(Counter(3), 3);
    pd->ObtainSource(1, 0);  // a gain of 0 counts as a spend of 0
    EXPECT_EQ(Counter(3), 3);
    pd->ObtainSource(2, 19);
    EXPECT_EQ(State(2), ETaskState::Unlock);
    pd->ObtainSource(2, 1);
    EXPECT_EQ(State(2), ETaskState::Unclaimed);
    EXPECT_EQ(events, (std::vector<Event>{{"propsGet", 1, 20}, {"propsUse", 1, 3}, {"propsGet", 1, 0}, {"propsGet", 2, 19},
                                          {"TaskComplete", 2, 0}, {"propsGet", 2, 1}}))
        << "the task hears of the gain before the analytics";
    pd->ConsumeSource(1, 7);
    EXPECT_EQ(State(3), ETaskState::Unclaimed);
}

TEST_F(DailyTasks, ClaimingPaysTimesTheMultiplierOnce) {
    Begin();
    pd->ObtainSource(2, 20);
    int* finished = Count(MessageID::UI_TASK_REWARDFINISH);
    events.clear();
    // The multiplier applies to materials and chests alike. Source "1,50;2,10" pays 50 x 2 = 100
    // of material 1, and 10 x 2 = 20 of material 2 on top of the 20 held. Chest "5,1" gives two
    // chests of ID 5, chained at ten minutes each.
    EXPECT_TRUE(TaskManager::Instance()->GetTaskRewardDaily(2, 2));
    EXPECT_EQ(pd->GetSourceNum(1), 100);
    EXPECT_EQ(pd->GetSourceNum(2), 40);
    const auto queue = pd->GetCurAllChest();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].chestOpenTime.ToIsoString(), "2024-05-01T12:10:00.0000000+08:00");
    EXPECT_EQ(queue[1].chestOpenTime.ToIsoString(), "2024-05-01T12:20:00.0000000+08:00");
    EXPECT_EQ(State(2), ETaskState::Finished);
    EXPECT_EQ(*finished, 1);
    EXPECT_EQ(events.front(), (Event{"TaskGetAward", 2, 0}));
    EXPECT_TRUE(pd->SavePending()) << "a claim is saved at the end of the frame";

    // A refused claim returns false and neither pays nor sends the finish message again.
    EXPECT_FALSE(TaskManager::Instance()->GetTaskRewardDaily(2, 2)) << "already claimed";
    EXPECT_FALSE(TaskManager::Instance()->GetTaskRewardDaily(3, 1)) << "not done";
    EXPECT_EQ(*finished, 1);
    EXPECT_EQ(pd->GetSourceNum(1), 100);
}

TEST_F(DailyTasks, AllFinishedCompletesInTheSameCallAsTheLastTaskAndTheInnDotFollows) {
    tables.Set("TaskDailyData", nlohmann::json::array({Task(1, 7, 1), Task(2, 10, 1, 2), Task(3, 11, 1)}));
    Begin();
    int* inn = Count(MessageID::REDPOINT_INN);
    RedPointManager* dots = RedPointManager::Instance();
    TaskManager::Instance()->TaskKillData(0, {Goblin()});
    EXPECT_EQ(State(3), ETaskState::Unlock);
    EXPECT_EQ(*inn, 1);
    pd->ObtainSource(2, 1);
    EXPECT_EQ(State(2), ETaskState::Unclaimed);
    // Unclaimed is enough for the other tasks: neither has been claimed when task 3 completes.
    EXPECT_EQ(State(3), ETaskState::Unclaimed) << "in the same call";
    EXPECT_EQ(*inn, 1) << "later completions do not send again";
    // After these two claims task 3 is still unclaimed, so the dot stays lit; claiming it puts the
    // dot out and sends the second message.
    for (uint32_t id : {1u, 2u}) TaskManager::Instance()->GetTaskRewardDaily(id, 1);
    EXPECT_TRUE(dots->TaskDailyState);
    TaskManager::Instance()->GetTaskRewardDaily(3, 1);
    EXPECT_FALSE(dots->TaskDailyState);
    EXPECT_EQ(*inn, 2);
}

TEST_F(DailyTasks, ABadAllFinishedSetUpIsLoggedAtEveryCompletion) {
    // With two rows of type 11, the completion of task 1 logs the error once and leaves task 2
    // open.
    tables.Set("TaskDailyData", nlohmann::json::array({Task(1, 7, 1), Task(2, 11, 1), Task(3, 11, 1)}));
    engine::LogCapture log;
    Begin();
    TaskManager::Instance()->TaskKillData(0, {Goblin()});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "存在多余的完成所有任务的任务类型 = 11"), 1);
    EXPECT_EQ(State(2), ETaskState::Unlock);
}

TEST_F(DailyTasks, TaskTextsAndIcons) {
    // In these texts {0} takes DesValue1 and {1} the name behind DesValue2, or the weapon of
    // DesValue3 for type 5.
    tables.Set("LanguageData", nlohmann::json::array({{{"ID", 3001}, {"Content", "消灭{0}只哥布林"}},
                                                      {{"ID", 3002}, {"Content", "收集{0}个{1}"}},
                                                      {{"ID", 3005}, {"Content", "消灭{0}只{1}"}},
                                                      {{"ID", 3007}, {"Content", "使用{1}消灭{0}只"}}}));
    tables.Set("TaskDailyData", nlohmann::json::array({Task(1, 7, 3, 0, 0, "0", "0", 3001), Task(2, 10, 20, 2, 0, "0", "0", 3002),
                                                       Task(3, 8, 3, 2, 0, "0", "0", 3005), Task(4, 5, 2, 2, 777, "0", "0", 3007),
                                                       Task(5, 10, 20, 42, 0, "0", "0", 3002)}));
    LoadTables();
    auto row = [](uint32_t id) { return Config::ConfigManger::Instance().GetData<Config::TaskDailyData>(id); };
    EXPECT_EQ(row(1)->DesValue(), "消灭3只哥布林");
    EXPECT_EQ(row(1)->DesSpriteName(), "icon_goblin");
    EXPECT_EQ(row(2)->DesValue(), "收集20个石头");
    EXPECT_EQ(row(2)->DesSpriteName(), "icon_s2");
    // Kind 2 takes its name and icon from monster 201, though 202 is of the same kind.
    EXPECT_EQ(row(3)->DesValue(), "消灭3只哥布林战士");
    EXPECT_EQ(row(3)->DesSpriteName(), "icon_m2");
    engine::LogCapture log;
    // A missing weapon only empties {1} and the number is still filled in, while a missing
    // material, as in row 5, returns the template unfilled and no icon.
    EXPECT_EQ(row(4)->DesValue(), "使用消灭2只");
    EXPECT_TRUE(log.Contains("每日任务id = 4找不到武器ID DesValue3 = 777"));
    EXPECT_EQ(row(5)->DesValue(), "收集{0}个{1}");
    EXPECT_TRUE(log.Contains("配置资源id DesValue2 没有找到对应值 每日任务id = 5"));
    EXPECT_EQ(row(5)->DesSpriteName(), "");
}
