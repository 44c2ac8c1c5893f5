// The message box, the speech bubble, the reward list, the settings panel and the age notice in
// the game's scene, headless on a stepped clock: what each shows, each button, and bad input.
#include <gtest/gtest.h>

#include "tutorial/GuideLineManager.h"

#include <string>
#include <vector>

#include "Config/ConfigRecords.h"
#include "engine/assets/Sprite.h"
#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/system/Settings.h"
#include "framework/sound/SoundManager.h"
#include "framework/widgets/UIButton.h"
#include "framework/states/AppStates.h"
#include "framework/states/GameState.h"
#include "framework/sound/VibratorTool.h"
#include "screens/AgeTipUI.h"
#include "screens/DialogueUI.h"
#include "screens/HintManager.h"
#include "screens/HintUI.h"
#include "screens/MessageBoxUI.h"
#include "screens/RewardUI.h"
#include "screens/ScreenAtlas.h"
#include "screens/SettingUI.h"
#include "screens/SourceItem.h"
#include "unit/screens/ScreensFixture.h"

namespace {

using test::ScreensFixture;

// ---- message box

class MessageBoxTest : public ScreensFixture {
protected:
    // An empty label is a case of its own here: the tests below pass "" to have that answer's
    // button left out. Both callbacks capture the fixture and count, so a test can tell which
    // answer ran and how often.
    void Open(const std::string& yesLabel, const std::string& noLabel) {
        HintManager::Instance().ShowMessageBox("体力不足", [this] { ++yes; }, [this] { ++no; }, yesLabel, noLabel);
        Frames(40);  // past the buttons' first cooldown
    }
    // Declaring `Tap` here hides the fixture's `Tap`, which takes an object, so the call has to be
    // qualified to reach it.
    void Tap(const char* child) { ScreensFixture::Tap(Obj(MessageBoxUI::NAME, child)); }
    int yes = 0, no = 0;
};

TEST_F(MessageBoxTest, EachAnswerClosesThenCallsItsOwnCallback) {
    // Expected counts after one tap. Closing through `BG/Close` is no answer, so its case expects
    // 0 and 0.
    struct Case {
        const char* button;
        int yes, no;
    } cases[] = {{"BG/Btn/Yes", 1, 0}, {"BG/Btn/No", 0, 1}, {"BG/Close", 0, 0}};
    for (const Case& c : cases) {
        // The counters belong to the fixture and outlive a pass of the loop. Without the reset the
        // No case would still see yes = 1 from the Yes case.
        yes = no = 0;
        Open("确定", "算了");
        ASSERT_TRUE(Showing(MessageBoxUI::NAME));
        EXPECT_EQ(Get<engine::Text>(MessageBoxUI::NAME, "BG/Content")->GetText(), "体力不足");
        EXPECT_EQ(Get<engine::Text>(MessageBoxUI::NAME, "BG/Btn/Yes/Text")->GetText(), "确定");
        EXPECT_EQ(Get<engine::Text>(MessageBoxUI::NAME, "BG/Btn/No/Text")->GetText(), "算了");
        EXPECT_TRUE(Active(MessageBoxUI::NAME, "BG/Btn/Yes"));
        EXPECT_TRUE(Active(MessageBoxUI::NAME, "BG/Btn/No"));
        Tap(c.button);
        // No frame is stepped between the tap and this check, so the box has to be gone within the
        // tap itself, unlike the settings panel, which animates out.
        EXPECT_FALSE(Showing(MessageBoxUI::NAME)) << c.button;
        EXPECT_EQ(yes, c.yes) << c.button;
        EXPECT_EQ(no, c.no) << c.button;
    }
}

TEST_F(MessageBoxTest, AButtonShowsOnlyWithALabel) {
    Open("确定", "");
    EXPECT_TRUE(Active(MessageBoxUI::NAME, "BG/Btn/Yes"));
    EXPECT_FALSE(Active(MessageBoxUI::NAME, "BG/Btn/No"));
    // Taken down before the second `Open`, which needs a fresh showing for its empty labels to
    // take effect.
    Tap("BG/Close");
    Open("", "");
    EXPECT_FALSE(Active(MessageBoxUI::NAME, "BG/Btn/Yes"));
    EXPECT_FALSE(Active(MessageBoxUI::NAME, "BG/Btn/No"));
    EXPECT_TRUE(Active(MessageBoxUI::NAME, "BG/Close"));
}

// ---- speech bubble

class DialogueTest : public ScreensFixture {
protected:
    // The callback is static and outlives the test, while the lambda set below holds a local
    // counter by reference. It is cleared before the base teardown so that nothing run there can
    // call into a dead stack frame.
    void TearDown() override {
        DialogueUI::FinishedCallBack = nullptr;
        ScreensFixture::TearDown();
    }
    // Opens the bubble again (a screen already shown is not shown twice).
    void Open(const UIArgs& args) {
        UIManager::Instance().CloseGameUI(DialogueUI::NAME);
        UIManager::Instance().ShowGameUI(DialogueUI::NAME, args);
        Frames(2);
    }
    std::string Line() { return Get<engine::Text>(DialogueUI::NAME, "Content/DialogueRoot/Content")->GetText(); }
    void TapMask() {
        Tap(Obj(DialogueUI::NAME, "BGMask"));
        Frames(30);  // past the mask's cooldown
    }
    // Three lines give a first, a middle and a last one, and the last is where the end-close flag
    // makes a difference.
    const std::vector<std::string> lines{"第一句", "第二句", "第三句"};
};

// Two taps move from line one to line three. The third finds no further line, so it closes the
// bubble and runs the finish callback once.
TEST_F(DialogueTest, ThreeLinesWithEndCloseTheThirdTapCloses) {
    int finished = 0;
    DialogueUI::FinishedCallBack = [&] { ++finished; };
    Open({lines, true});
    EXPECT_EQ(Line(), "第一句");
    TapMask();
    EXPECT_EQ(Line(), "第二句");
    TapMask();
    EXPECT_EQ(Line(), "第三句");
    // With end-close set the mask must stay on the last line, as it has to catch the closing tap.
    // The next test expects the opposite.
    EXPECT_TRUE(Active(DialogueUI::NAME, "BGMask"));
    TapMask();
    EXPECT_FALSE(Showing(DialogueUI::NAME));
    EXPECT_EQ(finished, 1);
}

TEST_F(DialogueTest, WithoutEndCloseTheLastLineStaysUntilClosedFromOutside) {
    Open({lines, false});
    TapMask();
    TapMask();
    EXPECT_EQ(Line(), "第三句");
    EXPECT_FALSE(Active(DialogueUI::NAME, "BGMask")) << "no tap catcher on the last line";
    // A long wait with no input shows that no timer closes the bubble either.
    Frames(300);
    EXPECT_TRUE(Showing(DialogueUI::NAME));
}

TEST_F(DialogueTest, BubbleStandsAtThePositionRaisedByTheOffset) {
    Open({lines});
    // This pointer is used across several calls of `Open`, each of which closes the screen first.
    // That works because closing keeps the view and the next showing reuses it.
    engine::RectTransform* bubble = Get<engine::RectTransform>(DialogueUI::NAME, "Content/DialogueRoot");
    ASSERT_NE(bubble, nullptr);
    const engine::Vector3 base = bubble->Position();
    // The position argument is in world units, while the offset is checked in local ones. The
    // target differs from the base on both x and y, so a bubble that failed to move back at the
    // end would be noticed.
    const engine::Vector3 target = base + engine::Vector3{0.3f, 0.4f, 0};
    // A zero offset gives the local height of the target alone, the baseline for the raised case
    // below.
    Open({lines, true, target, engine::Vector3{}});
    const float atTarget = bubble->LocalPosition().y;
    EXPECT_NE(atTarget, 0.0f);
    // The axes carry different values so that a mix-up shows: the 100 must be added to the
    // baseline height, and the 55 must leave x at 0.
    Open({lines, true, target, engine::Vector3{55, 100, 9}});
    EXPECT_FLOAT_EQ(bubble->LocalPosition().x, 0.0f) << "centred; the offset's x is not used";
    EXPECT_FLOAT_EQ(bubble->LocalPosition().y, atTarget + 100.0f) << "raised by the offset's y";
    Open({lines});
    EXPECT_EQ(bubble->Position(), base) << "back where it was without a position";
}

TEST_F(DialogueTest, ArgumentsOfOtherTypesChangeNothing) {
    Open({lines, true});
    // Moving to line two first makes the check meaningful: had a bad argument list been accepted,
    // the text would have gone back to a first line.
    TapMask();
    ASSERT_EQ(Line(), "第二句");
    // In order: no arguments, a single string for the list, a string for the flag, a position
    // without its offset, and a number for the position.
    const UIArgs bad[] = {
        {},
        {std::string("一句")},
        {lines, std::string("true")},
        {lines, true, engine::Vector3{1, 2, 3}},
        {lines, true, 5, engine::Vector3{1, 2, 3}},
    };
    for (const UIArgs& args : bad) {
        Open(args);
        EXPECT_EQ(Line(), "第二句");
    }
    // A lower bound over the five cases, so the exact number of warnings per bad list is left
    // open.
    EXPECT_GE(log.Count(engine::LogLevel::Warning, "DialogueUI: argument ["), 4);
}

// ---- reward list

class RewardTest : public ScreensFixture {
protected:
    // Static like the bubble's callback, and also set to a lambda over a local, so it is cleared
    // before the base teardown for the same reason.
    void TearDown() override {
        RewardUI::OnCloseCallBack = nullptr;
        ScreensFixture::TearDown();
    }
    RewardUI* Ui() { return static_cast<RewardUI*>(UIManager::Instance().GetUIByName(RewardUI::NAME)); }
    // Unlike the bubble's `Open`, this one does not close first. A test that opens the list twice
    // has to call `Close` in between.
    void Open(const UIArgs& args) {
        UIManager::Instance().ShowGameUI(RewardUI::NAME, args);
        Frames(30);
    }
    // Shown rows as "icon:number".
    std::vector<std::string> Rows() {
        // Hidden rows are skipped because the list keeps rows from earlier openings. An icon that
        // is disabled or has no sprite gives an empty name, so such a row would read ":9".
        std::vector<std::string> rows;
        for (const auto& r : Ui()->AllRewardList()) {
            SourceItem* row = r.Get();
            if (!row || !row->GetGameObject()->ActiveSelf()) continue;
            engine::Image* icon = row->ImgIcon.Get();
            const std::string sprite = icon->Enabled() && icon->GetSprite() ? icon->GetSprite()->Name() : "";
            rows.push_back(sprite + ":" + row->TxtNum->GetText());
        }
        return rows;
    }
    void Close() {
        ScreensFixture::Tap(Obj(RewardUI::NAME, "Content/Board/Btn/Sure"));
        Frames(30);
    }
    // Pairs of id and amount. Materials and chests are numbered separately: id 1 gives
    // `tu_zuanshi` in the first list and `tu_baoxiang_1` in the chest list.
    const std::vector<ResDrop> twoMaterials{{1, 3}, {2, 5}};
    const std::vector<ResDrop> oneChest{{1, 1}};
};

TEST_F(RewardTest, TwoMaterialsAndAChestDoubledThenOneMaterialHidesTheRest) {
    // The arguments are materials, multiplier and chests. The multiplier applies to both lists: 3
    // and 5 become 6 and 10, and the one chest becomes 2.
    Open({twoMaterials, 2, oneChest});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"tu_zuanshi:6", "tu_shitou:10", "tu_baoxiang_1:2"}));
    EXPECT_EQ(Ui()->Multip(), 2);
    // Three rows side by side on one line.
    const float y0 = Ui()->AllRewardList()[0]->GetTransform()->LocalPosition().y;
    EXPECT_FLOAT_EQ(Ui()->AllRewardList()[2]->GetTransform()->LocalPosition().y, y0);
    EXPECT_LT(Ui()->AllRewardList()[0]->GetTransform()->LocalPosition().x, Ui()->AllRewardList()[1]->GetTransform()->LocalPosition().x);
    Close();
    // The chest list may be omitted. One row is needed now, so the other two from the first
    // opening are hidden but stay in the list, which is why its size is still 3.
    Open({std::vector<ResDrop>{{3, 4}}, 1});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"tu_mutou:4"}));
    EXPECT_EQ(Ui()->AllRewardList().size(), 3u) << "rows are only added";
}

