/*
 * Fills and animates a level card of the map. SetData binds the parts on first use, loads the
 * level's data, writes the texts and goal icon, and hands the drop ids to FillDrops, which reuses
 * rows made for earlier levels. Open and Close then scale the card, with closing_ telling a card
 * that is shrinking from one that is open. The target set by SetData keeps steering the card's
 * position until Hide drops it or another target replaces it.
 */
#include "screens/ChooseLevelItem.h"

#include <string>

#include "Config/ConfigManger.h"
#include "Config/SourceData.h"
#include "board/LevelData.h"
#include "board/LevelManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/helpers/StringFormatter.h"
#include "framework/messaging/Scheduler.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/PassEventButton.h"
#include "framework/widgets/UIButton.h"
#include "resources/ABSourcePath.h"
#include "resources/ResourceManager.h"
#include "screens/LevelPointItem.h"
#include "screens/ScreenAtlas.h"
#include "screens/SourceItem.h"

namespace {
// Gives null when the root, the object at the path or the component on it is missing. The parts
// are therefore tested before each use, and a card lacking one of them still fills the rest.
template <typename T>
T* Part(engine::GameObject* root, const char* path) {
    engine::GameObject* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

void ChooseLevelItem::Bind() {
    // SetData calls this for every level shown. Without the guard each call would add another
    // listener to BtnPlay, and one tap would run onPlay several times.
    if (bound_) return;
    bound_ = true;
    engine::GameObject* root = GetGameObject();
    sizeFitter = root ? root->GetComponent<engine::ContentSizeFitter>() : nullptr;
    TextLevel = Part<engine::Text>(root, "TextLevel");
    TextGoalNum = Part<engine::Text>(root, "TextGoalNum");
    ImgGoalIcon = Part<engine::Image>(root, "ImgGoalIcon");
    RTIcon = Part<engine::RectTransform>(root, "ImgGoalIcon");
    ObjAwardItem = Part<SourceItem>(root, "Award/AwardItem");
    BtnClose = Part<PassEventButton>(root, "BtnClose");
    BtnPlay = Part<UIButton>(root, "BtnPlay");
    ImgDoor = Part<engine::Image>(root, "Marks/Door");
    ImgChest = Part<engine::Image>(root, "Marks/Chest");
    ImgElite = Part<engine::Image>(root, "Marks/Elite");
    if (UIButton* b = BtnPlay.Get())
        b->OnClick().AddListener([this] {
            // onPlay is read at the tap, not at binding, so it may be set or replaced after Bind
            // has run.
            if (onPlay) onPlay(*this);
        }, Life());
}

void ChooseLevelItem::SetData(int n, LevelPointItem* point, ScreenAtlas* atlas) {
    Bind();
    Target = point;
    FollowTarget();
    curLevelID = n;

    const LevelDataResult read = LevelData::Load(n);
    // A failed load does not stop the filling: the level number is still written, while the goal
    // count, icon, chest and elite marks and drops end up empty or hidden.
    if (!read) MDebug::LogError(read.Error);
    if (engine::Text* t = TextLevel.Get()) t->SetText(StringFormatter::Format(CommonFunction::GetStringData(14), n));
    if (engine::Text* t = TextGoalNum.Get()) t->SetText(read ? std::to_string(read.Data->GoalCount) : "");

    // The goal icon at 0.6 of its sprite's size; none when the sprite is missing.
    std::shared_ptr<engine::Sprite> icon;
    if (read && !read.Data->GoalIcon.empty()) {
        icon = ABSystem::ResourceManager::Instance().LoadResource<engine::Sprite>(
            ABSourcePath::GetSpritePath(read.Data->GoalIcon, EImageType::png), EAllocType::Temp);
        if (!icon) MDebug::LogError("level icon is null:" + read.Data->GoalIcon);
    }
    if (engine::Image* image = ImgGoalIcon.Get()) {
        ScreenAtlas::SetImage(image, icon);
        image->GetGameObject()->SetActive(icon != nullptr);
        if (icon && RTIcon)
            RTIcon->SetSizeDelta({icon->Rect().w * 0.6f, icon->Rect().h * 0.6f});
    }
    // Left to the scheduler because FillDrops below still switches rows on and off; a rebuild at
    // this point would measure the rows of the previous level.
    Scheduler::Instance().AddFrame(2, false, Scheduler::OnScheduler(this, &ChooseLevelItem::RebuildLayout));

    if (engine::Image* i = ImgChest.Get()) i->GetGameObject()->SetActive(read && read.Data->HasSubGoal2);
    if (engine::Image* i = ImgElite.Get()) i->GetGameObject()->SetActive(read && read.Data->HasSubGoal3);
    FillDrops(read ? CommonFunction::GetAllDropSource(*read.Data) : std::vector<uint32_t>{}, atlas);
    DrawGoalMarks(atlas, GameLogic::LevelManager::Instance().GetLevelCompleteState(GameLogic::ELevelMode::Normal, n), ImgDoor.Get(), ImgChest.Get(),
                  ImgElite.Get());
}

void ChooseLevelItem::FillDrops(const std::vector<uint32_t>& ids, ScreenAtlas* atlas) {
    SourceItem* tpl = ObjAwardItem.Get();
    // Counts the rows used, not the ids read, so an unknown id leaves no gap. With three ids of
    // which the second is unknown, and four rows already made, rows 0 and 1 are filled and rows 2
    // and 3 are hidden by the last loop.
    size_t i = 0;
    for (uint32_t id : ids) {
        const auto* row = Config::ConfigManger::Instance().GetData<Config::SourceData>(id);
        if (!row) {
            MDebug::LogError("没有的资源ID = " + std::to_string(id));
            continue;
        }
        if (!tpl) break;
        if (i >= AllSourceItem.size()) {
            engine::GameObject* copy = CommonFunction::CopyTemplate(tpl->GetGameObject(), tpl->GetGameObject()->GetParent());
            if (!copy) break;
            copy->SetName(tpl->GetGameObject()->Name() + "_" + std::to_string(i));
            // The entry is added even if the copy has no SourceItem, which keeps the index i and
            // the list in step; such an entry is skipped when filling and hiding.
            AllSourceItem.emplace_back(copy->GetComponent<SourceItem>());
        }
        if (SourceItem* item = AllSourceItem[i].Get()) {
            item->SetValue(atlas ? atlas->Sprite(row->Icon) : nullptr, "");
            item->GetGameObject()->SetActive(true);
        }
        ++i;
    }
    for (; i < AllSourceItem.size(); ++i)
        if (SourceItem* item = AllSourceItem[i].Get()) item->GetGameObject()->SetActive(false);
}

void ChooseLevelItem::RebuildLayout() {
    if (auto* rt = GetGameObject()->GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

void ChooseLevelItem::Open(float scale) {
    engine::Transform& t = *GetTransform();
    // An unfinished closing animation must stop here, or it would go on shrinking the card while
    // it opens.
    engine::Tween::Kill(t);
    closing_ = false;
    t.SetLocalScale({smallsize, smallsize, smallsize});
    GetGameObject()->SetActive(true);
    t.SetAsLastSibling();
    engine::Tween::Scale(t, scale, kAnimTime);
}

void ChooseLevelItem::Close(float scale) {
    // A second call during the animation returns here, so the closing does not start over.
    if (!GetGameObject()->ActiveSelf() || closing_) return;
    engine::Transform& t = *GetTransform();
    engine::Tween::Kill(t);
    closing_ = true;
    // The card stays active while it shrinks and is switched off at the end. The end size follows
    // the map's scale: at 1.5 it is 0.36 * 1.5 = 0.54. IsOpen is already false from the start of
    // the animation.
    engine::Tween::Scale(t, smallsize * scale, kAnimTime).OnComplete([this] {
        closing_ = false;
        GetGameObject()->SetActive(false);
    });
}

void ChooseLevelItem::Hide() {
    engine::Tween::Kill(*GetTransform());
    closing_ = false;
    Target.Reset();
    GetGameObject()->SetActive(false);
}

void ChooseLevelItem::FollowTarget() {
    LevelPointItem* point = Target.Get();
    // With no target left the card stays where it was last placed.
    if (!point) return;
    GetTransform()->SetPosition(point->GetTransform()->Position());
}

bool ChooseLevelItem::IsOpen() const { return GetGameObject()->ActiveSelf() && !closing_; }
