/*
 * Runs the level map: one chapter background in a scroll view, a sliding chapter list, a head
 * marking the current level, and two level cards. Each change of chapter goes through ShowChapter,
 * which builds the first background at once and later ones behind a cloud, then calls the caller's
 * continuation. That continuation usually scrolls with JumpToLevel, which needs the new background
 * to exist. The cards, the head, the map scale and the atlas pointer are static and so shared by
 * the class. OnShow must set the atlas before lists, points or cards are filled.
 */
#include "screens/LevelUI.h"

#include <nlohmann/json.hpp>
#include <string>

#include "Config/ChapterData.h"
#include "Config/ConfigManger.h"
#include "board/LevelManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/messaging/Scheduler.h"
#include "framework/screens/UIManager.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/PassEventButton.h"
#include "framework/widgets/UIButton.h"
#include "platform/GameAnalyticsUtil.h"
#include "resources/ABSourcePath.h"
#include "resources/ObjectManager.h"
#include "resources/ResourceManager.h"
#include "screens/ChapterBGItem.h"
#include "screens/ChapterItem.h"
#include "screens/ChooseLevelItem.h"
#include "screens/HintManager.h"
#include "screens/LevelMapMath.h"
#include "screens/LevelPointItem.h"
#include "screens/ScreenMeasure.h"
#include "tutorial/GuideLineManager.h"

using Extend::Event::Callback;
using GameLogic::ELevelMode;
using GameLogic::LevelManager;

// Stays 1 until the first show measures the canvas; the cards open and close at this scale as
// well.
float LevelUI::LvBGSize = 1.0f;
// Lets PlaceCurrentLevel open a card by itself once per showing: OnShow sets it, and OpenChoose
// clears it for automatic and tapped cards alike.
bool LevelUI::canOpenChoose = true;
// Two cards take turns, so the previous one can finish closing while the next one opens.
engine::Ref<ChooseLevelItem> LevelUI::ChooseLevelCur;
engine::Ref<ChooseLevelItem> LevelUI::ChooseLevelLast;
engine::Ref<engine::GameObject> LevelUI::_playerHead;
ScreenAtlas* LevelUI::uiAtlas = nullptr;

namespace {
constexpr const char* kGuideScreen = "MainLineGuideUI";

ChooseLevelItem* CardOn(engine::GameObject* o) {
    if (!o) return nullptr;
    ChooseLevelItem* card = o->GetComponent<ChooseLevelItem>();
    return card ? card : o->AddComponent<ChooseLevelItem>();
}
}  // namespace

// ---- helpers nothing calls yet

std::shared_ptr<engine::ObjectTemplate> LevelUI::levelPointItem() {
    // Kept in a static after the first successful load; a failed load leaves it null and is tried
    // again at the next call.
    static std::shared_ptr<engine::ObjectTemplate> kept;
    if (!kept)
        kept = ABSystem::ResourceManager::Instance().LoadResource<engine::ObjectTemplate>(ABSourcePath::GetUIPrefabPath("LevelPointItem"),
                                                                                          EAllocType::Persistent);
    return kept;
}

engine::GameObject* LevelUI::SpawnBGModel(const std::string& modelName, engine::Transform* parent) {
    return ABSystem::ObjectManager::Instance().Instantiate(ABSourcePath::GetUIPrefabPath(modelName), parent ? parent->GetGameObject() : nullptr,
                                                           false, EAllocType::Persistent);
}

void LevelUI::RecycleBGModel(engine::GameObject* obj) {
    if (obj) ABSystem::ObjectManager::Instance().ReleaseObj(obj);
}

// ---- life

