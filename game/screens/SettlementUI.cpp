/*
 * Drives the level result screen from opening to close. OnShow resets the state of the showing and
 * branches into a loss or a win. A win lines its effects up on delayTime: ShowStars and then
 * ShowAwards schedule from it and push it forward, and the buttons' timer uses what is left, so
 * the order of these calls sets the order on screen. Awards are credited to the player's data at
 * once and the count-ups only display them. Timers and frame calls run under ShownLife(), while
 * Describe reads the resulting state back for the report.
 */
#include "screens/SettlementUI.h"

#include <string>

#include "Config/ChestData.h"
#include "Config/ConfigManger.h"
#include "Config/Const.h"
#include "Config/EquipData.h"
#include "Config/SourceData.h"
#include "board/LevelControl.h"
#include "board/LevelManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/Scheduler.h"
#include "framework/screens/UIManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/states/AppStates.h"
#include "framework/states/GameState.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/UIButton.h"
#include "platform/RewardADBtnHandler.h"
#include "progress/PlayerData.h"
#include "progress/ProgressLinks.h"
#include "screens/HudLinks.h"
#include "screens/ScreenArgs.h"
#include "screens/ScreenCells.h"
#include "screens/SettlementAwardItem.h"
#include "tutorial/GuideLineManager.h"

using Extend::Event::Callback;
using GameLogic::ELevelMode;
using GameLogic::LevelManager;

namespace {

constexpr const char* kOpenState = "Open";  // the star animator's reveal

bool Has(EGoalCompleteSign flags, EGoalCompleteSign wanted) { return CommonFunction::JudgeGoalComplete(flags, wanted); }

int CurLevel() { return LevelManager::Instance().CurLevelID; }
bool CurLevelPassed() { return LevelManager::Instance().IsLevelPass(ELevelMode::Normal, CurLevel()); }

// The running level's held flags (stored ones and this run's); None without a level.
EGoalCompleteSign HeldFlags() {
    // Read from the live level each time, so the stars shown without arguments match its present
    // state.
    GameLogic::LevelControl* ctrl = LevelManager::Instance().LvCtrl_Current();
    return ctrl ? ctrl->GoalCompleteState : EGoalCompleteSign::None;
}

}  // namespace

void SettlementUI::OnInitialize(engine::Transform* root) {
    // The base fills the button and star references that the rest of this method uses, so it must
    // run first.
    SettlementUIBase::OnInitialize(root);
    const auto click = [this](UIButton* b, void (SettlementUI::*method)()) {
        // A button missing from the layout is skipped. Listeners hang on the screen's Life(), not
        // on one showing, so they are added once here and not again in OnShow.
        if (b) b->OnClick().AddListener([this, method] { (this->*method)(); }, Life());
    };
    click(Btn_RestartSuccess.Get(), &SettlementUI::BtnEvnt_RestartSuccess);
    click(Btn_RestartFail.Get(), &SettlementUI::BtnEvnt_RestartFail);
    click(Btn_Next.Get(), &SettlementUI::BtnEvnt_Next);
    click(Btn_HomeSuccess.Get(), &SettlementUI::BtnEvnt_Home);
    click(Btn_HomeFail.Get(), &SettlementUI::BtnEvnt_Home);
    click(Btn_ReturnLevellist.Get(), &SettlementUI::BtnEvnt_ReturnLevellist);
    // The video buttons pay through the ad handler's reward callback, never through a plain click.
    _goalBG = {Gobj_GoalBG1, Gobj_GoalBG2, Gobj_GoalBG3};
    _goalImg = {Img_Goal1, Img_Goal2, Img_Goal3};
    // An animator is looked up on each star's background object; RevealStar copes with a star that
    // has none.
    for (size_t i = 0; i < 3; ++i)
        if (engine::GameObject* bg = _goalBG[i].Get()) _goalAnim[i] = bg->GetComponent<engine::Animator>();
}

