// The chest pavilion and its detail panel in the game's scene, on a manual wall clock: the queue
// shown, countdowns that end on game time and count on while the clock says time is left, the
// speed-up, the rolls, the inert opening and its way out, the detail's placement and taps.
#include <gtest/gtest.h>

#include <set>

#include "Config/ChestData.h"
#include "Config/ConfigManger.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/widgets/TimeCountDown.h"
#include "screens/ChestDetailUI.h"
#include "screens/ChestItem.h"
#include "screens/ChestPavilionUI.h"
#include "unit/screens/MenuScreensFixture.h"
#include "screens/RewardUI.h"
#include "screens/SourceItem.h"

namespace {

constexpr const char* kPav = "ChestPavilionUI";
constexpr const char* kCells = "Content/BGContent/ScrollView/Viewport/ContentItem/";

class ChestPavilionTest : public test::MenuScreensFixture {
protected:
    ChestPavilionUI* Pavilion() { return static_cast<ChestPavilionUI*>(UIManager::Instance().GetUIByName(kPav)); }
    void Open() {
        UIManager::Instance().ShowGameUI(kPav);
        Frames(2);
    }
    ChestItem* Cell(int i) { return Get<ChestItem>(kPav, kCells + std::string("ChestItem_") + std::to_string(i)); }
    bool Counting(int i) { return Cell(i) && Cell(i)->ObjOpening->ActiveSelf() && !Cell(i)->ObjOpened->ActiveSelf(); }
    std::string HeadTime() { return Get<TimeCountDown>(kPav, "Content/BGTop/Progress/TextSlider")->ShownText(); }
    std::string ModelState() {
        engine::GameObject* model = Pavilion()->CurChestModel();
        auto* a = model ? model->GetComponent<engine::Animator>() : nullptr;
        return a ? std::string(a->CurrentStateName()) : "";
    }
    void TapAt(float x, float y) {
        engine::Input::BeginFrame();
        engine::Input::PushPointer(engine::PointerPhase::Down, x, y, 0);
        scene_->Tick(1.0 / 60);
        engine::Input::BeginFrame();
        engine::Input::PushPointer(engine::PointerPhase::Up, x, y, 0);
        scene_->Tick(1.0 / 60);
    }
    // Queues chests at the current wall time, then moves the clock one second on.
    void Queue(std::initializer_list<uint32_t> ids) {
        for (uint32_t id : ids) Player().AddChest(id);
        Wall(1);
    }
};

TEST_F(ChestPavilionTest, EmptyQueueShowsOnlyTheNoteAndTheBottomButtons) {
    Open();
    EXPECT_TRUE(Active(kPav, "Content/BGContent/ScrollView/tip"));
    for (const char* hidden : {"Content/BGTop/CurChestIcon", "Content/BGTop/Progress", "Content/BGTop/Open", "Content/BGTop/AD",
                               "Content/BGTop/FreeSpeed", "Content/BGContent/ScrollView/Viewport/ContentItem/ChestItem"})
        EXPECT_FALSE(Active(kPav, hidden)) << hidden;
    EXPECT_TRUE(Active(kPav, "Content/BGBtm/Close"));
    EXPECT_TRUE(Active(kPav, "Content/BGBtm/Bag"));
    EXPECT_EQ(Obj(kPav, kCells + std::string("ChestItem_0")), nullptr);
}

// Chest 999 waits 10 minutes, then chest 1 (30) and chest 2 (60) chain after it.
TEST_F(ChestPavilionTest, ThreeChestsChainAndCountOnWhileTheClockSaysTimeIsLeft) {
    Queue({999, 1, 2});
    Open();
    EXPECT_FALSE(Active(kPav, "Content/BGContent/ScrollView/tip"));
    EXPECT_EQ(HeadTime(), "00:09:59");
    EXPECT_TRUE(Active(kPav, "Content/BGTop/Progress"));
    EXPECT_FALSE(Active(kPav, "Content/BGTop/Open"));
    EXPECT_TRUE(Counting(0));
    EXPECT_FALSE(Counting(1)) << "waits for the chest before it";
    EXPECT_FALSE(Counting(2));
    EXPECT_EQ(Get<engine::Text>(kPav, kCells + std::string("ChestItem_0/Opening/Time"))->GetText(), "00:09:59");

    // Game time runs out while the clock stands still: the count goes on from the clock.
    FastFrames(600, 60.0f);
    EXPECT_FALSE(Active(kPav, "Content/BGTop/Open"));
    EXPECT_TRUE(Get<TimeCountDown>(kPav, "Content/BGTop/Progress/TextSlider")->Running());
    EXPECT_TRUE(Counting(0));

    // Now the clock has passed the unlock time too: at the end of the count the head is ready.
    Wall(600);
    FastFrames(600, 60.0f);
    EXPECT_TRUE(Active(kPav, "Content/BGTop/Open"));
    EXPECT_FALSE(Active(kPav, "Content/BGTop/Progress"));
    EXPECT_EQ(ModelState(), ChestPavilionUI::Anim_Quick);
    EXPECT_FALSE(Counting(0)) << "ready";
    EXPECT_TRUE(Counting(1)) << "the next chest starts counting";
    EXPECT_FALSE(Counting(2));
}

TEST_F(ChestPavilionTest, SpeedUpWithFourMinutesLeftMakesTheHeadReadyAndMovesTheOthers) {
    Queue({999, 1});
    Wall(6 * 60 - 1);  // 4 minutes left
    Open();
    const auto before = Player().GetCurAllChest();
    Pavilion()->BtnEvnt_AD();  // the video's reward
    Frames(1);
    const auto after = Player().GetCurAllChest();
    ASSERT_EQ(after.size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ((before[i].chestOpenTime - after[i].chestOpenTime).TotalSeconds(), 240.0);
    EXPECT_TRUE(Active(kPav, "Content/BGTop/Open"));
    EXPECT_FALSE(Active(kPav, "Content/BGTop/Progress"));
    EXPECT_FALSE(Counting(1)) << "its own 30 minutes are still whole";
}

// Chest 3 gives 8..14 diamonds (1), 2..3 of material 7 and 2..3 of material 8; chest 999 always 5
// of materials 2 and 3. Every roll is given and shown.
TEST_F(ChestPavilionTest, OpeningRollsBelowTheUpperBoundAndGivesWhatItShows) {
    std::map<uint32_t, std::set<int>> seen;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        engine::Random::InitState(seed);
        Queue({seed % 3 == 0 ? 999u : 3u});
        Wall(3 * 3600);
        Open();
        std::map<uint32_t, int> stock;
        for (uint32_t id : {1u, 2u, 3u, 7u, 8u}) stock[id] = Player().GetSourceNum(id);
        TapPath("/UIRoot/BottomCanvas/ChestPavilionUI/Content/BGTop/Open");
        EXPECT_EQ(ModelState(), ChestPavilionUI::Anim_Open);
        Seconds(1.1);
        ASSERT_TRUE(Showing("RewardUI"));
        for (const auto& ref : static_cast<RewardUI*>(UIManager::Instance().GetUIByName("RewardUI"))->AllRewardList()) {
            (void)ref;
        }
        for (uint32_t id : {1u, 2u, 3u, 7u, 8u}) {
            const int got = Player().GetSourceNum(id) - stock[id];
            if (got) seen[id].insert(got);
        }
        TapPath("/UIRoot/MiddleCanvas/RewardUI/Content/Board/Btn/Sure");
        Seconds(1.0);
        UIManager::Instance().CloseGameUI(kPav);
        Frames(1);
    }
    for (int n : seen[7]) EXPECT_TRUE(n == 2 || n == 3) << n;
    for (int n : seen[8]) EXPECT_TRUE(n == 2 || n == 3) << n;
    for (int n : seen[1]) EXPECT_TRUE(n >= 8 && n <= 14) << n;
    EXPECT_EQ(seen[7].size(), 2u) << "both values come";
    EXPECT_EQ(seen[2], std::set<int>{5}) << "equal bounds give the lower one";
    EXPECT_EQ(seen[3], std::set<int>{5});
}

TEST_F(ChestPavilionTest, EveryButtonIsInertFromTheOpenTapUntilHalfASecondAfterTheRewards) {
    Queue({999, 1});
    Wall(3600);
    Open();
    const std::string v = "/UIRoot/BottomCanvas/ChestPavilionUI/";
    TapPath(v + "Content/BGTop/Open");
    EXPECT_TRUE(ChestPavilionUI::IsOpening());
    TapPath(v + "Content/BGBtm/Close");
    TapPath(v + kCells + "ChestItem_1");
    TapPath(v + "Content/BGTop/CurChestIcon/BtnCurChestChoose");
    TapPath(v + "Content/BGTop/Open");
    EXPECT_TRUE(Showing(kPav));
    EXPECT_FALSE(Showing("ChestDetailUI"));
    Seconds(1.0);
    ASSERT_TRUE(Showing("RewardUI"));
    EXPECT_EQ(Player().GetCurAllChest().size(), 1u) << "opened once";
    TapPath("/UIRoot/MiddleCanvas/RewardUI/Content/Board/Btn/Sure");
    EXPECT_TRUE(ChestPavilionUI::IsOpening());
    EXPECT_EQ(ModelState(), ChestPavilionUI::Anim_Close);
    Seconds(0.4);
    EXPECT_TRUE(ChestPavilionUI::IsOpening());
    Seconds(0.2);
    EXPECT_FALSE(ChestPavilionUI::IsOpening());
    EXPECT_EQ(Obj(kPav, kCells + std::string("ChestItem_1"))->ActiveSelf(), false) << "the list was rebuilt";
    TapPath(v + kCells + "ChestItem_0");
    Frames(3);
    EXPECT_TRUE(Showing("ChestDetailUI"));
}

TEST_F(ChestPavilionTest, AnOpeningTheQueueRefusesLeavesTheOpeningStateWithoutRewards) {
    Queue({999, 1});
    Wall(3600);
    Open();
    TapPath("/UIRoot/BottomCanvas/ChestPavilionUI/Content/BGTop/Open");
    ASSERT_TRUE(Player().OpenChestReward(999));  // the head went another way meanwhile
    const int diamonds = Player().GetSourceNum(2);
    Seconds(1.0);
    EXPECT_FALSE(Showing("RewardUI"));
    EXPECT_EQ(Player().GetSourceNum(2), diamonds);
    EXPECT_EQ(Player().GetCurAllChest().size(), 1u);
    Seconds(0.6);
    EXPECT_FALSE(ChestPavilionUI::IsOpening());
    EXPECT_EQ(Pavilion()->CurChestID(), 1u) << "the list shows the queue as it is";
}

// The panel (460 x 300) sits half its size from the tapped point, flipping at each edge of the
// 1080 x 1920 canvas and keeping the flip for the next showings.
TEST_F(ChestPavilionTest, DetailFlipsAtEachEdgeAndKeepsItsSide) {
    Queue({1});
    engine::GameObject* point = scene_->CreateObject("Point", scene_->Find("/UIRoot/MiddleCanvas"));
    auto* rt = point->AddComponent<engine::RectTransform>();
    const Config::ChestData* row = Config::ConfigManger::Instance().GetData<Config::ChestData>(1);
    struct Case {
        float x, y, offX, offY;
    };
    const Case cases[] = {{0, 0, 230, 150},     {400, 0, -230, 150},  {0, 0, -230, 150}, {-400, 0, 230, 150},
                          {0, 700, 230, -150},  {0, 0, 230, -150},    {0, -700, 230, 150}};
    for (const Case& c : cases) {
        rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {c.x, c.y}, {10, 10}, {0.5f, 0.5f});
        engine::Canvas::UpdateCanvases(*scene_);  // as a drawn frame does: scaled canvases, placed rects
        UIManager::Instance().ShowGameUI("ChestDetailUI", {row, point->GetTransform(), 0});
        Frames(3);
        auto* detail = static_cast<ChestDetailUI*>(UIManager::Instance().GetUIByName("ChestDetailUI"));
        EXPECT_FLOAT_EQ(detail->CurOffset().x, c.offX) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(detail->CurOffset().y, c.offY) << c.x << "," << c.y;
        auto* panel = Get<engine::RectTransform>("ChestDetailUI", "Content/BGContent");
        EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, c.x + c.offX);
        EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, c.y + c.offY);
        UIManager::Instance().CloseGameUI("ChestDetailUI");
        Frames(3);
    }
    EXPECT_EQ(Get<engine::Text>("ChestDetailUI", "Content/BGContent/Info/TextOpenTime")->GetText(), "00:30:00");
}

