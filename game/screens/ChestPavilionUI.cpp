/*
 * Runs the chest queue screen: it shows the head chest with model and countdown, fills one cell
 * per queued chest and carries out an opening. UpdateChestList rebuilds everything from
 * PlayerData, while StartHeadCountDown and RefreshCells only read the clock again. An opening goes
 * from BtnEvnt_Open through a timer to OpenChest, then over the reward screen's close callback to
 * OnRewardClose and EndOpening, which rebuilds the list. The static isopening flag is held over
 * that whole path and makes the button handlers return early. Selection marks follow
 * ChestDetailUI::CurPosIdx, shared with the detail panel and the cells.
 */
#include "screens/ChestPavilionUI.h"

#include <string>

#include "Config/ChestData.h"
#include "Config/ConfigManger.h"
#include "Config/ConfigParse.h"
#include "Config/Const.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/helpers/StringFormatter.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/messaging/Scheduler.h"
#include "framework/screens/UIManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/TimeCountDown.h"
#include "framework/widgets/UIButton.h"
#include "platform/RewardADBtnHandler.h"
#include "progress/PlayerData.h"
#include "resources/ABSourcePath.h"
#include "resources/ObjectManager.h"
#include "screens/ChestDetailUI.h"
#include "screens/ChestItem.h"
#include "screens/RewardUI.h"
#include "screens/ScreenAnalytics.h"
#include "screens/ScreenCells.h"
#include "tutorial/GuideLineManager.h"

using Extend::Event::Callback;