TEST_F(RewardTest, IdsWithoutARowAreLeftOutWithAWarning) {
    // The unknown ids stand in the middle of one list and at the head of the other, so the entries
    // after them must still get their rows.
    Open({std::vector<ResDrop>{{1, 1}, {777, 2}, {2, 1}}, 1, std::vector<ResDrop>{{555, 1}, {2, 1}}});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"tu_zuanshi:1", "tu_shitou:1", "tu_baoxiang_2:1"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "RewardUI: no SourceData row 777"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "RewardUI: no ChestData row 555"), 1);
}

TEST_F(RewardTest, OtherArgumentCountsOrTypesKeepTheRows) {
    Open({twoMaterials, 2, oneChest});
    // The rows keep their content through a close, so a rejected argument list shows these same
    // rows again.
    const auto shown = Rows();
    Close();
    // Too few arguments, too many, then a wrong type in each of the three places.
    const UIArgs bad[] = {
        {},
        {twoMaterials},
        {twoMaterials, 2, oneChest, 4},
        {twoMaterials, std::string("2")},
        {5, 2},
        {twoMaterials, 2, 7},
    };
    for (const UIArgs& args : bad) {
        Open(args);
        EXPECT_EQ(Rows(), shown);
        Close();
    }
}

TEST_F(RewardTest, CloseCallbackRunsOnceAtTheClose) {
    int closed = 0;
    RewardUI::OnCloseCallBack = [&] { ++closed; };
    Open({twoMaterials, 1});
    EXPECT_EQ(closed, 0);
    Close();
    EXPECT_FALSE(Showing(RewardUI::NAME));
    EXPECT_EQ(closed, 1);
    // The callback is not set again before this second round, so a count still at 1 proves that
    // the first close used it up.
    Open({twoMaterials, 1});
    Close();
    EXPECT_EQ(closed, 1) << "cleared after it ran";
}