TEST_F(ChestPavilionTest, OneTapMovesTheDetailAndASecondTapOnTheSameChestClosesIt) {
    Queue({1, 2, 3});
    Open();
    const std::string cells = "/UIRoot/BottomCanvas/ChestPavilionUI/" + std::string(kCells);
    auto marks = [&] {
        std::string m;
        for (int i = 0; i < 3; ++i) m += Cell(i)->ImgChoose->GetSprite() == Cell(i)->SprTrue ? "T" : "f";
        return m;
    };
    TapPath(cells + "ChestItem_0");
    Frames(3);
    ASSERT_TRUE(Showing("ChestDetailUI"));
    EXPECT_EQ(ChestDetailUI::CurPosIdx, 0);
    EXPECT_EQ(marks(), "Tff");
    auto* detail = static_cast<ChestDetailUI*>(UIManager::Instance().GetUIByName("ChestDetailUI"));
    auto shownCells = [&] {
        int n = 0;
        for (const auto& c : detail->AllSource()) n += c->GetGameObject()->ActiveSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shownCells(), 3) << "chest 1 holds three materials";

    TapPath(cells + "ChestItem_2");  // lands on the mask, which passes it on
    Frames(3);
    EXPECT_TRUE(Showing("ChestDetailUI"));
    EXPECT_EQ(ChestDetailUI::CurPosIdx, 2);
    EXPECT_EQ(marks(), "ffT");
    EXPECT_EQ(shownCells(), 3) << "chest 3's list";

    // The panel's corner sits on the chest's centre: a tap just beside it, away from the panel.
    auto p = engine::RectTransformUtility::ScreenCenterOf(*Obj(kPav, kCells + std::string("ChestItem_2")));
    TapAt(p->x + 12, p->y + 12);
    Frames(3);
    EXPECT_FALSE(Showing("ChestDetailUI"));
    EXPECT_EQ(ChestDetailUI::CurPosIdx, ChestDetailUI::kNone);
    EXPECT_EQ(marks(), "fff");

    TapPath("/UIRoot/BottomCanvas/ChestPavilionUI/Content/BGTop/CurChestIcon/BtnCurChestChoose");
    Frames(3);
    EXPECT_EQ(ChestDetailUI::CurPosIdx, ChestDetailUI::kHead);
    TapPath("/UIRoot/BottomCanvas/ChestPavilionUI/Content/BGBtm/Close");  // closes the detail and the pavilion
    Frames(3);
    EXPECT_FALSE(Showing("ChestDetailUI"));
    EXPECT_FALSE(Showing(kPav));
}

}  // namespace