void SettlementUI::OnShow(const UIArgs& args) {
    SettlementUIBase::OnShow(args);
    // The same screen object can be shown again, so leftovers of the last showing are dropped
    // before either branch runs. chestRowShown_ matters most: a stale value would make ShowAwards
    // keep an old chest row.
    CurPickSourceList.clear();
    rewardOffered_ = revivalOffered_ = false;
    chestRowShown_ = false;
    const bool* success = ScreenArg<bool>(NAME, args, 0, "a bool");
    // A missing or mistyped first argument counts as a loss.
    isSuccess = success && *success;
    if (UIButton* b = Btn_HomeSuccess.Get())
        b->GetGameObject()->SetActive(GuideLineManager::Instance().curGuideLineID != GuideLineID::GuideLineLevel1);
    PlayerData* data = PlayerData::Instance();
    // The tip appears for 0, 1 or 2 hearts on a win as well as on a loss, and stays hidden when
    // there is no player data.
    if (engine::GameObject* tip = Gobj_HPTip.Get()) tip->SetActive(data && data->HP() < 3);
    if (engine::GameObject* o = Gobj_Success.Get()) o->SetActive(isSuccess);
    if (engine::GameObject* o = Gobj_Failed.Get()) o->SetActive(!isSuccess);
    // The reward button starts closed in every showing; only a win with materials opens it again.
    RewardADBtnHandler::RewardADBtnClose(Btn_Reward.Get());
    if (isSuccess) ShowSuccess(args);
    else ShowFailure();
}

void SettlementUI::ShowFailure() {
    PlaySound(Const::Sound::settlement_lost);
    // Only a level with no revive used so far gets the offer; otherwise the button is closed
    // explicitly, as it may still be set up from an earlier loss.
    if (LevelManager::Instance().GetCurReviveCount() <= 0) {
        revivalOffered_ = true;
        RewardADBtnHandler::RewardADBtnShow(Btn_Revival.Get(), [this] { BtnEvnt_Revival(); }, AwardAdType::SettlementRevival);
    } else {
        RewardADBtnHandler::RewardADBtnClose(Btn_Revival.Get());
    }
    Scheduler::Instance().AddFrame(1, false, Callback<>([this] { GuideAfterFailure(); }).Under(ShownLife()));
}

void SettlementUI::ShowSuccess(const UIArgs& args) {
    PlaySound(Const::Sound::settlement_win);
    // Must come before the stars and rows take their sprites from the atlas. OnClose releases it
    // under the same isSuccess condition, so the two have to change together.
    _uiAtlas.Load();
    // Every entry is checked before anything is added.
    const std::vector<ResDrop>* materials = nullptr;
    const uint32_t* chest = nullptr;
    const EGoalCompleteSign* before = nullptr;
    const EGoalCompleteSign* gained = nullptr;
    bool full = args.size() >= 5;
    if (full) {
        // An empty value is a valid way to say that no materials were picked, so it is told apart
        // from a value of the wrong type, which leaves materials null and makes the arguments
        // incomplete.
        const bool none = !args[1].has_value();
        materials = none ? nullptr : ScreenArg<std::vector<ResDrop>>(NAME, args, 1, "a list of ResDrop");
        chest = ScreenArg<uint32_t>(NAME, args, 2, "a uint32_t");
        before = ScreenArg<EGoalCompleteSign>(NAME, args, 3, "an EGoalCompleteSign");
        gained = ScreenArg<EGoalCompleteSign>(NAME, args, 4, "an EGoalCompleteSign");
        full = (none || materials) && chest && before && gained;
    } else {
        MDebug::LogWarning(std::string(NAME) + ": " + std::to_string(args.size()) + " arguments for a win, no awards");
    }
    // Incomplete arguments credit nothing. The same flags are passed as before and gained, so no
    // star differs and no reveal is scheduled, and the empty award call hides old rows and shows
    // the tip.
    if (!full) {
        const EGoalCompleteSign held = HeldFlags();
        delayTime = kFirstDelay;
        ShowStars(held, held);
        ShowAwards({}, 0, true);
        // Nothing is scheduled on this path, so the buttons show at once.
        if (engine::GameObject* o = Gobj_BtnSuccess.Get()) o->SetActive(true);
        return;
    }
    // Copied because the reward callback needs the list long after the arguments of this call are
    // gone.
    if (materials) CurPickSourceList = *materials;
    if (engine::GameObject* o = Gobj_BtnSuccess.Get()) o->SetActive(false);
    if (UIButton* b = Btn_HomeSuccess.Get()) b->GetGameObject()->SetActive(false);
    delayTime = kFirstDelay;
    ShowStars(*before, *gained);
    ShowAwards(CurPickSourceList, *chest, true);
    // delayTime now marks the end of the last count-up. With two star reveals, a material of 3 and
    // a chest, it goes from 1.0 to 1.4, then 1.7, then 1.8, so the buttons appear at 2.3 seconds.
    Scheduler::Instance().AddTimer(delayTime + kButtonsDelay, false, Callback<>([this] { ShowButtons(); }).Under(ShownLife()));
    // The video repeats materials only, so a win that brought just a chest gets no offer.
    if (!CurPickSourceList.empty()) {
        rewardOffered_ = true;
        RewardADBtnHandler::RewardADBtnShow(Btn_Reward.Get(), [this] { BtnEvnt_Reward(); }, AwardAdType::SettlementMultip);
    }
}

