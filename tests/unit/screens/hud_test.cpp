// The in-level display, the hearts bar and the skill tip in the game's scene, headless on a
// stepped clock: counter, goal label, equipment bar, hearts, banner, the guide's tap handlers and
// what catches touches.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Config/EquipData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/widgets/UIButton.h"
#include "progress/PlayerData.h"
#include "screens/GameUI.h"
#include "screens/HeadUI.h"
#include "screens/HudLinks.h"
#include "screens/HudReport.h"
#include "screens/SkillTipUI.h"
#include "unit/screens/ScreensFixture.h"

namespace {

using Extend::Event::Callback;
using test::ScreensFixture;

const std::string kG = GameUI::NAME;

// The lowest and highest screen y of a UI object's rectangle.
std::pair<float, float> ScreenSpanY(engine::GameObject& o) {
    // An object without a rectangle or a canvas above it gives an empty span {0, 0}; the touch
    // test at the end rejects that through its yMin < yMax check.
    auto* rect = dynamic_cast<engine::RectTransform*>(o.GetTransform());
    const engine::Canvas* canvas = o.GetComponentInParent<engine::Canvas>();
    if (!rect || !canvas) return {0.0f, 0.0f};
    float lo = 1e9f, hi = -1e9f;
    for (const engine::Vector3& corner : rect->GetWorldCorners()) {
        // Corners are in world space, so they go through the canvas's camera to screen
        // coordinates, which can be compared with the screen height. The far-out starting values
        // make the first corner set both ends.
        const float y = engine::RectTransformUtility::WorldToScreenPoint(canvas->EventCamera(), corner).y;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    return {lo, hi};
}

// Stands in for the level and the guide, and records what the display sends. The display reads the
// fixture's own fields through HudLinks, while board messages are turned into short texts in sent
// and guide requests into texts in guideCalls. A test sets the fields, opens the display, drives
// it with messages and taps, and then compares the report and these two lists.
class HudTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // The lambda reads the field when it is called, so a test can change level after SetUp and
        // the display gets the new values.
        HudLinks::UseLevel([this] { return level; });
        HudLinks::UseGuide([this] { return guide; }, [this](int g, int s) { guideCalls.push_back(std::to_string(g) + "." + std::to_string(s)); });
        // Builds a listener that writes its word and the weapon id: record("use") called with 101
        // adds "use 101". The inner lambda keeps only the pointer, which is fine for string
        // literals as they live as long as the program.
        auto record = [this](const char* what) {
            return [this, what](uint32_t id) { sent.push_back(std::string(what) + " " + std::to_string(id)); };
        };
        MessageCenter::AddListener(MessageID::BOARD_USE_EQUIPMENT, Callback<uint32_t>(record("use")).Under(recorder.Life()));
        MessageCenter::AddListener(MessageID::BOARD_CANCEL_USE_EQUIPMENT, Callback<uint32_t>(record("cancel")).Under(recorder.Life()));
        MessageCenter::AddListener(MessageID::BOARD_START_FIGHT, Callback<>([this] { sent.push_back("fight"); }).Under(recorder.Life()));
        MessageCenter::AddListener(MessageID::PLAYER_CLICK_LEVEL_NAME, Callback<>([this] { sent.push_back("start"); }).Under(recorder.Life()));
    }
    void TearDown() override {
        // The order matters: the recording listeners go first, then the display closes while the
        // level and guide links still work, then the links are reset. Those links capture this
        // fixture, so they must not outlive it.
        recorder.Release();
        UIManager::Instance().CloseGameUI(kG);
        HudLinks::Reset();
        ScreensFixture::TearDown();
    }
    PlayerData& Player() { return *PlayerData::Instance(); }
    // Replaces what is worn, so that the ids fill the bar from the first slot in the order given.
    // A zero in the worn list stands for no weapon and is skipped.
    void Equip(std::initializer_list<uint32_t> ids) {
        for (uint32_t id : Player().CurUsedWeapon())
            if (id) Player().UnloadWeapon(id);
        for (uint32_t id : ids) {
            Player().CreateWeapon(id, 3);
            Player().UseWeapon(id);
        }
    }
    // Opens the display, gives it a frame, then announces the level. Tests set level, guide and
    // the worn weapons before this call.
    void ShowHud() {
        UIManager::Instance().ShowGameUI(kG);
        Frames(1);
        MessageCenter::SendMessage(MessageID::UI_GAME_SHOW_START_LEVEL, level.levelId);
    }
    GameUI* Hud() { return dynamic_cast<GameUI*>(UIManager::Instance().GetUIByName(kG)); }
    nlohmann::json Report() { return HudReport(); }
    engine::Vector3 Scale(const std::string& child) { return Obj(kG, child)->GetTransform()->LocalScale(); }
    engine::Vector2 BannerPos() { return Get<engine::RectTransform>(kG, "LevelNameBG/BG")->AnchoredPosition(); }
    void Step(int n, const std::string& d) { MessageCenter::SendMessage(MessageID::UI_GAME_CHANGE_STEP, n, d); }
    void TapSlot(int i) { Tap(Obj(kG, "Content/Equipment/Equipment" + std::to_string(i))); }
    // Takes the banner through its whole course: 0.6 s outlasts the slide in, the tap starts the
    // level, and 0.3 s outlasts the slide out. The tap also leaves "start" in sent, so a test that
    // compares sent afterwards has to clear it or allow for it.
    void PassBanner() {
        MessageCenter::SendMessage(MessageID::UI_GAME_SHOW_LEVEL_NAME);
        Seconds(0.6);
        Tap(Obj(kG, "LevelNameBG"));
        Seconds(0.3);
    }