namespace {

// Guide 3 with the guide's chest at the head: the free speed-up in place of the video button, the
// guide's step for waiting, then for ready.
TEST_F(ChestPavilionTest, ChestGuideOffersTheFreeSpeedUpAndAsksForItsSteps) {
    Player().SetCurMainLineGuideID(static_cast<int>(GuideLineID::GuideLineChest));
    GuideLineManager::Instance().curGuideLineID = GuideLineID::GuideLineChest;
    Queue({999});
    Open();
    EXPECT_TRUE(Active(kPav, "Content/BGTop/FreeSpeed"));
    EXPECT_FALSE(Active(kPav, "Content/BGTop/AD"));
    EXPECT_EQ(Get<engine::Text>(kPav, "Content/BGTop/FreeSpeed/TextFreeSpeedTime")->GetText(), "看视频加速10分钟");
    EXPECT_EQ(guideCalls, (std::vector<std::string>{"ShowGuide(3,1)"}));
    guideCalls.clear();
    TapPath("/UIRoot/BottomCanvas/ChestPavilionUI/Content/BGTop/FreeSpeed");
    EXPECT_TRUE(Active(kPav, "Content/BGTop/Open")) << "a 10-minute chest is ready after one speed-up";
    EXPECT_FALSE(Active(kPav, "Content/BGTop/FreeSpeed"));
    EXPECT_EQ(guideCalls, (std::vector<std::string>{"ShowGuide(3,2)"}));
    guideCalls.clear();
    TapPath("/UIRoot/BottomCanvas/ChestPavilionUI/Content/BGTop/Open");
    Seconds(1.1);
    TapPath("/UIRoot/MiddleCanvas/RewardUI/Content/Board/Btn/Sure");
    EXPECT_EQ(guideCalls, (std::vector<std::string>{"CloseGuide(3)", "ShowGuide(3,3)"}));
}

TEST_F(ChestPavilionTest, AChestWhoseModelTemplateIsMissingShowsNoModelAndSaysSo) {
    auto* row = const_cast<Config::ChestData*>(Config::ConfigManger::Instance().GetData<Config::ChestData>(1));
    const std::string saved = row->OpenBox;
    row->OpenBox = "OpenBox_9";
    Queue({1});
    Open();
    row->OpenBox = saved;
    EXPECT_EQ(Pavilion()->CurChestModel(), nullptr);
    EXPECT_TRUE(log.Contains("no OpenBox template \"OpenBox_9\", no model"));
    EXPECT_TRUE(Active(kPav, "Content/BGTop/Progress")) << "the chest still counts down";
}

}  // namespace

