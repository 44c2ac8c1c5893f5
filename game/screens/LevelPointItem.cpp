/*
 * Shows one level on the map: its number, locked or unlocked look, and goal marks. SetLevel takes
 * on a level and reads its layout, then hands over to Refresh, which can also be called alone when
 * only the progress changed. Both call Bind first, so a point works without a separate setup step.
 * Missing parts are skipped one by one, and DrawGoalMarks is a free function shared with the level
 * cards.
 */
#include "screens/LevelPointItem.h"

#include <string>

#include "Config/Const.h"
#include "board/LevelData.h"
#include "board/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/widgets/UIButton.h"
#include "screens/ScreenAtlas.h"

namespace {
// Yields null for a missing root, child or component alike, so callers need a single check.
template <typename T>
T* Part(engine::GameObject* root, const char* path) {
    engine::GameObject* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}

bool Has(EGoalCompleteSign flags, EGoalCompleteSign flag) { return CommonFunction::JudgeGoalComplete(flags, flag); }
}  // namespace

void DrawGoalMarks(ScreenAtlas* atlas, EGoalCompleteSign flags, engine::Image* door, engine::Image* chest, engine::Image* elite) {
    // Returning early leaves the images with whatever sprites they had.
    if (!atlas || !atlas->Loaded()) return;
    using S = Const::SpriteName;
    const auto draw = [&](engine::Image* image, EGoalCompleteSign flag, const char* yes, const char* no) {
        if (image) ScreenAtlas::SetImage(image, atlas->Sprite(Has(flags, flag) ? yes : no));
    };
    draw(door, EGoalCompleteSign::Door, S::SubGoalState_Yes_1, S::SubGoalState_No_1);
    draw(chest, EGoalCompleteSign::Chest, S::SubGoalState_Yes_2, S::SubGoalState_No_2);
    draw(elite, EGoalCompleteSign::Elite, S::SubGoalState_Yes_3, S::SubGoalState_No_3);
}

// The flag is set before the lookup, so parts that are missing now are not searched for again, and
// the button gets one listener however often this is called.
void LevelPointItem::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::GameObject* root = GetGameObject();
    BtnChoose = Part<UIButton>(root, "BtnChoose");
    ImgPoint = Part<engine::Image>(root, "BtnChoose");
    ImgBg = Part<engine::Image>(root, "Bg");
    RTBg = Part<engine::RectTransform>(root, "Bg");
    TxtLevel = Part<engine::Text>(root, "TxtLevel");
    ObjTarget = root ? root->Find("Target") : nullptr;
    ImgDoor = Part<engine::Image>(root, "Target/Door");
    ImgChest = Part<engine::Image>(root, "Target/Chest");
    ImgElite = Part<engine::Image>(root, "Target/Elite");
    if (UIButton* b = BtnChoose.Get())
        b->OnClick().AddListener([this] {
            if (onChoose) onChoose(*this);
        }, Life());
}

void LevelPointItem::SetLevel(int n, ScreenAtlas* atlas) {
    Bind();
    // Loading the layout is limited to a change of level; asking for the same number again goes
    // straight to the redraw.
    if (n != levelID) {
        levelID = n;
        if (engine::Text* t = TxtLevel.Get()) t->SetText(std::to_string(n));
        // The layout names the sub-goals; a layout that does not read leaves both off.
        const LevelDataResult layout = LevelData::Load(n);
        hasTargetChest = layout && layout.Data->HasSubGoal2;
        hasTargetElite = layout && layout.Data->HasSubGoal3;
    }
    if (engine::Image* i = ImgChest.Get()) i->GetGameObject()->SetActive(hasTargetChest);
    if (engine::Image* i = ImgElite.Get()) i->GetGameObject()->SetActive(hasTargetElite);
    Refresh(atlas);
}

void LevelPointItem::Refresh(ScreenAtlas* atlas) {
    Bind();
    using GameLogic::ELevelMode;
    using GameLogic::LevelManager;
    completeState = LevelManager::Instance().GetLevelCompleteState(ELevelMode::Normal, levelID);
    // A level with any recorded goal counts as unlocked even if the unlock rule says otherwise.
    isUnlock = completeState != EGoalCompleteSign::None || LevelManager::Instance().IsLevelUnlock(ELevelMode::Normal, levelID);
    if (engine::GameObject* marks = ObjTarget.Get()) marks->SetActive(isUnlock);
    // A null material gives the image its own look back, which matters when a point goes from
    // locked to unlocked.
    const auto gray = isUnlock ? nullptr : CommonFunction::MAT_GRAY();
    if (engine::Image* i = ImgBg.Get()) i->material = gray;
    if (engine::Image* i = ImgPoint.Get()) i->material = gray;
    if (engine::RectTransform* rt = RTBg.Get()) rt->SetSizeDelta(isUnlock ? Const::LevelSizeUnlock : Const::LevelSizeLock);
    // A locked point skips this, since its marks group has just been hidden.
    if (isUnlock) DrawGoalMarks(atlas, completeState, ImgDoor.Get(), ImgChest.Get(), ImgElite.Get());
}
