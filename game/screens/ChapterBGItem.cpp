/*
 * Runs one chapter's background on the level map: its level points, its gate and the buttons to
 * the neighbouring chapters. SetData comes first, as it binds the widgets, collects the points and
 * gives each its level; Point, RefreshAll and SetGate then work on that result. SetGate is not
 * called by SetData, so the caller runs it to set the door and the next button. Chapter changes
 * are only announced by message, with the id taken from the current row.
 */
#include "screens/ChapterBGItem.h"

#include <string>

#include "Config/ChapterData.h"
#include "board/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/UIButton.h"
#include "screens/LevelPointItem.h"

namespace {
UIButton* ButtonAt(engine::GameObject* root, const char* path) {
    engine::GameObject* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<UIButton>() : nullptr;
}
}  // namespace

void ChapterBGItem::BindButtons() {
    // SetData calls this on every fill; the flag keeps a second set of listeners from being added,
    // which would send each chapter change twice.
    if (buttonsBound_) return;
    buttonsBound_ = true;
    engine::GameObject* root = GetGameObject();
    BGParent = root ? root->Find("BG") : nullptr;
    _door = root ? root->Find("BG/Door") : nullptr;
    RTTrans = root ? root->GetComponent<engine::RectTransform>() : nullptr;
    BtnLast = ButtonAt(root, "BG/BtnLast");
    BtnNext = ButtonAt(root, "BG/BtnNext");
    // The row is read when the button is pressed: the background may be refilled.
    if (UIButton* b = BtnLast.Get())
        b->OnClick().AddListener([this] {
            if (chapterData) MessageCenter::SendMessage(MessageID::UI_LEVEL_CHANGE_CHAPTER, chapterData->ID - 1);
        }, Life());
    if (UIButton* b = BtnNext.Get())
        b->OnClick().AddListener([this] {
            if (chapterData) MessageCenter::SendMessage(MessageID::UI_LEVEL_CHANGE_CHAPTER, chapterData->ID + 1);
        }, Life());
}

void ChapterBGItem::SetData(const Config::ChapterData& row, ScreenAtlas* atlas) {
    chapterData = &row;
    BindButtons();
    // Chapter 1 has no predecessor, so its back button is hidden.
    if (UIButton* b = BtnLast.Get()) b->GetGameObject()->SetActive(row.ID > 1);

    // Cleared first, since a refill collects the same children again.
    AllLevelPoint.clear();
    if (engine::GameObject* bg = BGParent.Get()) {
        for (int i = 0; i < bg->ChildCount(); ++i) {
            engine::GameObject* child = bg->GetChild(i);
            // rfind with position 0 tests the prefix only: "Point_3" passes, "Door" and
            // "MyPoint_3" do not.
            if (child->Name().rfind("Point_", 0) != 0) continue;
            LevelPointItem* point = child->GetComponent<LevelPointItem>();
            // A component left from an earlier fill is reused, so a child never gets a second one
            // here.
            if (!point) point = child->AddComponent<LevelPointItem>();
            AllLevelPoint.push_back(point);
        }
        // The root takes the height of "BG", which is what Height() later reports.
        if (engine::RectTransform* rt = RTTrans.Get())
            if (auto* bgRect = bg->GetComponent<engine::RectTransform>()) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, bgRect->Height());
    }

    // Emptied before the count check, so after a mismatch Point() returns null rather than a point
    // of the previous row.
    DicLvPoint.clear();
    // Both ends belong to the range: StartID 11 and EndID 20 need 10 points.
    if (row.EndID - row.StartID + 1 != static_cast<int>(AllLevelPoint.size())) {
        MDebug::LogError("关卡点数量不匹配" + std::to_string(row.ID));
        return;
    }
    // Levels follow child order, not the number in the name: with StartID 11, the third point
    // found gets level 13.
    for (size_t i = 0; i < AllLevelPoint.size(); ++i) AllLevelPoint[i]->SetLevel(row.StartID + static_cast<int>(i), atlas);
    for (LevelPointItem* point : AllLevelPoint) {
        // For a repeated id the first point keeps the entry.
        if (DicLvPoint.contains(point->levelID)) {
            MDebug::LogWarning("重复id？ " + std::to_string(point->levelID));
            continue;
        }
        DicLvPoint[point->levelID] = point;
    }
}

void ChapterBGItem::SetGate() {
    // Without a row the chapter counts as not passed, so the gate stays shut.
    const bool passed = chapterData && GameLogic::LevelManager::Instance().IsLevelPass(GameLogic::ELevelMode::Normal, chapterData->EndID);
    if (engine::GameObject* door = _door.Get()) door->SetActive(!passed);
    if (UIButton* b = BtnNext.Get()) b->GetGameObject()->SetActive(passed);
}

void ChapterBGItem::RefreshAll(ScreenAtlas* atlas) {
    // Updates points in place with the level they already have; those without a positive id are
    // skipped.
    for (LevelPointItem* point : AllLevelPoint)
        if (point->levelID > 0) point->SetLevel(point->levelID, atlas);
}

LevelPointItem* ChapterBGItem::Point(int levelId) const {
    auto it = DicLvPoint.find(levelId);
    return it == DicLvPoint.end() ? nullptr : it->second;
}

float ChapterBGItem::Height() const {
    const engine::RectTransform* rt = RTTrans.Get();
    // Gives 0 until SetData has bound the root.
    return rt ? rt->Height() : 0.0f;
}