TEST_F(RewardTest, AMissingSpriteLeavesTheIconEmpty) {
    Open({twoMaterials, 1});
    SourceItem* row = Ui()->AllRewardList()[0].Get();
    ScreenAtlas atlas("test");
    atlas.Load();
    // Sets the row directly with the result of a failed lookup, without going through the screen's
    // own argument handling.
    row->SetValue(atlas.Sprite("tu_nowhere"), "9");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "test: no sprite \"tu_nowhere\" in UIAtlas"), 1);
    EXPECT_FALSE(row->ImgIcon->Enabled()) << "drawn as nothing, not as a plain box";
    EXPECT_EQ(row->ImgIcon->GetSprite(), nullptr);
    EXPECT_EQ(row->TxtNum->GetText(), "9");
    // Rows are reused, so a real sprite must switch the icon back on after an empty one had
    // switched it off.
    row->SetValue(atlas.Sprite("tu_shitou"), "1");
    EXPECT_TRUE(row->ImgIcon->Enabled());
}

// ---- settings

class SettingTest : public ScreensFixture {
protected:
    void Open() {
        UIManager::Instance().ShowGameUI(SettingUI::NAME);
        Frames(40);
    }
    engine::Color Icon(const char* path) { return Get<engine::Image>(SettingUI::NAME, path)->GetColor(); }
};

