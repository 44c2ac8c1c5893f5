/*
 * Fills and places a small panel with one chest's waiting time and material icons next to a tapped
 * control. OnShow checks its arguments, writes the contents, stores the tapped point and makes the
 * panel transparent; Place runs later, picks the side and makes it visible. The static CurPosIdx
 * tells the chest list whose detail is shown, so it is set before UI_CHEST_DETAIL_CHANGE goes out.
 * A mask tap closes the panel at once but clears that index only after a delay, so the chest under
 * the tap can still recognise its own detail.
 */
#include "screens/ChestDetailUI.h"

#include <cstdio>
#include <string>

#include "Config/ChestData.h"
#include "Config/ConfigManger.h"
#include "Config/SourceData.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/messaging/Scheduler.h"
#include "framework/screens/UIManager.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/PassEventButton.h"
#include "screens/ScreenArgs.h"
#include "screens/ScreenCells.h"
#include "screens/SourceItem.h"

using Extend::Event::Callback;

void ChestDetailUI::OnInitialize(engine::Transform* root) {
    ChestDetailUIBase::OnInitialize(root);
    if (engine::GameObject* mask = Gobj_BGMask.Get()) passeventBtn = mask->GetComponent<PassEventButton>();
    if (!passeventBtn) MDebug::LogError(std::string(NAME) + ": \"BGMask\" has no PassEventButton");
    if (engine::GameObject* panel = Gobj_BGContent.Get()) {
        canvasGroup = panel->GetComponent<engine::CanvasGroup>();
        RTContent = panel->GetComponent<engine::RectTransform>();
    }
    // A 400 by 300 panel gives OffsetMaxSize (400, 300) and curOffset (200, 150), so the first
    // placement tries the positive side on both axes.
    if (engine::RectTransform* rt = RTContent.Get()) OffsetMaxSize = {rt->Width(), rt->Height()};
    curOffset = {OffsetMaxSize.x / 2.0f, OffsetMaxSize.y / 2.0f};
}

void ChestDetailUI::OnShow(const UIArgs& args) {
    ChestDetailUIBase::OnShow(args);
    if (!args.empty()) {
        const auto* chest = ScreenArg<const Config::ChestData*>(NAME, args, 0, "a ChestData row");
        const auto* tapped = ScreenArg<engine::Transform*>(NAME, args, 1, "a transform");
        const auto* idx = ScreenArg<int>(NAME, args, 2, "an int");
        // Each pointer argument must be present and also hold a non-null pointer. If one check
        // fails, contents, position and CurPosIdx stay as they were.
        if (chest && *chest && tapped && *tapped && idx) {
            uiAtlas.Load();
            const Config::ChestData& row = **chest;
            // An OpenTime of 95 gives "01:35:00".
            char wait[32];
            // The waiting time in minutes, shown as hours and minutes.
            std::snprintf(wait, sizeof wait, "%02d:%02d:%02d", row.OpenTime / 60, row.OpenTime % 60, 0);
            if (engine::Text* t = Txt_TextOpenTime.Get()) t->SetText(wait);
            // Counts filled cells, not awards: if the second of three awards has no SourceData
            // row, cells 0 and 1 are filled and no gap is left.
            size_t shown = 0;
            const Config::ConfigManger& config = Config::ConfigManger::Instance();
            if (row.AwardList)
                for (const ChestAward& award : *row.AwardList) {
                    const auto* source = config.GetData<Config::SourceData>(award.ID);
                    if (!source) continue;
                    SourceItem* cell = CellAt(shown);
                    if (!cell) break;
                    cell->SetValue(uiAtlas.Sprite(source->Icon), "");
                    cell->GetGameObject()->SetActive(true);
                    ++shown;
                }
            // Cells left over from a chest with more materials are hidden and kept for later
            // showings.
            for (size_t k = shown; k < allsource.size(); ++k)
                if (SourceItem* cell = allsource[k].Get()) cell->GetGameObject()->SetActive(false);
            ClickPointPos = (*tapped)->Position();
            CurPosIdx = *idx;
            // Transparent until Place has moved it, otherwise the panel would appear at its
            // previous position first.
            if (engine::CanvasGroup* g = canvasGroup.Get()) g->SetAlpha(0.0f);
            Scheduler::Instance().AddFrame(kPlaceFrames - 1, false, Callback<>(this, "Place", [this] { Place(); }).Under(ShownLife()));
        }
    }
    if (PassEventButton* mask = passeventBtn.Get()) mask->SetClickFunc([this] { OnMaskClick(); });
    MessageCenter::SendMessage(MessageID::UI_CHEST_DETAIL_CHANGE);
}

void ChestDetailUI::OnClose() {
    ChestDetailUIBase::OnClose();
    uiAtlas.Release();
}

SourceItem* ChestDetailUI::CellAt(size_t i) { return ScreenCellAt(allsource, Gobj_SourceItem.Get(), i, NAME); }

void ChestDetailUI::Place() {
    engine::RectTransform* panel = RTContent.Get();
    engine::Transform* canvas = UIManager::Instance().MiddleCanvas();
    if (!panel || !canvas) return;
    // Read here rather than once: the canvas takes its scaled size in the frames after start-up.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(canvas)) HalfSize = {rt->Width() / 2.0f, rt->Height() / 2.0f};
    // The panel's parent "Content" covers the canvas, centred: its anchored position is a point
    // of the canvas's local space.
    const engine::Vector3 local = canvas->InverseTransformPoint(ClickPointPos);
    const engine::Vector2 p{local.x, local.y};
    if ((curOffset.y > 0 && p.y + OffsetMaxSize.y > HalfSize.y) || (curOffset.y < 0 && p.y - OffsetMaxSize.y < -HalfSize.y))
        curOffset.y = -curOffset.y;
    // With curOffset at half the size, the far edge lies one full size from the point. For a half
    // canvas width of 540 and a panel 400 wide, p.x = 200 gives 600 > 540, so the offset turns
    // from 200 to -200 and the panel lands at x = 0.
    if ((curOffset.x > 0 && p.x + OffsetMaxSize.x > HalfSize.x) || (curOffset.x < 0 && p.x - OffsetMaxSize.x < -HalfSize.x))
        curOffset.x = -curOffset.x;
    panel->SetAnchoredPosition({p.x + curOffset.x, p.y + curOffset.y});
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->SetAlpha(1.0f);
}

void ChestDetailUI::OnMaskClick() {
    UIManager::Instance().CloseGameUI(NAME);
    // Not under ShownLife(): the close has just released it, and this must still run.
    Scheduler::Instance().AddFrame(kMaskFrames - 1, false, Callback<>(this, "AfterMask", [] {
                                       // Another chest's detail has been opened meanwhile and its
                                       // OnShow has set CurPosIdx; clearing it here would lose
                                       // that selection.
                                       if (UIManager::Instance().IsTheUIShowing(NAME)) return;
                                       CurPosIdx = kNone;
                                       MessageCenter::SendMessage(MessageID::UI_CHEST_DETAIL_CHANGE);
                                   }));
}
