/*
 * Drives the inn screen, where the player pays to heal and claims daily task rewards. OnInitialize
 * hooks the buttons and the row filler, and each OnShow registers the message listeners, loads the
 * atlas and then fills the price and the list. The list is drawn from allDailyData_, a sorted
 * snapshot that UpdateTaskList takes before it tells the list widget how many rows to show. A
 * claim runs from the row's callback through GetTaskDailyReward and a timer to AfterClaim, which
 * opens the reward screen; closing that screen leads to CheckGuide. Delayed work is tied to the
 * current showing, so it does not act on a closed inn.
 */
#include "screens/InnUI.h"

#include <algorithm>
#include <string>

#include "Config/ConfigManger.h"
#include "Config/ConfigParse.h"
#include "Config/Const.h"
#include "Config/TaskDailyData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/messaging/Scheduler.h"
#include "framework/screens/UIManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/UIButton.h"
#include "framework/widgets/UIDynamic.h"
#include "progress/PlayerData.h"
#include "progress/RedPointManager.h"
#include "progress/TaskManager.h"
#include "resources/ABSourcePath.h"
#include "resources/ObjectManager.h"
#include "screens/HintManager.h"
#include "screens/RewardUI.h"
#include "screens/ScreenAnalytics.h"
#include "screens/TaskDailyItem.h"
#include "tutorial/GuideLineManager.h"

using Extend::Event::Callback;

std::shared_ptr<engine::Sprite> InnUI::GetIconSprite(const std::string& name) {
    return iconAtlas ? iconAtlas->Sprite(name) : nullptr;
}

std::vector<std::pair<uint32_t, ETaskState>> InnUI::SortedTasks() {
    std::vector<std::pair<uint32_t, ETaskState>> out;
    PlayerData* player = PlayerData::Instance();
    if (!player) return out;
    const Config::ConfigManger& config = Config::ConfigManger::Instance();
    for (const auto& [id, state] : player->DailyTaskList()) {
        if (!config.GetData<Config::TaskDailyData>(id)) {
            MDebug::LogWarning(std::string(NAME) + ": no TaskDailyData row " + std::to_string(id) + ", no row shown");
            continue;
        }
        out.emplace_back(id, state);
    }
    // Ranks the states explicitly, so the order does not depend on the enum's values. Tasks 7
    // Unlock, 9 Unclaimed, 3 Finished and 2 Unclaimed come out as 2, 9, 7, 3.
    auto group = [](ETaskState s) { return s == ETaskState::Unclaimed ? 0 : s == ETaskState::Unlock ? 1 : 2; };
    std::sort(out.begin(), out.end(), [&](const auto& a, const auto& b) {
        return group(a.second) != group(b.second) ? group(a.second) < group(b.second) : a.first < b.first;
    });
    return out;
}

void InnUI::OnInitialize(engine::Transform* root) {
    InnUIBase::OnInitialize(root);
    FitContentToTallScreen(root);
    if (UIButton* b = Btn_Rest.Get()) b->OnClick().AddListener([this] { BtnEvnt_Rest(); }, Life());
    if (UIButton* b = Btn_Close.Get()) b->OnClick().AddListener([this] { BtnEvnt_Close(); }, Life());
    if (UIButton* b = Btn_Bag.Get()) b->OnClick().AddListener([this] { BtnEvnt_Bag(); }, Life());
    // The filler is attached here because OnShow later calls Init on the list, which needs it to
    // draw the rows.
    if (engine::GameObject* o = Gobj_ContentDaily.Get()) content_daily = o->GetComponent<UIDynamic>();
    if (UIDynamic* list = content_daily.Get())
        list->UpdateItem2 = [this](engine::GameObject* row, int dataIndex, int itemIndex) { UpdateTaskDailyItem(row, dataIndex, itemIndex); };
    else
        MDebug::LogError(std::string(NAME) + ": the task list has no UIDynamic");
}