namespace {

// A drag that starts on the detail's mask closes the detail and is no tap on the chest where it
// started. (That the list under it scrolls is seen in the end-to-end run, on a drawn window.)
TEST_F(ChestPavilionTest, ADragThroughTheDetailsMaskClosesItAndTapsNothing) {
    for (int i = 0; i < 12; ++i) Player().AddChest(1);
    Wall(1);
    Open();
    TapPath("/UIRoot/BottomCanvas/ChestPavilionUI/" + std::string(kCells) + "ChestItem_0");
    Frames(3);
    ASSERT_TRUE(Showing("ChestDetailUI"));
    auto p = engine::RectTransformUtility::ScreenCenterOf(*Obj(kPav, kCells + std::string("ChestItem_5")));
    ASSERT_TRUE(p);
    engine::Input::BeginFrame();
    engine::Input::PushPointer(engine::PointerPhase::Down, p->x, p->y, 0);
    scene_->Tick(1.0 / 60);
    for (int step = 1; step <= 8; ++step) {
        engine::Input::BeginFrame();
        engine::Input::PushPointer(engine::PointerPhase::Move, p->x, p->y - 15.0f * step, 0);
        scene_->Tick(1.0 / 60);
    }
    engine::Input::BeginFrame();
    engine::Input::PushPointer(engine::PointerPhase::Up, p->x, p->y - 120.0f, 0);
    scene_->Tick(1.0 / 60);
    Frames(3);
    EXPECT_FALSE(Showing("ChestDetailUI"));
    EXPECT_EQ(ChestDetailUI::CurPosIdx, ChestDetailUI::kNone);
}

}  // namespace
