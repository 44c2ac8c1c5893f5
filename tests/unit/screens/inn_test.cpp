// The inn in the game's scene: healing for diamonds, the task list's order and rows, claims with
// their timing, a refused claim, and the inn guide's marker.
#include <gtest/gtest.h>

#include "Config/Const.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/widgets/UIButton.h"
#include "screens/InnUI.h"
#include "screens/SourceItem.h"
#include "screens/RewardUI.h"
#include "screens/TaskDailyItem.h"
#include "unit/screens/MenuScreensFixture.h"

namespace {

using Extend::Event::Callback;

constexpr const char* kInn = "InnUI";
constexpr const char* kRows = "Content/BGContent/ScrollView/Viewport/ContentDaily/";

// Each test gets a fresh scene from the base fixture. Tests change player data first, call Open(),
// then read widgets by path or tap them, so the screen goes through its real refresh code. Hints
// arrive as messages and collect in hints.
class InnTest : public test::MenuScreensFixture {
protected:
    void SetUp() override {
        MenuScreensFixture::SetUp();
        // The callback captures this, so it is tied to life, a member of the same fixture, and
        // does not depend on a separate removal call.
        MessageCenter::AddListener(MessageID::UI_GAME_SHOW_HINT,
                                   Callback<std::string>([this](std::string text) { hints.push_back(std::move(text)); }).Under(life.Life()));
    }
    void Open() {
        UIManager::Instance().ShowGameUI(kInn);
        Frames(3);
    }
    // The cast is unchecked and the lookup is by name, so call this only after Open().
    InnUI* Inn() { return static_cast<InnUI*>(UIManager::Instance().GetUIByName(kInn)); }
    engine::Text* RestNum() { return Get<engine::Text>(kInn, "Content/BGTop/Rest/Layout/TextRestNum"); }
    // Rows are named by their position in the sorted list, not by task id. With the order 2, 7, 3,
    // 1, Row(0) is task 2 and Row(3) is task 1.
    TaskDailyItem* Row(int dataIndex) { return Get<TaskDailyItem>(kInn, kRows + std::to_string(dataIndex)); }
    // Sets an exact amount by spending the whole stock of source 1 and then granting n. With 2
    // left, Diamonds(4) spends 2 and adds 4.
    void Diamonds(int n) {
        Player().ConsumeSource(1, Player().GetSourceNum(1));
        Player().ObtainSource(1, n);
    }
    // ChangeHP takes a difference, so the target is turned into one: going from 3 hearts to 1
    // passes -2, and asking for the present value passes 0.
    void Hearts(int hp) { Player().ChangeHP(hp - Player().HP()); }
    std::vector<uint32_t> ShownIds() {
        std::vector<uint32_t> ids;
        for (const auto& [id, state] : Inn()->AllDailyData()) ids.push_back(id);
        return ids;
    }

