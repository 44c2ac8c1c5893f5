/*
 * Fills one row of the daily-task list from the task's config row and the player's progress, and
 * hands claims to a callback. SetValue is the entry point: it stores the id, the callback and the
 * config row first, because the icon, reward and state steps read them from the members.
 * UpdataState can also be run alone to refresh progress and buttons, since it asks PlayerData for
 * the current state by the stored id. References to the template's objects are found by name in
 * ReadFields and moved over to a clone's own objects in RemapReferences.
 */
#include "screens/TaskDailyItem.h"

#include <string>

#include "Config/ChestData.h"
#include "Config/ConfigManger.h"
#include "Config/Const.h"
#include "Config/SourceData.h"
#include "Config/TaskDailyData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/Scheduler.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/UIButton.h"
#include "platform/RewardADBtnHandler.h"
#include "progress/PlayerData.h"
#include "resources/ABSourcePath.h"
#include "resources/ResourceManager.h"
#include "screens/InnUI.h"
#include "screens/ScreenAtlas.h"
#include "screens/ScreenCells.h"
#include "screens/SourceItem.h"

using Extend::Event::Callback;

namespace {
// Ids for CommonFunction::GetStringData: the first text replaces the counter once a task is
// Finished, the second is put on TextMultip in Awake.
constexpr uint32_t kFinishedTextId = 15;
constexpr uint32_t kMultipTextId = 5;
// Names passed to InnUI::GetIconSprite; the in-progress background also serves a task that is
// ready to claim.
constexpr const char* kBGInProgress = "t_dikuang_a";
constexpr const char* kBGFinished = "t_dikuang_b";
}  // namespace

// awardList_ is left out on purpose of the list: a copied one would refer to the reward cells of
// the source row. A new template field must be added here as well as in ReadFields and
// RemapReferences, or clones come out without it.
TaskDailyItem::TaskDailyItem(const TaskDailyItem& other)
    : engine::Component(other),
      TextName(other.TextName),
      TextDes(other.TextDes),
      TextNum(other.TextNum),
      TextMultip(other.TextMultip),
      ImgDes(other.ImgDes),
      ImgDesSize(other.ImgDesSize),
      ImgBG(other.ImgBG),
      ObjAward(other.ObjAward),
      AwardItem(other.AwardItem),
      BtnGet(other.BtnGet),
      BtnMultipGet(other.BtnMultipGet),
      sizeFitter(other.sizeFitter),
      ObjBG(other.ObjBG) {}

// The answer decides where SetIcon looks for the picture: InnUI::GetIconSprite for these types,
// the resource manager for the others.
bool TaskDailyItem::IsResourceTask(int taskType) {
    return taskType == static_cast<int>(ETaskType::OneAttakSource) || taskType == static_cast<int>(ETaskType::AllConsumeSource_Daily) ||
           taskType == static_cast<int>(ETaskType::AllObtainSource_Daily);
}

void TaskDailyItem::Awake() {
    // Wired here and not in SetValue, so refilling the row adds no second listener. The handler
    // reads taskId and GetAwardFunc at the tap and so follows the latest fill.
    if (UIButton* b = BtnGet.Get()) b->OnClick().AddListener([this] { BtnEvent_Get(); }, Life());
    if (engine::Text* t = TextMultip.Get()) t->SetText(CommonFunction::GetStringData(kMultipTextId));
    // Each child gets its own draw of 0 or 1 and shows on 0, so a row may show none, some or all
    // of its decorations.
    if (engine::GameObject* bg = ObjBG.Get())
        for (int i = 0; i < bg->ChildCount(); ++i) bg->GetChild(i)->SetActive(engine::Random::Range(0, 2) == 0);
}

// The row grants nothing itself and does not redraw here; its look changes only when UpdataState
// or SetValue runs again.
void TaskDailyItem::BtnEvent_Get() {
    if (GetAwardFunc) GetAwardFunc(taskId, 1, GetGameObject());
}

void TaskDailyItem::BtnEvent_MultipGet() {
    if (GetAwardFunc) GetAwardFunc(taskId, Const::MultipAward_Inn, GetGameObject());
}