// ---- stars

void SettlementUI::ShowStars(EGoalCompleteSign before, EGoalCompleteSign gained) {
    // The first star stands for any flag at all, the other two for their own flag.
    beforeIsComplete = {before != EGoalCompleteSign::None, Has(before, EGoalCompleteSign::Chest), Has(before, EGoalCompleteSign::Elite)};
    const std::array<bool, 3> gainedNow = {gained != EGoalCompleteSign::None, Has(gained, EGoalCompleteSign::Chest),
                                           Has(gained, EGoalCompleteSign::Elite)};
    const HudLevelInfo level = HudLinks::CurrentLevel();
    // The main star is always present; the other two need a running level that has the matching
    // sub-goal.
    const std::array<bool, 3> shown = {true, level.running && level.hasSubGoal2, level.running && level.hasSubGoal3};
    for (int i = 0; i < 3; ++i) {
        if (engine::GameObject* bg = _goalBG[i].Get()) bg->SetActive(shown[i]);
        if (!shown[i]) {
            _stars[i] = StarState::Hidden;
            continue;
        }
        SetStar(i, beforeIsComplete[i] ? StarState::Lit : StarState::Dark);
        // A star equal on both sides keeps the look just set and takes no time. If nothing was
        // held before and only the chest flag is gained, the first star is revealed at 1.0 s and
        // the second at 1.2 s, while a shown third star stays dark.
        if (beforeIsComplete[i] == gainedNow[i]) continue;
        Scheduler::Instance().AddTimer(delayTime, false, Callback<>([this, i] { RevealStar(i); }).Under(ShownLife()));
        delayTime += delayTimeOneGoal;
    }
}

void SettlementUI::SetStar(int i, StarState state) {
    // Recorded apart from the image, because Describe reports this value and not the sprite.
    _stars[i] = state;
    if (state == StarState::Hidden) return;
    // The dark main star, for instance, uses "tu_chengjiu_3_0".
    const std::string name = std::string(kStarSprites[i]) + (state == StarState::Lit ? "" : "_0");
    ScreenAtlas::SetImage(_goalImg[i].Get(), _uiAtlas.Sprite(name));
}

void SettlementUI::RevealStar(int i) {
    // The lit sprite is set before the animation starts, so the reveal plays on the new image.
    SetStar(i, StarState::Lit);
    if (engine::Animator* anim = _goalAnim[i].Get()) anim->Play(kOpenState);
    PlaySound(Const::Sound::settlement_target);
}

// ---- awards