void LevelUI::OnInitialize(engine::Transform* root) {
    LevelUIBase::OnInitialize(root);
    FitContentToTallScreen(root);
    // Skips buttons the layout lacks, and ties each listener to the screen's lifetime.
    const auto click = [this](UIButton* b, void (LevelUI::*method)()) {
        if (b) b->OnClick().AddListener([this, method] { (this->*method)(); }, Life());
    };
    click(Btn_Close.Get(), &LevelUI::BtnEvnt_Close);
    click(Btn_Bag.Get(), &LevelUI::BtnEvnt_Bag);
    click(Btn_CurPos.Get(), &LevelUI::BtnEvnt_CurPos);
    click(Btn_OpenChapter.Get(), &LevelUI::BtnEvnt_OpenChapter);
    click(Btn_CloseChapter.Get(), &LevelUI::BtnEvnt_CloseChapter);

    ChooseLevelCur = CardOn(Gobj_ChooseLevelItem_Cur.Get());
    ChooseLevelLast = CardOn(Gobj_ChooseLevelItem_Last.Get());
    for (ChooseLevelItem* card : {ChooseLevelCur.Get(), ChooseLevelLast.Get()})
        if (card) {
            card->Bind();
            card->onPlay = [](ChooseLevelItem& c) {
                // The level is read before the screen closes, so starting it does not depend on
                // what closing does to the card.
                const int level = c.curLevelID;
                GuideLineManager::Instance().CloseGuide();
                UIManager::Instance().CloseGameUI(NAME);
                LevelManager::Instance().SetLevelIDToStartLevel(ELevelMode::Normal, level);
            };
        }
    _playerHead = Gobj_Head.Get();

    if (const auto* rows = Config::ConfigManger::Instance().GetDataList<Config::ChapterData>()) AllChapterData = *rows;
    // With no chapter rows this is -1, and the loop in FillChapterList then runs zero times.
    MaxIdx = static_cast<int>(AllChapterData.size()) - 1;
    // JumpToLevel uses this height to centre a point; it is measured here and not at each show.
    if (engine::RectTransform* rt = PlaceBottomCanvasNow()) oneScreenHight = rt->Height();
}

void LevelUI::OnShow(const UIArgs& args) {
    LevelUIBase::OnShow(args);
    MessageCenter::AddListener(MessageID::UI_LEVEL_CHANGE_CHAPTER,
                               Callback<uint32_t>(this, &LevelUI::EvntChangeChapter, "EvntChangeChapter").Under(ShownLife()));
    if (engine::GameObject* cloud = Gobj_Cloud.Get()) cloud->SetActive(false);
    _atlas.Load();
    uiAtlas = &_atlas;

    // Measured at the first show only. The map is laid out for a width of 1080, so a canvas 1440
    // wide scales it by about 1.33.
    if (changeLvBGSize) {
        changeLvBGSize = false;
        if (engine::RectTransform* rt = PlaceBottomCanvasNow()) LvBGSize = rt->Width() / 1080.0f;
        if (engine::GameObject* bg = Gobj_ContentChapterBG.Get()) bg->GetTransform()->SetLocalScale({LvBGSize, LvBGSize, LvBGSize});
    }

    canOpenChoose = true;
    if (engine::GameObject* panel = Gobj_Chapter.Get())
        if (auto* rt = panel->GetComponent<engine::RectTransform>()) {
            // The panel starts closed without sliding. A slide left over from the last showing
            // would otherwise carry it away from this position.
            engine::Tween::Kill(*rt);
            rt->SetAnchoredPosition({ChapterClosePos.x, ChapterClosePos.y});
        }
    if (UIButton* b = Btn_OpenChapter.Get()) b->GetGameObject()->SetActive(true);
    if (UIButton* b = Btn_CloseChapter.Get()) b->GetGameObject()->SetActive(false);
    for (ChooseLevelItem* card : {ChooseLevelCur.Get(), ChooseLevelLast.Get()})
        if (card) card->Hide();
    FillChapterList();

    // The background survives a close, so its points may show old progress and are refreshed here.
    // If the chapter has to change, this runs only after the swap. A head already on the right
    // point stays there, and a card that has been opened is not opened twice.
    GoToCurLevelChapter([this] {
        if (ChapterBGItem* shown = curShowChapter.Get()) {
            shown->RefreshAll(uiAtlas);
            PlaceCurrentLevel();
        }
        JumpToLevel(LevelManager::Instance().GetCurLevelID(ELevelMode::Normal), kShowJumpTime);
    });
    // A map opened while the guide screen is showing is not reported as opened.
    if (!UIManager::Instance().IsTheUIShowing(kGuideScreen)) GameAnalyticsUtil::OpenUI(NAME);
}

void LevelUI::OnClose() {
    LevelUIBase::OnClose();
    // Dropped before the release, so no later drawing is handed a released atlas.
    uiAtlas = nullptr;
    _atlas.Release();
}

// ---- buttons

void LevelUI::BtnEvnt_Close() {
    UIManager::Instance().ShowGameUI("MenuUI");
    UIManager::Instance().CloseGameUI(NAME);
}

void LevelUI::BtnEvnt_Bag() { UIManager::Instance().ShowGameUI("BagUI", {std::string(NAME)}); }

void LevelUI::BtnEvnt_CurPos() {
    GoToCurLevelChapter([this] { JumpToLevel(LevelManager::Instance().GetCurLevelID(ELevelMode::Normal), moveToLevelTime); });
}