TEST_F(SettingTest, EachSwitchFlipsItsStoredKeyAndItsIcon) {
    struct Case {
        const char* button;
        const char* icon;
        const char* key;
    } cases[] = {
        {"Bg/SubGoals/Music", "Bg/SubGoals/Music/Icon", SoundManager::key_musicstate},
        {"Bg/SubGoals/Sound", "Bg/SubGoals/Sound/Icon", SoundManager::key_soundstate},
        {"Bg/SubGoals/Vibrate", "Bg/SubGoals/Vibrate/Icon", VibratorTool::key_VibatorState},
    };
    Open();
    for (const Case& c : cases) {
        // The white icon shows that the switch starts on, so the first tap turns it off and the
        // second turns it on again.
        EXPECT_EQ(Icon(c.icon), engine::Color::White()) << c.button;
        Tap(Obj(SettingUI::NAME, c.button));
        // The default of -1 tells a key that was never written apart from a stored 0.
        EXPECT_EQ(engine::Settings::GetInt(c.key, -1), 0) << c.key;
        EXPECT_EQ(Icon(c.icon), SettingUI::_iconGray) << c.button;
        // Steps past the button's cooldown so that the second tap counts.
        Frames(40);
        Tap(Obj(SettingUI::NAME, c.button));
        EXPECT_EQ(engine::Settings::GetInt(c.key, -1), 1) << c.key;
        EXPECT_EQ(Icon(c.icon), engine::Color::White()) << c.button;
        Frames(40);
    }
    // After two flips the live state in the managers must agree with the stored 1, not just the
    // keys.
    EXPECT_TRUE(SoundManager::Instance()->MusicOn);
    EXPECT_TRUE(SoundManager::Instance()->SoundOn);
    EXPECT_TRUE(VibratorTool::Instance()->GetVibatorState());
}