void SettlementUI::ShowAwards(const std::vector<ResDrop>& materials, uint32_t chestId, bool chest) {
    const Config::ConfigManger& config = Config::ConfigManger::Instance();
    PlayerData* data = PlayerData::Instance();
    // Index of the next free row. It moves only when a row is filled, so skipped entries leave no
    // gaps, and at the end it is the number of rows to show.
    size_t i = 0;
    bool added = false;
    for (const ResDrop& m : materials) {
        // A material without a configuration row is neither credited nor shown.
        const auto* row = config.GetData<Config::SourceData>(m.SourceID);
        if (!row) {
            MDebug::LogWarning(std::string(NAME) + ": no SourceData row " + std::to_string(m.SourceID));
            continue;
        }
        if (m.SourceNum <= 0 || !data) continue;
        // The row is obtained before anything is credited; if none can be had, this and the
        // remaining materials are left out of the player's data too.
        SettlementAwardItem* item = RowAt(i);
        if (!item) break;
        // The old count has to be read before the grant. For a material listed twice, the second
        // row therefore starts from a count that includes the first grant.
        const int old = data->GetSourceNum(m.SourceID);
        data->ObtainSource(m.SourceID, m.SourceNum);
        added = true;
        item->SetIcon(_uiAtlas.Sprite(row->Icon), row->Icon);
        item->GetGameObject()->SetActive(true);
        item->ShowAnimNumber(old, old + m.SourceNum, m.SourceNum * SettlementAwardItem::delayTimeOneNumber, delayTime);
        // The next row waits until this one has finished: 3 units starting at 1.4 s push the
        // following start to 1.7 s.
        delayTime += m.SourceNum * SettlementAwardItem::delayTimeOneNumber;
        ++i;
    }
    if (chest && chestId != 0) {
        const auto* row = config.GetData<Config::ChestData>(chestId);
        if (!row) MDebug::LogWarning(std::string(NAME) + ": no ChestData row " + std::to_string(chestId));
        // A row is requested only when the chest can be both drawn and credited, so a failed
        // lookup uses up no row.
        SettlementAwardItem* item = row && data ? RowAt(i) : nullptr;
        if (item) {
            const int old = data->GetChestNum(chestId);
            data->AddChest(chestId);
            added = true;
            item->SetIcon(_uiAtlas.Sprite(row->Icon), row->Icon);
            item->GetGameObject()->SetActive(true);
            item->ShowAnimNumber(old, old + 1, SettlementAwardItem::delayTimeOneNumber, delayTime);
            delayTime += SettlementAwardItem::delayTimeOneNumber;
            chestRowShown_ = true;
            // Remembered for the double reward, which must recognise this row to leave it visible.
            chestRow_ = i;
            ++i;
        }
    }
    // The double reward fills only the materials: the chest row after them stays as it was.
    if (!chest && chestRowShown_ && chestRow_ == i) ++i;
    for (size_t k = i; k < _awardList.size(); ++k)
        if (SettlementAwardItem* row = _awardList[k].Get()) {
            // A hidden row must also lose its pending timer and tweens, or it would go on counting
            // and playing its sound unseen.
            row->StopAnim(false);
            row->GetGameObject()->SetActive(false);
        }
    if (engine::GameObject* tip = Gobj_tip.Get()) tip->SetActive(i == 0);
    PlaceRows(i);
    if (engine::ScrollRect* scroll = ScrR_ScrollView.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    // One save covers all grants of the call. added becomes true only where data was found
    // non-null, which is why the pointer is used here without another test.
    if (added) data->SaveSoon();
}

// ShowAwards asks for rows in rising order from 0 and must handle null, on which it stops adding.
SettlementAwardItem* SettlementUI::RowAt(size_t i) { return ScreenCellAt(_awardList, Gobj_SettlementAwardItem.Get(), i, NAME); }

void SettlementUI::PlaceRows(size_t shown) {
    PlaceCellsInLines(_awardList, shown, Gobj_SettlementAwardItem.Get(), kColumns, kCellWidth, kCellHeight);
}

// ---- buttons and the guide

void SettlementUI::ShowButtons() {
    // Undoes the hiding done in ShowSuccess. The guide follows through a frame callback, so it
    // starts after the buttons have been made active.
    if (engine::GameObject* o = Gobj_BtnSuccess.Get()) o->SetActive(true);
    if (UIButton* b = Btn_HomeSuccess.Get()) b->GetGameObject()->SetActive(true);
    Scheduler::Instance().AddFrame(1, false, Callback<>([this] { GuideAfterButtons(); }).Under(ShownLife()));
}

void SettlementUI::GuideAfterButtons() {
    GuideLineManager& guide = GuideLineManager::Instance();
    // The guide is read once, here; finishing a guide inside a case does not change which case
    // runs.
    switch (guide.curGuideLineID) {
        case GuideLineID::GuideLineLevel1:
            guide.ShowGuide(GuideLineID::GuideLineLevel1);
            return;
        case GuideLineID::GuideLineLevel2:
            guide.ShowGuide(GuideLineID::GuideLineLevel2, 2);
            guide.FinishGuide(GuideLineID::GuideLineLevel2, false);
            return;
        case GuideLineID::GuideLineSmithy: {
            const Config::EquipData* weapon = guide.GuideWeaponData();
            // The smithy guide ends only after the level that unlocks its weapon has been passed;
            // until then this showing adds no guide step.
            if (!weapon || !LevelManager::Instance().IsLevelPass(ELevelMode::Normal, weapon->UnlockLevelFinish)) return;
            guide.FinishGuide(GuideLineID::GuideLineSmithy, true);
            guide.FinishGuide(GuideLineID::GuideLineLevel_A_Smithy, true);
            // Lets the weapon step be offered in the same showing that finished the smithy guide,
            // still subject to the check in the next case.
            [[fallthrough]];
        }
        case GuideLineID::GuideLineSmithyWeapon:
            if (CommonFunction::CanGuideSmithyWeaponCreate()) guide.ShowGuide(GuideLineID::GuideLineSmithyWeapon, 0);
            return;
        default:
            return;
    }
}

// Unlike GuideAfterButtons, this does not look at the current guide and requests the second
// level's step after every loss.
void SettlementUI::GuideAfterFailure() {
    GuideLineManager& guide = GuideLineManager::Instance();
    guide.ShowGuide(GuideLineID::GuideLineLevel2, 2);
    guide.FinishGuide(GuideLineID::GuideLineLevel2, false);
}

// The screen is closed before the level restarts. After the close only singletons and the two
// parameters are used, no members of the screen. The two texts tell a retry after a win from one
// after a loss.
void SettlementUI::Restart(const char* startText, const char* retryText) {
    UIManager::Instance().CloseGameUI(NAME);
    LevelManager::Instance().RestartLevel(false);
    LevelManager::Instance().SendLevelStart(CurLevel(), startText, retryText);
}

void SettlementUI::BtnEvnt_RestartSuccess() { Restart("success_restart", "win_retry"); }
void SettlementUI::BtnEvnt_RestartFail() { Restart("failed_restart", "lose_retry"); }

void SettlementUI::BtnEvnt_Next() {
    // The first level's guide is finished before the screen closes and the level changes.
    GuideLineManager::Instance().FinishGuide(GuideLineID::GuideLineLevel1, true);
    UIManager::Instance().CloseGameUI(NAME);
    LevelManager::Instance().ToNextLevel();
}

void SettlementUI::BtnEvnt_Home() {
    GuideLineManager::Instance().CloseGuide(GuideLineID::GuideLineLevel2);
    UIManager::Instance().CloseGameUI(NAME);
    GameState::ChangeState(MenuState::NAME);
}

void SettlementUI::BtnEvnt_ReturnLevellist() {
    // The state changes before the screens are closed, the reverse of BtnEvnt_Home. "MenuUI" is
    // thus closed after the switch to the menu state, and "LevelUI" is opened last.
    GameState::ChangeState(MenuState::NAME);
    UIManager::Instance().CloseGameUI(NAME);
    UIManager::Instance().CloseGameUI("MenuUI");
    UIManager::Instance().ShowGameUI("LevelUI");
}

void SettlementUI::BtnEvnt_Reward() {
    // Closed first, so one showing pays the double reward through this button once.
    RewardADBtnHandler::RewardADBtnClose(Btn_Reward.Get());
    // The win's delays are over, so the first row starts counting at once and later rows queue
    // from zero. A material that went from 10 to 13 in the win now counts from 13 to 16.
    delayTime = 0.0f;
    ShowAwards(CurPickSourceList, 0, false);
}

void SettlementUI::BtnEvnt_Revival() {
    // The screen goes before the hero revives, which also ends everything still scheduled for this
    // showing.
    UIManager::Instance().CloseGameUI(NAME);
    LevelManager::Instance().Revive();
    ProgressLinks::LevelAnalytics("level_Analytics", CurLevel(), "revival", CurLevelPassed());
}

void SettlementUI::OnClose() {
    SettlementUIBase::OnClose();
    // Both video buttons are closed whatever the result, so neither offer outlives the screen.
    RewardADBtnHandler::RewardADBtnClose(Btn_Reward.Get());
    RewardADBtnHandler::RewardADBtnClose(Btn_Revival.Get());
    // Count-ups end with the screen, each showing where it was going.
    for (const auto& ref : _awardList)
        if (SettlementAwardItem* row = ref.Get()) row->StopAnim(true);
    // Only a win loaded the atlas, so only a win releases it.
    if (isSuccess) _uiAtlas.Release();
    if (PlayerData* data = PlayerData::Instance(); data && data->HP() <= 0) data->CheckHPMinimum();
}

void SettlementUI::PlaySound(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(name);
}

// ---- what it shows

const char* SettlementUI::StarName(StarState s) {
    switch (s) {
        case StarState::Dark: return "dark";
        case StarState::Lit: return "lit";
        // Hidden and any unexpected value share one name, so the report gets a valid string in
        // every case.
        default: return "hidden";
    }
}

SettlementUI::View SettlementUI::Describe() const {
    View v;
    v.success = isSuccess;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* bg = _goalBG[i].Get();
        // _stars keeps the values of an earlier win, so a loss has to be ruled out here and not
        // left to the array.
        v.stars[i] = isSuccess && bg && bg->ActiveInHierarchy() ? _stars[i] : StarState::Hidden;
    }
    for (const auto& ref : _awardList) {
        SettlementAwardItem* row = ref.Get();
        // Rows stay in the list while hidden, so activity and not list length decides what is
        // reported.
        if (!row || !row->GetGameObject()->ActiveInHierarchy()) continue;
        Award a;
        a.icon = row->IconName();
        // This is the number on display at the moment: a row counting from 10 to 13 reports 11
        // after its first pulse.
        a.num = std::to_string(row->Num());
        if (engine::Text* add = row->TxtAddNum.Get(); add && add->GetGameObject()->ActiveInHierarchy()) a.add = add->GetText();
        v.awards.push_back(std::move(a));
    }
    engine::GameObject* tip = Gobj_tip.Get();
    v.tip = tip && tip->ActiveInHierarchy();
    // Names are listed in this fixed order. Activity is tested through the parents, so a win with
    // full arguments lists no buttons until ShowButtons has run.
    for (const auto* ref : {&Btn_RestartSuccess, &Btn_Next, &Btn_HomeSuccess, &Btn_Reward, &Btn_ReturnLevellist, &Btn_RestartFail,
                            &Btn_Revival, &Btn_HomeFail})
        if (UIButton* b = ref->Get(); b && b->GetGameObject()->ActiveInHierarchy()) v.buttons.push_back(b->GetGameObject()->Name());
    engine::GameObject* hp = Gobj_HPTip.Get();
    v.hpTip = hp && hp->ActiveInHierarchy();
    return v;
}