// The listeners live under ShownLife rather than Life: they are added again at every show and
// would otherwise pile up.
void InnUI::OnShow(const UIArgs& args) {
    InnUIBase::OnShow(args);
    MessageCenter::AddListener(MessageID::UI_GAME_PLAYER_CHANGE_HP,
                               Callback<int>(this, "UpdateRestNum", [this](int) { UpdateRestNum(); }).Under(ShownLife()));
    // The refresh waits as long as the claim effect plays, so the rows are not re-sorted
    // underneath it.
    MessageCenter::AddListener(MessageID::UI_TASK_REWARDFINISH, Callback<uint32_t>(this, "OnRewardFinish", [this](uint32_t) {
                                                                     Scheduler::Instance().AddTimer(efftime_getreward, false, Callback<>([this] {
                                                                                                        UpdateTaskList();
                                                                                                        UpdateRestNum();
                                                                                                    }).Under(ShownLife()));
                                                                 }).Under(ShownLife()));
    // GetIconSprite returns null until iconAtlas is set, so this has to come before the task rows
    // are filled.
    uiAtlas.Load();
    iconAtlas = &uiAtlas;
    if (engine::GameObject* view = Gobj_ScrollView.Get()) {
        auto* rt = view->GetComponent<engine::RectTransform>();
        auto* parent = view->GetParent() ? view->GetParent()->GetComponent<engine::RectTransform>() : nullptr;
        if (rt && parent) rt->SetSizeDelta({parent->Width(), parent->Height()});
    }
    UpdateRestNum();
    UpdateTaskList();
    if (RedPointManager* dots = RedPointManager::Instance()) dots->SetUpdateTaskDailyInn(false);
    // The timers that switch these two off end with the showing. Closing the inn during an effect
    // can leave them active, hence the reset at each show.
    if (engine::GameObject* o = Gobj_EffRest.Get()) o->SetActive(false);
    if (engine::GameObject* o = Gobj_Lock.Get()) o->SetActive(false);
    // Scrolling is off while the task guide is current, which keeps the guided row in place;
    // CheckGuide turns it on again after the reward.
    SetListScroll(GuideLineManager::Instance().curGuideLineID != GuideLineID::GuideLineTask);
    ScreenAnalytics::OpenUI(NAME);
}

void InnUI::OnClose() {
    InnUIBase::OnClose();
    // Cleared before the release, so no sprite is fetched from a released atlas. The comparison
    // leaves the pointer alone if another instance has installed its own.
    if (iconAtlas == &uiAtlas) iconAtlas = nullptr;
    uiAtlas.Release();
}

void InnUI::SetListScroll(bool vertical) {
    if (engine::GameObject* view = Gobj_ScrollView.Get())
        if (auto* scroll = view->GetComponent<engine::ScrollRect>()) scroll->vertical = vertical;
}

// The number of missing hearts is the index into the price table: 3 hearts read entry 0, 1 heart
// reads entry 2. More than kMaxHP hearts give a negative index and a deficit past the table's end
// has no entry; both return nothing.
std::optional<int> InnUI::RestCost(int hp) {
    const int missing = kMaxHP - hp;
    if (missing < 0 || missing >= static_cast<int>(Const::BloodRecover.size())) return std::nullopt;
    return Const::BloodRecover[static_cast<size_t>(missing)];
}

// Writes the price and colours it by what the player owns; owning exactly the price counts as
// enough. Without a price the label keeps its former text and colour.
void InnUI::UpdateRestNum() {
    PlayerData* player = PlayerData::Instance();
    engine::Text* label = Txt_TextRestNum.Get();
    if (!player || !label) return;
    const std::optional<int> cost = RestCost(player->HP());
    if (!cost) {
        MDebug::Log("补血数值不对  needhp = " + std::to_string(kMaxHP - player->HP()));
        return;
    }
    label->SetText(std::to_string(*cost));
    label->SetColor(player->GetSourceNum(Const::BloodRecover_ConsumeSource) >= *cost ? Const::ColorEnough : Const::ColorNotEnough);
}