void LevelUI::BtnEvnt_OpenChapter() {
    MoveChapterPanel(true);
    // Set at each opening, so a tap on the catcher closes the panel the same way as the button
    // does.
    if (PassEventButton* catcher = Gobj_CloseChapter_CloseChapterPassEvent.Get()) catcher->SetClickFunc([this] { BtnEvnt_CloseChapter(); });
}

void LevelUI::BtnEvnt_CloseChapter() { MoveChapterPanel(false); }

// Slides the panel from wherever it is now. Ending the running slide first lets a quick open and
// close settle on the latest request. The two buttons swap at once, without waiting for the slide.
void LevelUI::MoveChapterPanel(bool open) {
    if (engine::GameObject* panel = Gobj_Chapter.Get())
        if (auto* rt = panel->GetComponent<engine::RectTransform>()) {
            engine::Tween::Kill(*rt);
            const engine::Vector3 to = open ? ChapterOpenPos : ChapterClosePos;
            engine::Tween::AnchorPos(*rt, {to.x, to.y}, kChapterMoveTime);
        }
    if (UIButton* b = Btn_OpenChapter.Get()) b->GetGameObject()->SetActive(!open);
    if (UIButton* b = Btn_CloseChapter.Get()) b->GetGameObject()->SetActive(open);
}

// ---- chapters

void LevelUI::FillChapterList() {
    engine::GameObject* content = Gobj_ContentChapter.Get();
    engine::GameObject* tpl = content ? content->Find("ChapterItem") : nullptr;
    if (!tpl) return;
    // The template lies among the visible lines, so it is hidden and the copies are switched on
    // one by one.
    tpl->SetActive(false);
    for (int line = 0; line <= MaxIdx; ++line) {
        if (line >= static_cast<int>(AllChapterItem.size())) {
            engine::GameObject* copy = CommonFunction::CopyTemplate(tpl, content);
            if (!copy) return;
            copy->SetName("ChapterItem_" + std::to_string(line));
            ChapterItem* item = copy->GetComponent<ChapterItem>();
            if (!item) item = copy->AddComponent<ChapterItem>();
            item->onChoose = [this](const Config::ChapterData& row) { GoToChapterStart(row); };
            AllChapterItem.push_back(item);
        }
        AllChapterItem[line]->GetGameObject()->SetActive(true);
        AllChapterItem[line]->SetData(*AllChapterData[LevelMapMath::ListLineOfIndex(line, MaxIdx)], uiAtlas);
    }
}

// Runs `done` at once when the right chapter is already showing, or after the swap otherwise. With
// no chapters at all it is dropped, as there is nothing to scroll.
void LevelUI::GoToCurLevelChapter(std::function<void()> done) {
    const int level = LevelManager::Instance().GetCurLevelID(ELevelMode::Normal);
    bool clamped = false;
    const int index = LevelMapMath::ChapterIndexOfLevel(level, static_cast<int>(AllChapterData.size()), &clamped);
    if (index < 0) {
        MDebug::LogError("LevelUI: no chapter rows (ChapterData), no chapter to show");
        return;
    }
    if (clamped) MDebug::LogWarning("当前关卡 " + std::to_string(level) + " 不在章节表内，显示第 " + std::to_string(index + 1) + " 章");
    const Config::ChapterData& row = *AllChapterData[index];
    ChapterBGItem* shown = curShowChapter.Get();
    // Comparing addresses is enough, because both sides point at the same configuration rows.
    if (shown && shown->chapterData == &row) {
        if (done) done();
        return;
    }
    ShowChapter(row, std::move(done));
}

// Choosing the chapter already shown does nothing, not even scroll. Otherwise the map moves to the
// chapter's first level once the new background stands.
void LevelUI::GoToChapterStart(const Config::ChapterData& row) {
    ChapterBGItem* shown = curShowChapter.Get();
    if (shown && shown->chapterData == &row) return;
    const int first = row.StartID;
    ShowChapter(row, [this, first] {
        JumpToLevel(first, moveToLevelTime);
        // Building the chapter may have opened a card for the current level, which would be in the
        // way when browsing.
        if (ChooseLevelItem* card = ChooseLevelCur.Get()) card->Close(LvBGSize);
    });
}

// An id without a row is taken as having passed the last chapter, so the end screen appears
// instead.
void LevelUI::EvntChangeChapter(uint32_t chapterId) {
    const auto* row = Config::ConfigManger::Instance().GetData<Config::ChapterData>(chapterId);
    if (!row) {
        UIManager::Instance().ShowGameUI("GameEndUI", UIArgs{});
        return;
    }
    GoToChapterStart(*row);
}