void TaskDailyItem::SetValue(uint32_t taskid, GetAwardCallback callback) {
    taskId = taskid;
    GetAwardFunc = std::move(callback);
    // The row may be missing for an unknown id. The steps below check for null and then give empty
    // texts, a hidden icon frame and no rewards.
    taskDailyData = Config::ConfigManger::Instance().GetData<Config::TaskDailyData>(taskid);
    if (engine::Text* t = TextName.Get()) t->SetText(taskDailyData ? taskDailyData->Name : std::string());
    if (engine::Text* t = TextDes.Get()) t->SetText(taskDailyData ? taskDailyData->DesValue() : std::string());
    SetIcon();
    // The rebuild is put off because the reward cells are filled only after this call, by
    // SetRewards, and the layout has to measure the finished row. Under(Life()) ties the callback
    // to the row, whose pointer it captures.
    Scheduler::Instance().AddFrame(kLayoutFrames - 1, false, Callback<>([this] {
                                       if (engine::RectTransform* rt = sizeFitter.Get())
                                           engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
                                   }).Under(Life()));
    SetRewards();
    UpdataState();
}

void TaskDailyItem::SetIcon() {
    engine::GameObject* frame = ImgDesSize.Get();
    const std::string name = taskDailyData ? taskDailyData->DesSpriteName() : std::string();
    // An empty name or "0" means the task has no icon. A missing config row also ends here, as its
    // name is empty, which is why taskDailyData is used below without a null check.
    if (name.empty() || name == "0") {
        if (frame) frame->SetActive(false);
        return;
    }
    std::shared_ptr<engine::Sprite> sprite;
    if (IsResourceTask(taskDailyData->Type)) {
        sprite = InnUI::GetIconSprite(name);
    } else {
        sprite = ABSystem::ResourceManager::Instance().LoadResource<engine::Sprite>(ABSourcePath::GetSpritePath(name, EImageType::png),
                                                                                   EAllocType::Temp);
    }
    // The frame is hidden so that a refilled row does not keep showing the previous task's
    // picture.
    if (!sprite) {
        MDebug::Log("没有找到图片 = " + name);
        if (frame) frame->SetActive(false);
        return;
    }
    if (engine::Image* img = ImgDes.Get()) {
        ScreenAtlas::SetImage(img, sprite);
        // The native size comes from the sprite, so it must be set after SetImage. The scale then
        // applies on top: a 100 by 100 picture shows at 50 by 50 with kIconScale, while the
        // diamond icon keeps its full size.
        img->SetNativeSize();
        const float scale = name == kDiamondIcon ? kDiamondIconScale : kIconScale;
        img->GetTransform()->SetLocalScale({scale, scale, 1.0f});
    }
    if (frame) frame->SetActive(true);
}

// Works on awardList_ with AwardItem as the cell template; SetRewards takes a null result as no
// cell and drops that reward.
SourceItem* TaskDailyItem::AwardAt(size_t i) { return ScreenCellAt(awardList_, AwardItem.Get(), i, "TaskDailyItem"); }

// Cells are reused from fill to fill: resources come first, chests after them, and leftover cells
// are hidden. With two drops, one chest and five cells from an earlier fill, cells 0 to 2 are
// filled and cells 3 and 4 are switched off.
void TaskDailyItem::SetRewards() {
    const Config::ConfigManger& config = Config::ConfigManger::Instance();
    size_t used = 0;
    // A null icon means the id has no config row. Such a reward is logged and skipped without
    // raising used, so the next one takes its cell and no gap appears.
    auto add = [&](const std::string* icon, const ResDrop& entry) {
        if (!icon) {
            MDebug::Log("没有找到资源ID = " + std::to_string(entry.SourceID) + " . 任务id = " + std::to_string(taskId));
            return;
        }
        SourceItem* cell = AwardAt(used);
        if (!cell) return;
        cell->SetValue(InnUI::GetIconSprite(*icon), std::to_string(entry.SourceNum));
        cell->GetGameObject()->SetActive(true);
        ++used;
    };
    if (taskDailyData) {
        for (const ResDrop& m : taskDailyData->DropList) {
            const auto* row = config.GetData<Config::SourceData>(m.SourceID);
            add(row ? &row->Icon : nullptr, m);
        }
        // Chests use the same ResDrop entry, but here SourceID is a key into ChestData, not
        // SourceData.
        for (const ResDrop& c : taskDailyData->ChestList) {
            const auto* row = config.GetData<Config::ChestData>(c.SourceID);
            add(row ? &row->Icon : nullptr, c);
        }
    }
    for (size_t k = used; k < awardList_.size(); ++k)
        if (SourceItem* cell = awardList_[k].Get()) cell->GetGameObject()->SetActive(false);
}