    HudLevelInfo level{true, 2, "icon_goblin", 5, true, false, EGoalCompleteSign::None};
    // At 9 the display makes no guide calls, which the end of GuideTapHandlersLastOneShowing
    // checks.
    int guide = 9;
    std::vector<std::string> guideCalls;
    std::vector<std::string> sent;
    engine::Lifetime recorder;
};

// ---- selection counter, fight tip, diamond

TEST_F(HudTest, CounterFightTipAndHighlightFollowTheStepCount) {
    ShowHud();
    struct Case {
        int n;
        nlohmann::json count;
        bool tip;
    } cases[] = {{0, "0", false}, {1, "1", true}, {-1, nullptr, false}, {-2, nullptr, true}, {3, "3", true}, {0, "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        Step(c.n, "");
        const auto r = Report();
        EXPECT_EQ(r["count"], c.count);
        EXPECT_EQ(r["fightTip"], c.tip);
        EXPECT_EQ(r["fightTip"], c.tip);
        const std::string sprite = Get<engine::Image>(kG, "Content/SelectTip/SelectBtnBG")->GetSprite()->Name();
        EXPECT_EQ(sprite, c.tip ? "an_gongji_liang" : "an_gongji");
        if (c.tip) {
            // Read right after the message with no frame between, so this is the first value of
            // the pop. Count 3 follows -2, which was already lit, and must pop all the same: the
            // pop belongs to the step and not to the change from unlit to lit.
            EXPECT_FLOAT_EQ(Scale("Content/SelectTip/NumGroup").x, GameUI::kPopScale);  // the pop starts
            Seconds(0.25);
            EXPECT_FLOAT_EQ(Scale("Content/SelectTip/NumGroup").x, 1.0f);
        }
    }
}

TEST_F(HudTest, TheSameDiamondTwicePopsOnceAndEmptyClearsIt) {
    ShowHud();
    const std::string d = "Content/SelectTip/SelectDiamond";
    Step(3, "baoshi_UI_1");
    EXPECT_FLOAT_EQ(Scale(d).x, GameUI::kPopScale);
    EXPECT_EQ(Report()["diamond"], "baoshi_UI_1");
    // The first pop has to settle at 1 here, or the next check could not tell an old pop from a
    // new one.
    Seconds(0.25);
    // The count goes from 3 to 4 while the diamond's name stays, so the diamond's pop follows the
    // name and not the count.
    Step(4, "baoshi_UI_1");
    EXPECT_FLOAT_EQ(Scale(d).x, 1.0f) << "the same tier does not pop again";
    Step(6, "baoshi_UI_2");
    EXPECT_FLOAT_EQ(Scale(d).x, GameUI::kPopScale);
    EXPECT_FALSE(Active(kG, d + "/baoshi_UI_1"));
    EXPECT_TRUE(Active(kG, d + "/baoshi_UI_2"));
    // An empty name hides the diamond that was showing, and the report gives null for it.
    Step(0, "");
    EXPECT_EQ(Report()["diamond"], nullptr);
    EXPECT_FALSE(Active(kG, d + "/baoshi_UI_2"));
}

TEST_F(HudTest, FightButtonSendsOnlyInThePlayersRound) {
    ShowHud();
    PassBanner();
    // Passing the banner has recorded "start"; without clearing, the empty check below would fail.
    sent.clear();
    Tap(Obj(kG, "Content/SelectTip/Fight"));
    EXPECT_TRUE(sent.empty());
    MessageCenter::SendMessage(MessageID::UI_GAME_PLAYER_ACTSTATE_FIGHT, true);
    Frames(40);  // past the button's cooldown
    Tap(Obj(kG, "Content/SelectTip/Fight"));
    EXPECT_EQ(sent, std::vector<std::string>{"fight"});
    EXPECT_EQ(Report()["fightOn"], true);
}

// ---- goal label and sub-goals

TEST_F(HudTest, GoalLabelCountsThenShowsTheTotalInTheGoalFont) {
    ShowHud();
    EXPECT_EQ(Report()["goal"], "0/5");
    struct Case {
        int count, total;
        const char* text;
        const char* font;
    } cases[] = {{4, 5, "4/5", "normal"}, {5, 5, "5", "shu_b"}, {7, 0, "7", "shu_b"}};
    for (const Case& c : cases) {
        MessageCenter::SendMessage(MessageID::UI_GAME_GOAL_PROGRESS, c.count, c.total);
        EXPECT_EQ(Report()["goal"], c.text);
        EXPECT_EQ(Report()["goalFont"], c.font);
    }
    EXPECT_TRUE(Get<engine::Text>(kG, "Content/GoalGroup/GoalTip")->Bold());
    // A door boss's hit points in a fresh level keep the label's own font.
    MessageCenter::SendMessage(MessageID::UI_GAME_SHOW_START_LEVEL, 2);
    MessageCenter::SendMessage(MessageID::UI_GAME_GOAL_PROGRESS, 7, 0);
    EXPECT_EQ(Report()["goal"], "7");
    EXPECT_EQ(Report()["goalFont"], "normal");
}

TEST_F(HudTest, SubGoalsShowHeldGoalsAndPlayChangeWhenReached) {
    level.goalState = EGoalCompleteSign::Chest;
    level.hasSubGoal3 = false;
    ShowHud();
    // A goal already held when the level starts goes straight to its finished state "change_idle",
    // one not yet held is "idle", and one the level does not have is "hidden".
    EXPECT_EQ(Report()["subGoals"], nlohmann::json({"idle", "change_idle", "hidden"}));
    MessageCenter::SendMessage("UI_GAME_SUBGOAL_1_COMPLETE", EGoalCompleteSign::Door);
    // A goal reached during play runs the "change" animation instead of jumping to its finished
    // state.
    EXPECT_EQ(Report()["subGoals"][0], "change");
    EXPECT_EQ(GameUI::GoalTransMap().at(EGoalCompleteSign::Door).Get(), Get<engine::RectTransform>(kG, "Content/GoalGroup/SubGoals/Goal1"));
}

// ---- equipment bar

TEST_F(HudTest, BarAimsCancelsAndSwitchesWeapons) {
    Equip({101, 102, 103});
    ShowHud();
    MessageCenter::SendMessage(MessageID::UI_GAME_PLAYER_ACTSTATE_EQUIPMENT, true);
    // Takes a fresh report on each call, so it shows the state after the latest message. The
    // report counts slots from 0 and the scene from 1: TapSlot(1) acts on eq(0).
    auto eq = [this](int i) { return Report()["equipment"][i]; };
    EXPECT_EQ(eq(0)["id"], 101);
    EXPECT_EQ(eq(0)["count"], "3/3");
    EXPECT_EQ(eq(0)["on"], true);

    TapSlot(1);
    EXPECT_EQ(sent, std::vector<std::string>{"use 101"});
    EXPECT_EQ(eq(0)["aimed"], true);
    EXPECT_EQ(Get<engine::Image>(kG, "Content/Equipment/Equipment1")->GetSprite()->Name(), "t_jinengkuang_b");
    Frames(40);
    TapSlot(2);  // a second weapon puts the first back, then aims
    EXPECT_EQ(sent, (std::vector<std::string>{"use 101", "cancel 101", "use 102"}));
    EXPECT_EQ(eq(0)["aimed"], false);
    EXPECT_EQ(eq(1)["aimed"], true);
    Frames(40);
    // A tap on the slot that is already aimed puts the weapon back.
    TapSlot(2);
    EXPECT_EQ(sent.back(), "cancel 102");
    EXPECT_EQ(Report()["equipment"][1]["aimed"], false);

    // Durability 0: the tap is silent; the count follows the durability message.
    sent.clear();
    // Five is more than the three uses left, so the shown count has to stop at 0 and not go
    // negative.
    Player().ChangeWeaponDurability(103, -5);
    EXPECT_EQ(eq(2)["count"], "0/" + std::to_string(Hud()->EquipmentGroup().Item(2).Data->Durability));
    Frames(40);
    TapSlot(3);
    EXPECT_TRUE(sent.empty());
}

TEST_F(HudTest, WrongCompletionsAndCancelsLogAndChangeNothing) {
    Equip({101, 102});
    ShowHud();
    MessageCenter::SendMessage(MessageID::UI_GAME_PLAYER_ACTSTATE_EQUIPMENT, true);
    MessageCenter::SendMessage(MessageID::BOARD_COMPLETE_USE_EQUIPMENT, 101u);  // none aimed: ignored
    EXPECT_FALSE(log.Contains(GameUI_EuipmentGroup::kCompleteMismatchError));

    TapSlot(1);
    // Weapon 101 is aimed but 102 is reported as used. The error names the aimed id first and the
    // reported one second, and 101 stays aimed.
    MessageCenter::SendMessage(MessageID::BOARD_COMPLETE_USE_EQUIPMENT, 102u);
    EXPECT_TRUE(log.Contains(std::string(GameUI_EuipmentGroup::kCompleteMismatchError) + "101 102"));
    EXPECT_EQ(Report()["equipment"][0]["aimed"], true);

    GameUI_EuipmentGroup& bar = Hud()->EquipmentGroup();
    // Called directly, because a tap on the second slot would switch the aim to it instead of
    // cancelling.
    bar.Cancel(bar.Item(1));
    EXPECT_TRUE(log.Contains(GameUI_EuipmentGroup::kCancelUnusedError));
    EXPECT_EQ(Report()["equipment"][0]["aimed"], true);

    MessageCenter::SendMessage(MessageID::BOARD_COMPLETE_USE_EQUIPMENT, 101u);
    // The matching completion ends the aim and switches the slot off, yet the count stays "3/3":
    // completing a use does not lower it, a durability change does.
    EXPECT_EQ(Report()["equipment"][0], nlohmann::json({{"id", 101}, {"count", "3/3"}, {"on", false}, {"aimed", false}}));
    EXPECT_EQ(Report()["equipment"][1]["on"], true) << "the others wait for the next act state";
    // This message switches off the slots that were still on.
    MessageCenter::SendMessage(MessageID::BOARD_USE_EQUIPMENT_DISABLECANCEL);
    EXPECT_EQ(Report()["equipment"][1]["on"], false);
}

TEST_F(HudTest, LevelOneKeepsTheBarDark) {
    Equip({101});
    level.levelId = 1;
    ShowHud();
    MessageCenter::SendMessage(MessageID::UI_GAME_SHOW_LEVEL_NAME);
    EXPECT_EQ(Get<engine::Text>(kG, "LevelNameBG/BG/LevelName")->GetText(), "关卡 1");
    // This message lights a usable weapon in the other levels; in level 1 the slot must stay off.
    MessageCenter::SendMessage(MessageID::UI_GAME_PLAYER_ACTSTATE_EQUIPMENT, true);
    EXPECT_EQ(Report()["equipment"][0]["on"], false);
    // Goes straight to the click handler, past the button, so the handler itself has to refuse and
    // not rely on the button being off.
    Hud()->EquipmentGroup().OnItemClick(Hud()->EquipmentGroup().Item(0));
    EXPECT_TRUE(sent.empty());
}

// A weapon with no in-level skill is shown greyed and never sends (the round machine has no
// state for it).
TEST_F(HudTest, SkillLessWeaponIsGreyAndSilent) {
    // 104 and 201 are the weapons without a skill; 103 has one and serves as the contrast, lit and
    // without the grey material.
    Equip({104, 201, 103});
    ShowHud();
    MessageCenter::SendMessage(MessageID::UI_GAME_PLAYER_ACTSTATE_EQUIPMENT, true);
    const auto r = Report()["equipment"];
    EXPECT_EQ(r[0]["id"], 104);
    EXPECT_EQ(r[0]["on"], false);
    EXPECT_EQ(r[1]["on"], false);
    EXPECT_EQ(r[2]["on"], true);
    EXPECT_FALSE(r[0]["count"].get<std::string>().empty());
    auto* icon = Get<engine::Image>(kG, "Content/Equipment/Equipment1/icon");
    EXPECT_TRUE(icon->Enabled());
    EXPECT_EQ(icon->material, CommonFunction::MAT_GRAY());
    EXPECT_EQ(Get<engine::Image>(kG, "Content/Equipment/Equipment3/icon")->material, nullptr);
    TapSlot(1);
    // The tap alone could be stopped by the button, so the handler is called as well and must send
    // nothing.
    Hud()->EquipmentGroup().OnItemClick(Hud()->EquipmentGroup().Item(0));
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(Showing(SkillTipUI::NAME));
}

TEST_F(HudTest, CleaningTheLevelShowsTheBarAgainAndResets) {
    Equip({101});
    ShowHud();
    PassBanner();
    MessageCenter::SendMessage(MessageID::UI_GAME_PLAYER_ACTSTATE_EQUIPMENT, true);
    MessageCenter::SendMessage(MessageID::UI_GAME_PLAYER_ACTSTATE_FIGHT, true);
    TapSlot(1);
    // With the steps before it, this gives the clean-up something to undo in each part: an aimed
    // weapon, a lit fight button, a hidden number, a highlight and a diamond.
    Step(-2, "baoshi_UI_1");
    MessageCenter::SendMessage(MessageID::UI_CLEAN_IN_GAME);
    const auto r = Report();
    EXPECT_EQ(r["equipment"][0], nlohmann::json({{"id", 101}, {"count", "3/3"}, {"on", false}, {"aimed", false}}));
    EXPECT_EQ(r["count"], "0");
    EXPECT_EQ(r["fightTip"], false);
    EXPECT_EQ(r["fightOn"], false);
    EXPECT_EQ(r["diamond"], nullptr);
    // Settings were on after the banner; cleaning turns them off again.
    EXPECT_EQ(r["settingOn"], false);
    MessageCenter::SendMessage(MessageID::UI_GAME_PLAYER_ACTSTATE_EQUIPMENT, true);
    EXPECT_EQ(Report()["equipment"][0]["on"], true) << "the bar listens again";
}

// ---- hearts

TEST_F(HudTest, HeartsGainedFlashForASecondHeartsLostOnlyChangeSprites) {
    ASSERT_TRUE(Showing(HeadUI::NAME));
    const std::string h = HeadUI::NAME;
    auto sprite = [&](int i) { return Get<engine::Image>(h, "Content/HeadGroup/Blood" + std::to_string(i))->GetSprite()->Name(); };
    auto eff = [&](int i) { return Active(h, "Content/HeadGroup/Blood" + std::to_string(i) + "/Eff_" + std::to_string(i)); };
    // Three hearts are the starting point, so this leaves one.
    Player().ChangeHP(-2);
    EXPECT_EQ(sprite(1), HeadUI::BloodSpr_True);
    EXPECT_EQ(sprite(2), HeadUI::BloodSpr_False);
    Player().ChangeHP(2);  // 1 -> 3
    EXPECT_EQ(sprite(3), HeadUI::BloodSpr_True);
    // The first heart was never lost, so only the two regained ones flash.
    EXPECT_FALSE(eff(1));
    EXPECT_TRUE(eff(2));
    EXPECT_TRUE(eff(3));
    // The checks sit at 0.9 s and 1.1 s, on either side of the one second that the flash lasts.
    Seconds(0.9);
    EXPECT_TRUE(eff(3));
    Seconds(0.2);
    EXPECT_FALSE(eff(2));
    EXPECT_FALSE(eff(3));
    Player().ChangeHP(-1);  // 3 -> 2
    EXPECT_EQ(sprite(3), HeadUI::BloodSpr_False);
    EXPECT_EQ(sprite(2), HeadUI::BloodSpr_True);
    EXPECT_FALSE(eff(3));
    ShowHud();
    // The display is opened only after the hearts have changed and still reports the current
    // number.
    EXPECT_EQ(Report()["hearts"], 2);
}

// ---- banner and settings

TEST_F(HudTest, BannerSlidesInWaitsForATapAndSlidesOut) {
    ShowHud();
    EXPECT_EQ(Report()["banner"], false);
    MessageCenter::SendMessage(MessageID::UI_GAME_SHOW_LEVEL_NAME);
    EXPECT_EQ(Get<engine::Text>(kG, "LevelNameBG/BG/LevelName")->GetText(), "关卡 2");
    EXPECT_EQ(Report()["banner"], true);
    EXPECT_FLOAT_EQ(BannerPos().y, GameUI::kBannerY);
    // The slide ends at 0: at 0.25 s the banner is on its way and at 0.55 s it is at rest.
    Seconds(0.25);
    EXPECT_LT(BannerPos().y, GameUI::kBannerY);
    Seconds(0.3);
    EXPECT_NEAR(BannerPos().y, 0.0f, 0.01f);
    EXPECT_EQ(Report()["settingOn"], false);
    Tap(Obj(kG, "LevelNameBG"));
    // The tap sends the start at once, without waiting for the slide out to finish.
    EXPECT_EQ(sent, std::vector<std::string>{"start"}) << "the start goes out as the banner leaves";
    // While it leaves, the banner lets touches through to the board beneath (a draw may start at
    // once), so a second tap cannot start the level again.
    auto* group = Get<engine::CanvasGroup>(kG, "LevelNameBG");
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_EQ(sent.size(), 1u);
    Seconds(0.1);
    // At 0.1 s the banner is between 0 and -kBannerY, so it leaves on the side opposite to where
    // it came in.
    const float mid = BannerPos().y;
    EXPECT_LT(mid, 0.0f);
    EXPECT_GT(mid, -GameUI::kBannerY) << "the ease runs out, not out and back";
    Seconds(0.2);
    EXPECT_EQ(Report()["banner"], false);
    // Settings were off while the banner stood there and come on once it has gone.
    EXPECT_EQ(Report()["settingOn"], true);
    Tap(Obj(kG, "Content/GoalGroup/Setting"));
    EXPECT_TRUE(Showing("SettingUI"));
}

TEST_F(HudTest, SettingsStayOffWhileTheGuideIsAtItsStart) {
    // Guide values 0 and 1 keep the settings off even after the banner, and 2 is the first that
    // lets them on. The display is closed after each value so that the next one starts from a new
    // showing.
    for (int g : {0, 1, 2}) {
        guide = g;
        ShowHud();
        PassBanner();
        EXPECT_EQ(Report()["settingOn"], g > 1) << g;
        UIManager::Instance().CloseGameUI(kG);
    }
}

// The guide-8 handlers are bound for one showing: they do not stack over showings and leave with
// the close.
TEST_F(HudTest, GuideTapHandlersLastOneShowing) {
    // The order puts 102 in the first slot and 101 in the second, so the tap on slot 2 below picks
    // 101, and the guide's mark is looked for on that same slot.
    Equip({102, 101});
    guide = GameUI::kGuideUseWeapon;
    for (int showing = 0; showing < 2; ++showing) {
        guideCalls.clear();
        ShowHud();
        PassBanner();
        MessageCenter::SendMessage(MessageID::UI_GAME_PLAYER_ACTSTATE_EQUIPMENT, true);
        MessageCenter::SendMessage(MessageID::UI_GAME_PLAYER_ACTSTATE_FIGHT, true);
        Frames(40);
        TapSlot(2);
        Frames(40);
        Tap(Obj(kG, "Content/SelectTip/Fight"));
        // The list is cleared before each showing, so handlers left over from the first would show
        // up as extra calls in the second.
        EXPECT_EQ(guideCalls, (std::vector<std::string>{"8.2", "8.3", "8.4"})) << "showing " << showing;
        EXPECT_EQ(Obj(kG, "Content/Equipment/Equipment2/GuideLine_UseWeapon") != nullptr, true);
        UIManager::Instance().CloseGameUI(kG);
    }
    guide = 9;
    guideCalls.clear();
    ShowHud();
    PassBanner();
    EXPECT_TRUE(guideCalls.empty());
}

// ---- skill tip

TEST_F(HudTest, SkillTipShowsItsTextAndClosesWithTheLevel) {
    UIManager::Instance().ShowGameUI(SkillTipUI::NAME, {std::string("点击桃木剑周围的敌人")});
    Frames(1);
    ShowHud();
    EXPECT_EQ(Report()["skillTip"], "点击桃木剑周围的敌人");
    MessageCenter::SendMessage(MessageID::UI_CLEAN_IN_GAME);
    Frames(1);
    EXPECT_FALSE(Showing(SkillTipUI::NAME));
    // A number in place of the text still opens the tip, but with empty words and a line in the
    // log.
    UIManager::Instance().ShowGameUI(SkillTipUI::NAME, {42});
    EXPECT_EQ(Report()["skillTip"], "");
    EXPECT_TRUE(log.Contains("SkillTipUI: argument [0] is not a text"));
    UIManager::Instance().CloseGameUI(SkillTipUI::NAME);
}

// ---- touches

// After the banner, nothing of the display or the hearts bar catches touches over the board's
// band, and nothing inside a button (labels, icons) catches touches at all.
TEST_F(HudTest, NothingOverTheBoardAndNothingInsideButtonsCatchesTouches) {
    Equip({101});
    ShowHud();
    PassBanner();
    UIManager::Instance().ShowGameUI(SkillTipUI::NAME, {std::string("提示")});
    Frames(1);
    const float h = static_cast<float>(engine::Screen::Height());
    int catching = 0;
    for (const char* screen : {GameUI::NAME, HeadUI::NAME, SkillTipUI::NAME}) {
        std::vector<engine::GameObject*> stack{Obj(screen)};
        while (!stack.empty()) {
            engine::GameObject* o = stack.back();
            stack.pop_back();
            // The children are pushed before the filter below, so a graphic under an object that
            // catches nothing itself is still visited.
            for (size_t i = 0; i < o->GetTransform()->ChildCount(); ++i) stack.push_back(o->GetTransform()->GetChild(i)->GetGameObject());
            auto* g = o->GetComponent<engine::Graphic>();
            if (!g || !g->raycastTarget || !o->ActiveInHierarchy()) continue;
            SCOPED_TRACE(o->Path());
            ++catching;
            EXPECT_EQ(o->GetComponent<UIButton>() != nullptr, true) << "only buttons catch touches";
            auto [yMin, yMax] = ScreenSpanY(*o);
            // Fails when the span overlaps the middle half of the screen. At a height of 1920 the
            // band is 480 to 1440: a button from 1500 to 1600 passes and one from 400 to 500 does
            // not.
            EXPECT_FALSE(yMax > h * 0.25f && yMin < h * 0.75f) << yMin << ".." << yMax << " of " << h;
            // Rejects the empty {0, 0} span, which would otherwise pass the band check above.
            EXPECT_LT(yMin, yMax);
        }
    }
    // Goal tips, settings and the three slots; the fight hit area is off outside the player's round.
    EXPECT_EQ(catching, 5);
}

}  // namespace