// The checks run from free to costly: full hearts first, then the price, then the payment. A
// refused rest therefore leaves both diamonds and hearts as they were.
void InnUI::BtnEvnt_Rest() {
    GuideLineManager::Instance().ShowGuide(GuideLineID::GuideLineTask);
    PlayerData* player = PlayerData::Instance();
    if (!player) return;
    const int missing = kMaxHP - player->HP();
    if (missing <= 0) {
        HintManager::Instance().ShowHint(CommonFunction::GetStringData(kFullHeartsTextId));
        return;
    }
    const std::optional<int> cost = RestCost(player->HP());
    if (!cost) {
        MDebug::Log("补血数值不对  needhp = " + std::to_string(missing));
        return;
    }
    // This call is both the affordability test and the payment, so healing must stay behind its
    // success.
    if (!player->ConsumeSource(Const::BloodRecover_ConsumeSource, *cost)) {
        HintManager::Instance().ShowHint(CommonFunction::GetStringData(kShortTextId));
        return;
    }
    // One rest restores everything missing: at 1 heart it adds 2 and reaches 3. The price label is
    // not redrawn here; that is left to the listener for the HP message.
    player->ChangeHP(missing);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(Const::Sound::inn_recoverblood);
    if (engine::GameObject* eff = Gobj_EffRest.Get()) {
        eff->SetActive(true);
        Scheduler::Instance().AddTimer(kEffRestSeconds, false, Callback<>([this] {
                                           if (engine::GameObject* o = Gobj_EffRest.Get()) o->SetActive(false);
                                       }).Under(ShownLife()));
    }
    ScreenAnalytics::InnTreatment();
}

// The menu is opened before the inn closes, and the main line guide is checked last, when the menu
// has been requested.
void InnUI::BtnEvnt_Close() {
    GuideLineManager::Instance().CloseGuide(GuideLineID::GuideLineTask);
    UIManager::Instance().ShowGameUI("MenuUI");
    UIManager::Instance().CloseGameUI(NAME);
    GuideLineManager::Instance().CheckMainLineGuide();
}

void InnUI::BtnEvnt_Bag() { UIManager::Instance().ShowGameUI("BagUI", {std::string(NAME)}); }

// The snapshot is replaced before Init, because the row callback indexes into it with positions
// counted from its size.
void InnUI::UpdateTaskList() {
    allDailyData_ = SortedTasks();
    UIDynamic* list = content_daily.Get();
    if (!list) return;
    list->Init(static_cast<int>(allDailyData_.size()));
}

// `dataIndex` picks the task and `itemIndex` the row object showing it; the two can differ when a
// row object is used for another task. The component is therefore cached by itemIndex, while the
// task is looked up anew at each call.
void InnUI::UpdateTaskDailyItem(engine::GameObject* row, int dataIndex, int itemIndex) {
    if (!row || dataIndex < 0 || dataIndex >= static_cast<int>(allDailyData_.size())) return;
    // The first access inserts an empty reference, which leads into the component lookup below;
    // later calls for that row object skip it.
    TaskDailyItem* item = DailyItemList[itemIndex].Get();
    if (!item) {
        item = row->GetComponent<TaskDailyItem>();
        if (!item) {
            MDebug::LogError(std::string(NAME) + ": the task row has no TaskDailyItem");
            return;
        }
        DailyItemList[itemIndex] = item;
    }
    const uint32_t taskid = allDailyData_[static_cast<size_t>(dataIndex)].first;
    item->SetValue(taskid, [this](uint32_t id, int multip, engine::GameObject* obj) { GetTaskDailyReward(id, multip, obj); });
    // The marker hangs under the claim button of the guided task, so it moves along with that row.
    if (taskid == GuideLineManager::GuideTaskId && GuideLineManager::Instance().curGuideLineID == GuideLineID::GuideLineTask) {
        engine::GameObject* marker = Gobj_GuideLine_TaskAward.Get();
        UIButton* get = item->BtnGet.Get();
        if (marker && get) {
            marker->SetParent(get->GetGameObject(), false);
            marker->GetTransform()->SetLocalPosition({0, 0, 0});
        }
    }
}