// With no background yet there is nothing to hide, so the chapter is built and `done` runs before
// this returns. Otherwise the swap happens after kSwapDelay, and callers must not count on the new
// chapter before `done`.
void LevelUI::ShowChapter(const Config::ChapterData& row, std::function<void()> done) {
    if (!curShowChapter) {
        CreateChapter(row);
        if (done) done();
        return;
    }
    // The head may be a child of the background about to be destroyed, and would be destroyed with
    // it.
    MoveHeadToRoot();
    if (engine::GameObject* cloud = Gobj_Cloud.Get()) cloud->SetActive(true);
    // A pointer is kept for the timer, so the row must outlive this call; the configuration rows
    // do.
    const Config::ChapterData* wanted = &row;
    // Each change has its own timers; the swap destroys whatever background shows when it fires.
    Scheduler::Instance().AddTimer(kSwapDelay, false, Scheduler::OnScheduler([this, wanted, done = std::move(done)] {
        if (ChapterBGItem* shown = curShowChapter.Get()) {
            // Reset first, so the reference no longer leads to a background that is being
            // released.
            curShowChapter.Reset();
            // Destroyed (a pool of none), the template stays cached for the next change.
            ABSystem::ObjectManager::Instance().ReleaseObj(shown->GetGameObject(), false, 0);
        }
        CreateChapter(*wanted);
        if (done) done();
    }).Under(ShownLife()));
    Scheduler::Instance().AddTimer(kCloudTime, false, Scheduler::OnScheduler([this] {
        if (engine::GameObject* cloud = Gobj_Cloud.Get()) cloud->SetActive(false);
    }).Under(ShownLife()));
}

// Builds the background and everything that depends on it. If the model cannot be made,
// curShowChapter stays empty after a swap, and the next ShowChapter takes the direct path without
// a cloud.
void LevelUI::CreateChapter(const Config::ChapterData& row) {
    const std::string path = ABSourcePath::GetUIPrefabPath(row.BGModel);
    engine::GameObject* parent = Gobj_ContentChapterBG.Get();
    engine::GameObject* copy = parent ? ABSystem::ObjectManager::Instance().Instantiate(path, parent, false, EAllocType::Persistent) : nullptr;
    if (!copy) {
        MDebug::LogError("找不到 = " + path);
        return;
    }
    copy->SetActive(true);
    ChapterBGItem* chapter = copy->GetComponent<ChapterBGItem>();
    if (!chapter) chapter = copy->AddComponent<ChapterBGItem>();
    curShowChapter = chapter;
    chapter->SetData(row, uiAtlas);
    chapter->SetGate();
    // The points belong to this copy, so their taps are hooked anew for every background.
    for (LevelPointItem* point : chapter->AllLevelPoint) point->onChoose = [this](LevelPointItem& p) { OnChoosePoint(p); };
    // The scroll content is as tall as the chapter.
    if (auto* rt = parent->GetComponent<engine::RectTransform>())
        rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, chapter->Height());
    PlaceCurrentLevel();
}

// Does nothing when the current level lies in another chapter; the head then stays hidden under
// the root, where MoveHeadToRoot put it.
void LevelUI::PlaceCurrentLevel() {
    ChapterBGItem* chapter = curShowChapter.Get();
    LevelPointItem* point = chapter ? chapter->Point(LevelManager::Instance().GetCurLevelID(ELevelMode::Normal)) : nullptr;
    if (!point) return;
    if (engine::GameObject* head = _playerHead.Get()) {
        // Only a real change of point resets the offset, so repeated calls leave the head
        // undisturbed.
        if (head->GetParent() != point->GetGameObject()) {
            head->SetParent(point->GetGameObject(), false);
            head->GetTransform()->SetLocalPosition(_offsetHead);
        }
        head->SetActive(true);
        headLevel_ = point->levelID;
    }
    // Opens the current level's card on arrival, unless a card has already been opened during this
    // showing.
    if (canOpenChoose) OpenChoose(point->levelID, point);
}

// Parks the head outside the chapter and hides it. headLevel_ becomes 0, which Report gives out as
// no level marked.
void LevelUI::MoveHeadToRoot() {
    if (engine::GameObject* head = _playerHead.Get()) {
        if (engine::Transform* root = Root()) head->SetParent(root->GetGameObject(), false);
        head->SetActive(false);
    }
    headLevel_ = 0;
}

// ---- points and cards