// Without player data the row keeps whatever it showed before.
void TaskDailyItem::UpdataState() {
    PlayerData* player = PlayerData::Instance();
    if (!player) return;
    const int counter = player->baseData.GetDailyCurValue(taskId);
    const ETaskState state = player->baseData.GetDailyCurState(taskId);
    engine::Text* num = TextNum.Get();
    // The counter is hidden while the reward waits to be claimed; the claim button shows in that
    // state only.
    if (num) num->GetGameObject()->SetActive(state != ETaskState::Unclaimed);
    switch (state) {
        case ETaskState::Finished:
            if (num) num->SetText(CommonFunction::GetStringData(kFinishedTextId));
            ScreenAtlas::SetImage(ImgBG.Get(), InnUI::GetIconSprite(kBGFinished));
            break;
        case ETaskState::Unlock:
            // With a counter of 3 and a DesValue1 of 10 this reads "3/10"; without a config row
            // the target reads 0.
            if (num) num->SetText(std::to_string(counter) + "/" + std::to_string(taskDailyData ? taskDailyData->DesValue1 : 0));
            ScreenAtlas::SetImage(ImgBG.Get(), InnUI::GetIconSprite(kBGInProgress));
            break;
        case ETaskState::Unclaimed:
            ScreenAtlas::SetImage(ImgBG.Get(), InnUI::GetIconSprite(kBGInProgress));
            break;
    }
    const bool claimable = state == ETaskState::Unclaimed;
    if (UIButton* b = BtnGet.Get()) b->GetGameObject()->SetActive(claimable);
    // The video button is left to RewardADBtnHandler, which gets the claimable flag and the action
    // that claims with Const::MultipAward_Inn.
    RewardADBtnHandler::RewardADBtnState(BtnMultipGet.Get(), claimable, [this] { BtnEvent_MultipGet(); }, AwardAdType::InnTaskDaily);
}

// A name the template lacks leaves its reference unchanged, so users of these fields test for
// null.
void TaskDailyItem::ReadFields(const engine::TemplateFields& fields) {
    if (auto* c = fields.ComponentAs<engine::Text>("TextName")) TextName = c;
    if (auto* c = fields.ComponentAs<engine::Text>("TextDes")) TextDes = c;
    if (auto* c = fields.ComponentAs<engine::Text>("TextNum")) TextNum = c;
    if (auto* c = fields.ComponentAs<engine::Text>("TextMultip")) TextMultip = c;
    if (auto* c = fields.ComponentAs<engine::Image>("ImgDes")) ImgDes = c;
    if (auto* o = fields.Object("ImgDesSize")) ImgDesSize = o;
    if (auto* c = fields.ComponentAs<engine::Image>("ImgBG")) ImgBG = c;
    if (auto* o = fields.Object("ObjAward")) ObjAward = o;
    if (auto* o = fields.Object("AwardItem")) AwardItem = o;
    if (auto* c = fields.ComponentAs<UIButton>("BtnGet")) BtnGet = c;
    if (auto* c = fields.ComponentAs<UIButton>("BtnMultipGet")) BtnMultipGet = c;
    if (auto* c = fields.ComponentAs<engine::RectTransform>("sizeFitter")) sizeFitter = c;
    if (auto* o = fields.Object("ObjBG")) ObjBG = o;
}

// After copying, the references still point at the source's objects; without this step a clone
// would write its texts and images into the row it was made from.
void TaskDailyItem::RemapReferences(const engine::CloneContext& ctx) {
    TextName = ctx.Map(TextName);
    TextDes = ctx.Map(TextDes);
    TextNum = ctx.Map(TextNum);
    TextMultip = ctx.Map(TextMultip);
    ImgDes = ctx.Map(ImgDes);
    ImgDesSize = ctx.Map(ImgDesSize);
    ImgBG = ctx.Map(ImgBG);
    ObjAward = ctx.Map(ObjAward);
    AwardItem = ctx.Map(AwardItem);
    BtnGet = ctx.Map(BtnGet);
    BtnMultipGet = ctx.Map(BtnMultipGet);
    sizeFitter = ctx.Map(sizeFitter);
    ObjBG = ctx.Map(ObjBG);
}