    engine::Lifetime life;
    std::vector<std::string> hints;
};

TEST_F(InnTest, HealingCostsDiamondsByTheMissingHearts) {
    struct Case {
        int hp, diamonds;
        std::string label;
        bool enough;
        int hpAfter, diamondsAfter;
        const char* hint;  // nullptr: none
    };
    // Rest costs 5 diamonds per missing heart out of 3, so 1 heart shows 10 and 0 hearts show 15.
    // Full hearts still show 5, yet the tap then takes nothing and only hints. Each row sets both
    // amounts anew, so no row relies on the one before it.
    const Case cases[] = {
        {1, 12, "10", true, 3, 2, nullptr},
        {2, 4, "5", false, 2, 4, "材料不足"},
        {0, 15, "15", true, 3, 0, nullptr},
        {3, 20, "5", true, 3, 20, "体力已满，无需休息"},
    };
    Open();
    for (const Case& c : cases) {
        Diamonds(c.diamonds);
        Hearts(c.hp);  // a hearts change refreshes the label
        Frames(1);
        EXPECT_EQ(RestNum()->GetText(), c.label) << c.hp;
        EXPECT_EQ(RestNum()->GetColor(), c.enough ? Const::ColorEnough : Const::ColorNotEnough) << c.hp;
        // Cleared after the setup, so that only hints caused by the tap are compared.
        hints.clear();
        TapPath("/UIRoot/BottomCanvas/InnUI/Content/BGTop/Rest");
        EXPECT_EQ(Player().HP(), c.hpAfter) << c.hp;
        EXPECT_EQ(Player().GetSourceNum(1), c.diamondsAfter) << c.hp;
        EXPECT_EQ(hints, c.hint ? std::vector<std::string>{c.hint} : std::vector<std::string>{}) << c.hp;
        // The effect plays exactly when the heal went through, which the table marks by having no
        // hint.
        EXPECT_EQ(Active(kInn, "Content/BGTop/EffRest"), c.hint == nullptr) << c.hp;
        Seconds(1.1);
        EXPECT_FALSE(Active(kInn, "Content/BGTop/EffRest"));
    }
    // After the heal of the first case: 3 hearts and 2 diamonds show 5 in the short colour.
    Diamonds(12);
    // Two missing hearts cost 10 of the 12 diamonds. The 2 that remain are below the 5 shown at
    // full hearts, so the label must change colour as well as text after the heal.
    Hearts(1);
    TapPath("/UIRoot/BottomCanvas/InnUI/Content/BGTop/Rest");
    EXPECT_EQ(RestNum()->GetText(), "5");
    EXPECT_EQ(RestNum()->GetColor(), Const::ColorNotEnough);
}

TEST_F(InnTest, ListShowsClaimableThenInProgressThenClaimedByIdAndEachRowItsState) {
    auto& list = Player().DailyTaskList();
    // A new player already has tasks, 99 among them, which would otherwise appear in the expected
    // order.
    list.Clear();
    // The ids go in as 3, 1, 7, 2, so neither insertion order nor plain id order gives the
    // expected result. Sorting by state puts the claimable 2 and 7 first, then 3 in progress, then
    // the claimed 1.
    list[3] = ETaskState::Unlock;
    list[1] = ETaskState::Finished;
    list[7] = ETaskState::Unclaimed;
    list[2] = ETaskState::Unclaimed;
    // Progress is added before the screen opens, so the row is built with it: 7 of the 20 needed
    // gives "7/20".
    Player().baseData.AddDailyTaskNum(3, 7);
    Open();
    EXPECT_EQ(ShownIds(), (std::vector<uint32_t>{2, 7, 3, 1}));

    struct RowCase {
        int index;
        bool numShown;
        std::string num;
        const char* bg;
        bool get;
    };
    // Indexes 0, 2 and 3 are tasks 2, 3 and 1, one for each state. Index 1 is task 7, claimable
    // like task 2, so it is left out.
    const RowCase rows[] = {{0, false, "", "t_dikuang_a", true}, {2, true, "7/20", "t_dikuang_a", false}, {3, true, "已完成", "t_dikuang_b", false}};
    for (const RowCase& r : rows) {
        TaskDailyItem* row = Row(r.index);
        ASSERT_NE(row, nullptr) << r.index;
        EXPECT_EQ(row->TextNum->GetGameObject()->ActiveSelf(), r.numShown) << r.index;
        if (r.numShown) EXPECT_EQ(row->TextNum->GetText(), r.num);
        EXPECT_EQ(row->ImgBG->GetSprite(), InnUI::GetIconSprite(r.bg)) << r.index;
        EXPECT_EQ(row->BtnGet->GetGameObject()->ActiveSelf(), r.get) << r.index;
        // The stand-in SDK's defaults offer videos: the double claim shows beside the claim.
        EXPECT_EQ(row->BtnMultipGet->GetGameObject()->ActiveSelf(), r.get) << r.index;
        EXPECT_EQ(row->TextMultip->GetText(), "双倍领取");
    }
    // Task 2 (collect 20 stone) pays 5 diamonds and 5 wood; its icon is the stone's, at half size.
    TaskDailyItem* two = Row(0);
    EXPECT_EQ(two->TextName->GetText(), "采石工");
    EXPECT_EQ(two->TextDes->GetText(), "收集20个石头");
    // A fatal check, because the next line indexes the list.
    ASSERT_GE(two->AwardList().size(), 2u);
    EXPECT_EQ(two->AwardList()[0]->TxtNum->GetText(), "5");
    EXPECT_TRUE(two->ImgDesSize->ActiveSelf());
    EXPECT_FLOAT_EQ(two->ImgDes->GetTransform()->LocalScale().x, 0.5f);
    EXPECT_TRUE(TaskDailyItem::IsResourceTask(1) && TaskDailyItem::IsResourceTask(9) && TaskDailyItem::IsResourceTask(10));
    // Together with the line above, this covers every type from 0 to 11: only 1, 9 and 10 count as
    // resource tasks.
    for (int type : {0, 2, 3, 4, 5, 6, 7, 8, 11}) EXPECT_FALSE(TaskDailyItem::IsResourceTask(type)) << type;
}

// Task 99 of a new player is claimable: 10 diamonds and the guide chest.
TEST_F(InnTest, AClaimLocksTheScreenForASecondThenShowsTheRewardsAndTheListFollows) {
    Open();
    // The tap below hits row 0 whatever it holds, so the test stops here if task 99 is not first.
    ASSERT_EQ(ShownIds().front(), 99u);
    const int diamonds = Player().GetSourceNum(1);
    TapPath("/UIRoot/BottomCanvas/InnUI/" + std::string(kRows) + "0/BtnGet");
    EXPECT_EQ(Player().GetSourceNum(1), diamonds + 10) << "paid at the tap";
    EXPECT_EQ(Player().GetChestNum(999), 1);
    EXPECT_TRUE(Active(kInn, "Content/Lock"));
    EXPECT_NE(Obj(kInn, kRows + std::string("0/UI_Eff_Renwu")), nullptr) << "the claim effect sits on the row";
    // 0.9 s and then 0.2 s more bracket the one-second delay: no rewards just before it, rewards
    // and no lock just after.
    Seconds(0.9);
    EXPECT_FALSE(Showing("RewardUI"));
    Seconds(0.2);
    EXPECT_FALSE(Active(kInn, "Content/Lock"));
    ASSERT_TRUE(Showing("RewardUI"));
    EXPECT_EQ(static_cast<RewardUI*>(UIManager::Instance().GetUIByName("RewardUI"))->Multip(), 1);
    EXPECT_EQ(ShownIds().back(), 99u) << "claimed tasks go last";
    EXPECT_EQ(guideCalls, (std::vector<std::string>{"CloseGuide(2)"}));

    // The video's reward on another task: twice over.
    Player().DailyTaskList()[3] = ETaskState::Unclaimed;
    TapPath("/UIRoot/MiddleCanvas/RewardUI/Content/Board/Btn/Sure");
    // Calls the claim directly with the multiplier, so no video has to run. The previous reward
    // screen was closed first, so the one found later belongs to this claim.
    Inn()->GetTaskDailyReward(3, Const::MultipAward_Inn, Obj(kInn, kRows + std::string("0")));
    // Read after the claim, so it already includes the payment. An equal amount once the reward
    // screen is up proves that the screen only displays the rewards.
    const int wood = Player().GetSourceNum(2);
    Seconds(1.1);
    ASSERT_TRUE(Showing("RewardUI"));
    EXPECT_EQ(static_cast<RewardUI*>(UIManager::Instance().GetUIByName("RewardUI"))->Multip(), 2);
    EXPECT_EQ(Player().GetSourceNum(2), wood) << "paid at the claim, not again";
}

TEST_F(InnTest, ARefusedClaimPlaysNothingLocksNothingAndRebuildsTheList) {
    Open();
    TaskDailyItem* row = Row(0);
    ASSERT_EQ(row->taskId, 99u);
    // Only the data changes and no message is sent, so the row on screen still offers a claim that
    // the player data will refuse.
    Player().DailyTaskList()[99] = ETaskState::Finished;  // renewed or claimed meanwhile
    TapPath("/UIRoot/BottomCanvas/InnUI/" + std::string(kRows) + "0/BtnGet");
    EXPECT_FALSE(Active(kInn, "Content/Lock"));
    EXPECT_EQ(Obj(kInn, kRows + std::string("0/UI_Eff_Renwu")), nullptr);
    // Longer than the one-second delay of a successful claim, so a reward screen that was merely
    // late would still be caught.
    Seconds(1.2);
    EXPECT_FALSE(Showing("RewardUI"));
    EXPECT_EQ(ShownIds().back(), 99u);
    // The row is looked up again because the rebuild may have replaced the object that row points
    // to.
    EXPECT_NE(Row(0)->taskId, 99u) << "the list was rebuilt";
    EXPECT_TRUE(guideCalls.empty());
}

TEST_F(InnTest, DuringTheInnGuideTheMarkerSitsOnTask99AndTheListWaitsForTheRewards) {
    // The guide step is stored and the manager initialised before Open(), so that the screen
    // already finds the guide active when it builds its list.
    Player().SetCurMainLineGuideID(static_cast<int>(GuideLineID::GuideLineTask));
    GuideLineManager::Instance().Initialize();
    Open();
    auto* scroll = Get<engine::ScrollRect>(kInn, "Content/BGContent/ScrollView");
    EXPECT_FALSE(scroll->vertical);
    engine::GameObject* marker = Obj(kInn, kRows + std::string("0/BtnGet/GuideLine_TaskAward"));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetTransform()->LocalPosition().x, 0.0f);
    TapPath("/UIRoot/BottomCanvas/InnUI/" + std::string(kRows) + "0/BtnGet");
    Seconds(1.1);
    EXPECT_FALSE(scroll->vertical);
    // Drops the calls made by the claim, so the comparison below sees only what confirming the
    // rewards triggers.
    guideCalls.clear();
    TapPath("/UIRoot/MiddleCanvas/RewardUI/Content/Board/Btn/Sure");
    Seconds(0.5);
    EXPECT_TRUE(scroll->vertical);
    EXPECT_EQ(guideCalls, (std::vector<std::string>{"ShowGuide(2)"}));
    guideCalls.clear();
    TapPath("/UIRoot/BottomCanvas/InnUI/Content/BGBtm/Close");
    // The order counts: the task guide is closed before the main line is checked for its next
    // step.
    EXPECT_EQ(guideCalls, (std::vector<std::string>{"CloseGuide(2)", "CheckMainLineGuide()"}));
    EXPECT_FALSE(Showing(kInn));
}

}  // namespace