void LevelUI::OnChoosePoint(LevelPointItem& point) {
    // Recorded goals open the card even if the lock state has not caught up.
    if (point.isUnlock || point.completeState != EGoalCompleteSign::None) {
        OpenChoose(point.levelID, &point);
        return;
    }
    HintManager::Instance().ShowHint(CommonFunction::GetStringData(16));
}

// If card A shows level 5 and level 6 is chosen, A starts closing, the references swap, and B is
// filled with 6 and opened while A becomes the last card.
void LevelUI::OpenChoose(int levelId, LevelPointItem* point) {
    canOpenChoose = false;
    if (ChooseLevelItem* old = ChooseLevelCur.Get()) old->Close(LvBGSize);
    std::swap(ChooseLevelCur, ChooseLevelLast);
    ChooseLevelItem* card = ChooseLevelCur.Get();
    if (!card) return;
    // Set before the card opens, since the pivot decides which way it unfolds: a point at x = -400
    // gives 0.18, and no point at all is treated as x = 0, the middle.
    if (auto* rt = card->GetGameObject()->GetComponent<engine::RectTransform>())
        rt->SetPivot(LevelMapMath::CardPivot(point ? point->GetTransform()->LocalPosition().x : 0.0f));
    card->SetData(levelId, point, uiAtlas);
    // Captures this very card and not ChooseLevelCur, which may name the other card by the time
    // the button is tapped.
    if (card->BtnClose)
        card->BtnClose->SetClickFunc([card] { card->Close(LvBGSize); });
    card->Open(LvBGSize);
}

// Scrolls so that the level sits mid-screen. A point at y 3000 on a screen of 1920 in a chapter of
// 9600 gives (3000 - 960) / 7680, about 0.27. A level that is not in the shown chapter leaves the
// target at 0.
void LevelUI::JumpToLevel(int levelId, float time) {
    ChapterBGItem* chapter = curShowChapter.Get();
    engine::ScrollRect* scroll = ScrR_SVLevel.Get();
    if (!chapter || !scroll) return;
    float target = 0.0f;
    if (LevelPointItem* point = chapter->Point(levelId))
        if (auto* rt = point->GetGameObject()->GetComponent<engine::RectTransform>())
            target = LevelMapMath::JumpTarget(rt->AnchoredPosition().y, oneScreenHight, chapter->Height());
    if (time <= 0.0f) {
        scroll->SetVerticalNormalizedPosition(target);
    } else {
        // Bound to the showing, because both lambdas hold the scroll view by plain pointer.
        engine::Tween::To<float>(ShownLife(), [scroll] { return scroll->VerticalNormalizedPosition(); },
                                 [scroll](float v) { scroll->SetVerticalNormalizedPosition(v); }, target, time);
    }
    // Both cards are asked, as the last one may still be visible while it closes.
    for (ChooseLevelItem* card : {ChooseLevelCur.Get(), ChooseLevelLast.Get()})
        if (card && card->GetGameObject()->ActiveSelf()) card->FollowTarget();
}

// ---- report

nlohmann::json LevelUI::Report() const {
    nlohmann::json r;
    const ChapterBGItem* chapter = curShowChapter.Get();
    r["chapter"] = chapter && chapter->chapterData ? chapter->chapterData->ID : 0u;
    r["chapters"] = nlohmann::json::array();
    for (const ChapterItem* item : AllChapterItem)
        if (item->chapterData) r["chapters"].push_back({{"id", item->chapterData->ID}, {"unlocked", item->isUnlock}});
    r["points"] = nlohmann::json::array();
    if (chapter)
        for (const LevelPointItem* p : chapter->AllLevelPoint)
            r["points"].push_back({{"level", p->levelID}, {"unlocked", p->isUnlock}, {"flags", static_cast<int>(p->completeState)}});
    r["head"] = headLevel_;
    const ChooseLevelItem* card = ChooseLevelCur.Get();
    // Asks whether the card is open, because it keeps its level number after closing.
    r["card"] = card && card->IsOpen() ? card->curLevelID : 0;
    return r;
}

// Gives JSON null both when the map is not showing and when the screen found under its name is of
// another type.
nlohmann::json LevelUI::MapReport() {
    if (!UIManager::Instance().IsTheUIShowing(NAME)) return nullptr;
    const auto* map = dynamic_cast<const LevelUI*>(UIManager::Instance().GetUIByName(NAME));
    return map ? map->Report() : nlohmann::json();
}

// Empty before the first chapter is built and after a background could not be made, so callers
// need to check.
ChapterBGItem* LevelUI::CurShowChapter() const { return curShowChapter.Get(); }