TEST_F(SettingTest, OutsideALevelNoRestartOrQuitAndCloseAnimates) {
    Open();
    EXPECT_FALSE(Active(SettingUI::NAME, "Bg/Quit"));
    EXPECT_FALSE(Active(SettingUI::NAME, "Bg/Restart"));
    EXPECT_TRUE(Active(SettingUI::NAME, "Bg/SubGoals/Personal"));
    Tap(Obj(SettingUI::NAME, "Bg/SubGoals/Personal"));
    EXPECT_TRUE(Showing(SettingUI::NAME)) << "the user centre (no SDK bridge here) opens nothing";
    Frames(40);
    Tap(Obj(SettingUI::NAME, "Bg/Close"));
    // Checked before any frame is stepped: the tap starts the closing, and the panel counts as
    // shown until the animation has run.
    EXPECT_TRUE(Showing(SettingUI::NAME)) << "closing animation";
    Frames(30);
    EXPECT_FALSE(Showing(SettingUI::NAME));
}

// Restart and quit show only in a level (the restart in a running level is played end to end),
// so their handlers are called directly: both close the panel first.
TEST_F(SettingTest, RestartClosesThePanelAndQuitGoesBackToTheMenuState) {
    Open();
    // Fetched once and used again after the panel was closed and reopened, which relies on closing
    // keeping the screen object.
    auto* ui = static_cast<SettingUI*>(UIManager::Instance().GetUIByName(SettingUI::NAME));
    ui->BtnEvnt_Restart();
    Frames(30);
    EXPECT_FALSE(Showing(SettingUI::NAME));
    Open();
    // Every entry of the menu state asks the main-line guide to check where the player is.
    int checks = 0;
    // Installed after `Open`, so calls made while the panel opens are not counted. The comparison
    // adds 1 for a matching call and 0 for others.
    GuideLineManager::SetRecorder([&checks](const GuideLineCall& c) { checks += c.op == "CheckMainLineGuide"; });
    ui->BtnEvnt_Quit();
    // Removed before `checks` goes out of scope, as the recorder holds it by reference, and before
    // the frames below, whose guide calls would otherwise be counted.
    GuideLineManager::SetRecorder(nullptr);
    // The name alone would not show that quitting did anything, since the game may already be in
    // the menu state. The count on the next line does.
    EXPECT_EQ(GameState::CurStateName(), MenuState::NAME);
    EXPECT_EQ(checks, 1) << "the menu state was entered again";
    Frames(30);
    EXPECT_FALSE(Showing(SettingUI::NAME));
}