// The task manager decides first, and everything visible follows its acceptance. The reward itself
// is settled in that call; the rest only presents it.
void InnUI::GetTaskDailyReward(uint32_t taskid, int multip, engine::GameObject* row) {
    TaskManager* tasks = TaskManager::Instance();
    if (!tasks || !tasks->GetTaskRewardDaily(taskid, multip)) {
        // Not claimable any more: the list shows what today's list holds now.
        UpdateTaskList();
        return;
    }
    curRewardTaskID_ = taskid;
    tempReward = row;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(Const::Sound::inn_taskcomplete);
    // Stays up until AfterClaim, so a tap during the delay cannot start another claim and replace
    // the pending effect.
    if (engine::GameObject* o = Gobj_Lock.Get()) o->SetActive(true);
    ABSystem::ObjectManager& objects = ABSystem::ObjectManager::Instance();
    // Released before the reference is overwritten, otherwise nothing would be left to release the
    // earlier effect by.
    if (engine::GameObject* old = tempEffectReward.Get()) objects.ReleaseObj(old);
    // Without a row object there is no place for the effect, so none is made and no error is
    // logged; the claim still goes on to the reward screen.
    tempEffectReward = row ? objects.Instantiate(ABSourcePath::GetUIPrefabPath(effGetReward), row, false, EAllocType::Persistent) : nullptr;
    if (row && !tempEffectReward) MDebug::LogError(std::string(NAME) + ": no claim effect template \"" + effGetReward + "\"");
    GuideLineManager::Instance().CloseGuide(GuideLineID::GuideLineTask);
    Scheduler::Instance().AddTimer(efftime_getreward, false,
                                   Callback<>([this, taskid, multip] { AfterClaim(taskid, multip); }).Under(ShownLife()));
}

// Effect and input blocker are cleared before the task row is looked up. A missing row then costs
// the reward screen but does not leave the inn blocked.
void InnUI::AfterClaim(uint32_t taskid, int multip) {
    if (engine::GameObject* eff = tempEffectReward.Get()) ABSystem::ObjectManager::Instance().ReleaseObj(eff);
    tempEffectReward.Reset();
    if (engine::GameObject* o = Gobj_Lock.Get()) o->SetActive(false);
    const auto* row = Config::ConfigManger::Instance().GetData<Config::TaskDailyData>(taskid);
    if (!row) return;
    // The callback is stored outside this object and may outlive it, so it carries the inn's
    // lifetime along and tests it before using `this`.
    const engine::LifetimeRef screen = Life();
    RewardUI::OnCloseCallBack = [this, screen] {
        if (screen.Alive()) CheckGuide();
    };
    UIManager::Instance().ShowGameUI(RewardUI::NAME, {row->DropList, multip, row->ChestList});
}

// Continues the tutorial after a reward. While the task guide is still current it is shown again
// and the scrolling OnShow switched off comes back; the smithy guide starts only when its weapon
// can be created.
void InnUI::CheckGuide() {
    if (GuideLineManager::Instance().curGuideLineID == GuideLineID::GuideLineTask) {
        GuideLineManager::Instance().ShowGuide(GuideLineID::GuideLineTask);
        SetListScroll(true);
    } else if (GuideLineManager::Instance().curGuideLineID == GuideLineID::GuideLineSmithyWeapon && CommonFunction::CanGuideSmithyWeaponCreate()) {
        GuideLineManager::Instance().ShowGuide(GuideLineID::GuideLineSmithyWeapon, 1);
    }
}