namespace {

constexpr int kClockFormat = 3;  // "hh:mm:ss"

// Looks on the model's root first and then among its children, so a template may carry its
// animator in either place.
engine::Animator* ModelAnimator(engine::GameObject* model) {
    if (!model) return nullptr;
    if (auto* a = model->GetComponent<engine::Animator>()) return a;
    return model->GetComponentInChildren<engine::Animator>();
}

void PlayModel(engine::GameObject* model, const char* state) {
    if (engine::Animator* a = ModelAnimator(model)) a->Play(state);
}

void SetActive(engine::GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

// Overload for bound components: it switches the whole game object that carries the component, and
// an empty reference is ignored.
template <class C>
void SetActive(const engine::Ref<C>& c, bool active) {
    if (C* p = c.Get()) p->GetGameObject()->SetActive(active);
}

}  // namespace

void ChestPavilionUI::OnInitialize(engine::Transform* root) {
    ChestPavilionUIBase::OnInitialize(root);
    FitContentToTallScreen(root);
    // The listeners are tied to Life(), the screen object itself, and not to one showing. They are
    // added once here, so reopening the screen does not make a handler run twice per tap.
    auto wire = [this](const engine::Ref<UIButton>& btn, void (ChestPavilionUI::*handler)()) {
        if (UIButton* b = btn.Get()) b->OnClick().AddListener([this, handler] { (this->*handler)(); }, Life());
    };
    wire(Btn_Open, &ChestPavilionUI::BtnEvnt_Open);
    wire(Btn_FreeSpeed, &ChestPavilionUI::BtnEvnt_FreeSpeed);
    wire(Btn_BtnCurChestChoose, &ChestPavilionUI::BtnEvnt_CurChestChoose);
    wire(Btn_Close, &ChestPavilionUI::BtnEvnt_Close);
    wire(Btn_Bag, &ChestPavilionUI::BtnEvnt_Bag);
    SetActive(Btn_FreeSpeed, false);
    if (engine::GameObject* o = Gobj_TextSlider.Get()) chestTime = o->GetComponent<TimeCountDown>();
    const std::string speedUp = StringFormatter::Format(CommonFunction::GetStringData(kSpeedUpTextId), Const::AD_CD_Reduce);
    if (engine::Text* t = Txt_AD_TextADTime.Get()) t->SetText(speedUp);
    if (engine::Text* t = Txt_FreeSpeed_TextFreeSpeedTime.Get()) t->SetText(speedUp);
}

void ChestPavilionUI::OnShow(const UIArgs& args) {
    ChestPavilionUIBase::OnShow(args);
    // These listeners are tied to ShownLife(), which ends with the close, so adding them again at
    // each showing leaves no duplicates.
    MessageCenter::AddListener(MessageID::UI_CHEST_NUM_CHANGE,
                               Callback<>(this, "UpdateChestList", [this] { UpdateChestList(); }).Under(ShownLife()));
    MessageCenter::AddListener(MessageID::UI_CHEST_TIME_CHANGE,
                               Callback<>(this, "OnChestTimeChange", [this] { OnChestTimeChange(); }).Under(ShownLife()));
    MessageCenter::AddListener(MessageID::UI_CHEST_DETAIL_CHANGE,
                               Callback<>(this, "UpdateChooseMarks", [this] { UpdateChooseMarks(); }).Under(ShownLife()));
    uiAtlas.Load();
    // No detail is open over a pavilion that is just opening (a detail closed by other means than
    // its mask leaves its index behind, and the first tap on that chest would only clear it).
    ChestDetailUI::CurPosIdx = ChestDetailUI::kNone;
    // Comes after the reset of CurPosIdx, because it ends in UpdateChooseMarks, which reads that
    // index.
    UpdateChestList();
    // An opening cut short by a close leaves the flag set, since its timers end with ShownLife().
    // Without this reset the buttons would stay dead at the next showing.
    isopening = false;
    ScreenAnalytics::OpenUI(NAME);
}

void ChestPavilionUI::OnClose() {
    ChestPavilionUIBase::OnClose();
    // The head and the cells count separately, so each count is stopped here; an end callback
    // would otherwise refresh a closed screen.
    if (TimeCountDown* c = chestTime.Get()) c->Cancel();
    for (auto& cell : chestItemList_)
        if (ChestItem* c = cell.Get()) c->StopCountDown();
    uiAtlas.Release();
}

void ChestPavilionUI::UpdateChestList() {
    PlayerData* player = PlayerData::Instance();
    // Without PlayerData the queue is taken as empty and the screen shows its empty state.
    const std::vector<ChestTimeData> queue = player ? player->GetCurAllChest() : std::vector<ChestTimeData>{};
    if (!queue.empty()) {
        SetActive(Gobj_CurChestIcon.Get(), true);
        ShowCurChest(queue.front().chestID);
    } else {
        SetActive(Gobj_Progress.Get(), false);
        SetActive(Btn_Open, false);
        // The head model was created under this object, so it is hidden along with it. It is not
        // released here but in the next ShowCurChest.
        SetActive(Gobj_CurChestIcon.Get(), false);
        SetActive(Btn_FreeSpeed, false);
        RewardADBtnHandler::RewardADBtnClose(Btn_AD.Get());
        if (TimeCountDown* c = chestTime.Get()) c->Cancel();
        curChestID_ = 0;
        CurChestData = nullptr;
    }
    SetActive(Gobj_tip.Get(), queue.empty());

    const engine::Image* chooseTrue = Img_ChestChooseTrue.Get();
    const engine::Image* chooseFalse = Img_ChestChooseFalse.Get();
    const Config::ConfigManger& config = Config::ConfigManger::Instance();
    size_t shown = 0;
    for (size_t i = 0; i < queue.size(); ++i) {
        // Cell i shows queue entry i, the head included as cell 0. That index is what the cell
        // later compares with CurPosIdx.
        ChestItem* cell = CellAt(i);
        if (!cell) break;
        cell->GetGameObject()->SetActive(true);
        const auto* row = config.GetData<Config::ChestData>(queue[i].chestID);
        cell->SetValue(queue[i], static_cast<int>(i), chooseTrue ? chooseTrue->GetSprite() : nullptr,
                       chooseFalse ? chooseFalse->GetSprite() : nullptr, [this] { RefreshCells(); },
                       row ? uiAtlas.Sprite(row->Icon) : nullptr);
        ++shown;
    }
    // With two queued chests and five cells, cells 2 to 4 are stopped and hidden. The active cells
    // thus form one unbroken run from index 0, which RefreshCells and UpdateChooseMarks rely on
    // when they stop at the first inactive cell.
    for (size_t k = shown; k < chestItemList_.size(); ++k) {
        if (ChestItem* cell = chestItemList_[k].Get()) {
            cell->StopCountDown();
            cell->GetGameObject()->SetActive(false);
        }
    }
    UpdateChooseMarks();
}

ChestItem* ChestPavilionUI::CellAt(size_t i) { return ScreenCellAt(chestItemList_, Gobj_ChestItem.Get(), i, NAME); }

void ChestPavilionUI::ShowCurChest(uint32_t chestId) {
    curChestID_ = chestId;
    CurChestData = Config::ConfigManger::Instance().GetData<Config::ChestData>(chestId);
    ABSystem::ObjectManager& objects = ABSystem::ObjectManager::Instance();
    // The previous model goes back to the ObjectManager before the reference is reset, even when
    // the same chest is still the head. Each rebuild therefore starts with a fresh model.
    if (engine::GameObject* old = curChestModel.Get()) objects.ReleaseObj(old);
    curChestModel.Reset();
    if (!CurChestData) {
        MDebug::LogError(std::string(NAME) + ": no ChestData row " + std::to_string(chestId) + ", no model");
    } else if (Config::ConfigParse::StringIsNull(CurChestData->OpenBox)) {
        MDebug::LogError(std::string(NAME) + ": chest " + std::to_string(chestId) + " names no OpenBox template, no model");
    } else {
        curChestModel = objects.Instantiate(ABSourcePath::GetUIPrefabPath(CurChestData->OpenBox), Gobj_CurChestIcon.Get(), false,
                                            EAllocType::Persistent);
        if (!curChestModel) MDebug::LogError(std::string(NAME) + ": no OpenBox template \"" + CurChestData->OpenBox + "\", no model");
    }
    // Runs also when no model could be made, so that the buttons and the progress bar still match
    // the new head.
    StartHeadCountDown();
}

// Also serves as its own end callback: it either starts a new count for the time still left or
// falls through to the ready state.
void ChestPavilionUI::StartHeadCountDown() {
    PlayerData* player = PlayerData::Instance();
    // Without a row or a player the remaining time is 0, so such a head counts as ready.
    const int remaining = CurChestData && player ? ChestItem::SecondsUntil(player->FirstChestOpenTime()) : 0;
    TimeCountDown* countdown = chestTime.Get();
    if (remaining > 0 && countdown) {
        // An OpenTime of 30 gives a wait of 1800 s, and with 450 s left the slider stands at 0.75.
        // With an OpenTime of 0 the bar is full, as the division is skipped.
        const float wait = static_cast<float>(CurChestData->OpenTime) * 60.0f;
        auto progress = [this, wait](int left) {
            if (engine::Slider* s = Sld_Slider.Get()) s->SetValue(wait > 0.0f ? 1.0f - static_cast<float>(left) / wait : 1.0f);
        };
        // At the end the clock is read again: game time may have run ahead of it.
        countdown->SetCountDown(remaining, kClockFormat, [this] { StartHeadCountDown(); }, progress);
    } else if (countdown) {
        countdown->Cancel();
    }
    // Outside the branches, so the buttons are also right when there is no countdown component.
    SetCurState(remaining <= 0);
}

// Switches the head between waiting and ready: the open button and the progress group are never
// shown together. While waiting, the speed-up is the free button during the chest guide and the ad
// button otherwise; the other of the two is turned off.
void ChestPavilionUI::SetCurState(bool ready) {
    SetActive(Btn_Open, ready);
    SetActive(Gobj_Progress.Get(), !ready);
    engine::GameObject* model = curChestModel.Get();
    if (ready && model && model->ActiveInHierarchy()) PlayModel(model, Anim_Quick);
    if (InChestGuide()) {
        RewardADBtnHandler::RewardADBtnClose(Btn_AD.Get());
        SetActive(Btn_FreeSpeed, !ready);
        // The guide step follows the head's state: step 1 while it waits, step 2 once it can be
        // opened.
        GuideLineManager::Instance().ShowGuide(GuideLineID::GuideLineChest, ready ? 2 : 1);
    } else {
        RewardADBtnHandler::RewardADBtnState(Btn_AD.Get(), !ready, [this] { BtnEvnt_AD(); }, AwardAdType::ChestTimeReduce);
        SetActive(Btn_FreeSpeed, false);
    }
}

bool ChestPavilionUI::InChestGuide() const {
    // Both tests are needed: another chest at the head, or another guide line running, gets the
    // normal ad button.
    return curChestID_ == GuideLineManager::GuideChestID && GuideLineManager::Instance().curGuideLineID == GuideLineID::GuideLineChest;
}

void ChestPavilionUI::RefreshCells() {
    for (auto& ref : chestItemList_) {
        ChestItem* cell = ref.Get();
        // Active cells come first in the list, so the first inactive one ends the run.
        if (!cell || !cell->GetGameObject()->ActiveSelf()) break;
        cell->UpateOpening();
    }
}

// Only times have changed, so the cells and the model are kept and just the clock is read again.
void ChestPavilionUI::OnChestTimeChange() {
    RefreshCells();
    StartHeadCountDown();
}

void ChestPavilionUI::UpdateChooseMarks() {
    for (auto& ref : chestItemList_) {
        ChestItem* cell = ref.Get();
        if (!cell || !cell->GetGameObject()->ActiveSelf()) break;
        cell->UpdateChoose(ChestDetailUI::CurPosIdx);
    }
}

void ChestPavilionUI::BtnEvnt_AD() {
    if (isopening) return;
    if (PlayerData* player = PlayerData::Instance()) player->ChestCDTimeReduce();
}

void ChestPavilionUI::BtnEvnt_FreeSpeed() {
    if (isopening) return;
    if (PlayerData* player = PlayerData::Instance()) player->ChestCDTimeReduce();
}

void ChestPavilionUI::BtnEvnt_CurChestChoose() {
    if (isopening) return;
    // Same rule as in a cell: if the head's own detail was the one shown, the tap only dismisses
    // it. The mark is redrawn by the mask's delayed message.
    if (ChestDetailUI::CurPosIdx == ChestDetailUI::kHead) {
        ChestDetailUI::CurPosIdx = ChestDetailUI::kNone;
        return;
    }
    if (!CurChestData) return;
    UIButton* b = Btn_BtnCurChestChoose.Get();
    // Order and types must match what ChestDetailUI::OnShow reads. The index kHead matches no
    // cell, so no cell is marked for the head's detail.
    UIManager::Instance().ShowGameUI(ChestDetailUI::NAME, {CurChestData, b ? b->GetTransform() : nullptr, ChestDetailUI::kHead});
}

void ChestPavilionUI::BtnEvnt_Close() {
    if (isopening) return;
    UIManager::Instance().ShowGameUI("MenuUI");
    UIManager::Instance().CloseGameUI(NAME);
    GuideLineManager::Instance().CloseGuide(GuideLineID::GuideLineChest);
    GuideLineManager::Instance().CheckMainLineGuide();
}

void ChestPavilionUI::BtnEvnt_Bag() {
    if (isopening) return;
    UIManager::Instance().ShowGameUI("BagUI", {std::string(NAME)});
}

void ChestPavilionUI::BtnEvnt_Open() {
    if (isopening) return;
    GuideLineManager::Instance().CloseGuide(GuideLineID::GuideLineChest);
    // The id is taken at the tap and carried through the timer, so a change of head during the
    // delay cannot swap the chest being opened.
    const uint32_t chestId = curChestID_;
    // Set before the timer starts, so a second tap during the delay cannot start another opening.
    isopening = true;
    if (engine::GameObject* model = curChestModel.Get()) {
        PlayModel(model, Anim_Open);
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(Const::Sound::chestpavilion_chestopen);
    }
    Scheduler::Instance().AddTimer(OpenChestTime, false,
                                   Callback<>(this, "OpenChest", [this, chestId] { OpenChest(chestId); }).Under(ShownLife()));
}

void ChestPavilionUI::OpenChest(uint32_t chestId) {
    PlayerData* player = PlayerData::Instance();
    // Has to succeed before anything is rolled, because a refusal must give the player nothing.
    if (!player || !player->OpenChestReward(chestId)) {
        // Refused (the head is another chest now): nothing is given, the list shows the queue.
        EndOpening();
        return;
    }
    SetActive(Btn_Open, false);
    const auto* row = Config::ConfigManger::Instance().GetData<Config::ChestData>(chestId);
    if (!row || !row->AwardList || row->AwardList->empty()) {
        MDebug::LogWarning(std::string(NAME) + ": chest " + std::to_string(chestId) + " has no contents to give");
        EndOpening();
        return;
    }
    std::vector<ResDrop> rolled;
    // Each award entry is rolled once, and the same n goes to the player and into the list for the
    // reward screen, so what is shown is what was given. Bounds of 2 and 5 give 2, 3 or 4.
    for (const ChestAward& award : *row->AwardList) {
        // MaxCount itself never comes; equal bounds give MinCount.
        const int n = engine::Random::Range(award.MinCount, award.MaxCount);
        rolled.push_back({award.ID, n});
        player->ObtainSource(award.ID, n);
    }
    // The callback is held by RewardUI and could run after this screen is gone, so it checks the
    // captured lifetime before using this. It is set before the reward screen is shown.
    const engine::LifetimeRef screen = Life();
    RewardUI::OnCloseCallBack = [this, screen] {
        if (screen.Alive()) OnRewardClose();
    };
    UIManager::Instance().ShowGameUI(RewardUI::NAME, {rolled, 1});
}

void ChestPavilionUI::OnRewardClose() {
    // Continues whichever guide is current. If the smithy guide is current but the weapon cannot
    // be created yet, neither branch applies and no step is shown.
    if (GuideLineManager::Instance().curGuideLineID == GuideLineID::GuideLineSmithyWeapon && CommonFunction::CanGuideSmithyWeaponCreate())
        GuideLineManager::Instance().ShowGuide(GuideLineID::GuideLineSmithyWeapon, 2);
    else if (GuideLineManager::Instance().curGuideLineID == GuideLineID::GuideLineChest)
        GuideLineManager::Instance().ShowGuide(GuideLineID::GuideLineChest, 3);
    EndOpening();
}

void ChestPavilionUI::EndOpening() {
    engine::GameObject* model = curChestModel.Get();
    // The rebuild replaces the model, so it waits for the closing animation. With no visible model
    // there is nothing to wait for, and the list is rebuilt at once.
    if (model && model->ActiveInHierarchy()) {
        PlayModel(model, Anim_Close);
        Scheduler::Instance().AddTimer(CloseChestTime, false, Callback<>(this, "EndOpening", [this] {
                                                                  UpdateChestList();
                                                                  isopening = false;
                                                              }).Under(ShownLife()));
        return;
    }
    UpdateChestList();
    // Cleared after the rebuild, here as in the timer above, so taps are ignored until the new
    // head and cells are in place.
    isopening = false;
}