// ---- every screen

TEST_F(ScreensFixture, LabelsAndIconsInsideButtonsNeverCatchTouches) {
    const UIArgs noArgs;
    for (const char* name : {MessageBoxUI::NAME, DialogueUI::NAME, RewardUI::NAME, SettingUI::NAME, AgeTipUI::NAME}) {
        UIManager::Instance().ShowGameUI(name, noArgs);
        Frames(2);
        engine::GameObject* view = Obj(name);
        ASSERT_NE(view, nullptr) << name;
        int buttons = 0;
        for (UIButton* button : view->GetComponentsInChildren<UIButton>(true)) {
            ++buttons;
            // The button's own graphic is exempt, since it is the one meant to take the touch.
            // Graphics on the objects below it must let the touch through.
            for (engine::Graphic* g : button->GetGameObject()->GetComponentsInChildren<engine::Graphic>(true))
                if (g->GetGameObject() != button->GetGameObject())
                    EXPECT_FALSE(g->raycastTarget) << name << ": " << g->GetGameObject()->Name() << " in " << button->GetGameObject()->Name();
        }
        // Keeps the check from passing on a screen where no button was found at all.
        EXPECT_GT(buttons, 0) << name;
    }
}

// A sprite named in a template by atlas and frame draws nothing when the frame is not in the
// atlas, without a word: every one the pop-up screens name is there.
TEST_F(ScreensFixture, EverySpriteTheTemplatesNameIsInTheAtlas) {
    ScreenAtlas atlas("test");
    atlas.Load();
    const UIArgs noArgs;
    int named = 0;
    for (const char* name : {HintUI::NAME, MessageBoxUI::NAME, DialogueUI::NAME, RewardUI::NAME, SettingUI::NAME, AgeTipUI::NAME}) {
        UIManager::Instance().ShowGameUI(name, noArgs);
        Frames(2);
        for (engine::Image* image : Obj(name)->GetComponentsInChildren<engine::Image>(true)) {
            const auto& sprite = image->GetSprite();
            // An image without a sprite names nothing to look up, so it is not counted.
            if (!sprite) continue;
            ++named;
            EXPECT_EQ(sprite->AtlasName(), "UIAtlas") << name << ": " << image->GetGameObject()->Name();
            // Looks the name up in a separately loaded atlas, so a frame missing there fails with
            // the screen, object and sprite in the message.
            EXPECT_NE(atlas.Sprite(sprite->Name()), nullptr) << name << ": " << image->GetGameObject()->Name() << " names " << sprite->Name();
        }
    }
    // A floor over the six screens together, so the test cannot pass by having found hardly any
    // sprites.
    EXPECT_GT(named, 20);
}

// ---- age notice

TEST_F(ScreensFixture, AgeTipButtonOpensTheNoticeAndItsCloseButtonClosesIt) {
    Frames(40);
    TapPath("/UIRoot/BottomCanvas/ScreensScene/AgeTip");
    ASSERT_TRUE(Showing(AgeTipUI::NAME));
    // The button sits under the bottom canvas, but the notice must be parented to the middle one.
    EXPECT_EQ(Obj(AgeTipUI::NAME)->GetParent(), scene_->Find("/UIRoot/MiddleCanvas"));
    Frames(40);
    Tap(Obj(AgeTipUI::NAME, "content/BtnClose"));
    // Closed within the tap, with no frames stepped for an animation.
    EXPECT_FALSE(Showing(AgeTipUI::NAME));
}

}  // namespace
