/*
 * Collects what the in-level screens currently show into one JSON object. HudReport asks GameUI
 * for its own description first and returns null without it; the other screens add their part if
 * they are showing. Some values are read from the widgets themselves, such as the label text of
 * the equipment counts and of the hint row.
 */
#include "screens/HudReport.h"

#include "engine/ui/Text.h"
#include "framework/screens/UIManager.h"
#include "framework/widgets/UIButton.h"
#include "screens/GameUI.h"
#include "screens/HeadUI.h"
#include "screens/HintItem.h"
#include "screens/HintUI.h"
#include "screens/IGSUI_SourceNumItem.h"
#include "screens/InGameSourceUI.h"
#include "screens/SkillTipUI.h"

namespace {

template <class T>
T* Showing(const char* name) {
    UIManager& ui = UIManager::Instance();
    // Gives null both for a screen that is not showing and for one of another type, so callers
    // need a single test.
    return ui.IsTheUIShowing(name) ? dynamic_cast<T*>(ui.GetUIByName(name)) : nullptr;
}

nlohmann::json Hint() {
    HintUI* hints = Showing<HintUI>(HintUI::NAME);
    if (!hints) return nullptr;
    // The list runs newest first, so the first row still counting down wins; rows in their end
    // animation have isUsed false and are skipped.
    for (const auto& ref : hints->HintItems()) {
        HintItem* item = ref.Get();
        if (!item || !item->isUsed) continue;
        std::string text;
        if (engine::Text* t = item->Txt_info.Get()) text += t->GetText();
        // The words are joined with no space added and no mark for the icon: "Get " and "x3" give
        // "Get x3".
        if (engine::Text* t = item->Txt_info2.Get(); t && t->GetGameObject()->ActiveInHierarchy()) text += t->GetText();
        return text;
    }
    return nullptr;
}

// The pickup overlay's counter rows in use, by line.
nlohmann::json Rows() {
    // Made an array at once, so that having no rows gives [] instead of null.
    nlohmann::json rows = nlohmann::json::array();
    InGameSourceUI* overlay = Showing<InGameSourceUI>(InGameSourceUI::NAME);
    if (!overlay) return rows;
    for (const IGSUI_SourceNumItem* row : overlay->SourceNumGroup.ShowingRows()) rows.push_back({{"id", row->SourceID}, {"num", row->CurSourceNum()}});
    return rows;
}

}  // namespace

nlohmann::json HudReport() {
    GameUI* game = Showing<GameUI>(GameUI::NAME);
    if (!game) return nullptr;
    const GameUI::View v = game->Describe();
    nlohmann::json hud;
    hud["goal"] = v.goal;
    hud["goalFont"] = v.goalFont;
    hud["subGoals"] = v.subGoals;
    // Both branches are wrapped as json because ?: needs one common type.
    hud["count"] = v.countShown ? nlohmann::json(v.count) : nlohmann::json(nullptr);
    hud["fightTip"] = v.fightTip;
    hud["fightOn"] = v.fightOn;
    hud["diamond"] = v.diamond.empty() ? nlohmann::json(nullptr) : nlohmann::json(v.diamond);
    hud["banner"] = v.banner;
    hud["settingOn"] = v.settingOn;
    nlohmann::json equipment = nlohmann::json::array();
    for (int i = 0; i < 3; ++i) {
        const auto& item = game->EquipmentGroup().Item(i);
        UIButton* button = item.Btn_Item.Get();
        engine::Text* num = item.Txt_Num.Get();
        // A missing label reports an empty count, and a missing button reports off.
        equipment.push_back({{"id", item.WeaponId()},
                             {"count", num ? num->GetText() : std::string()},
                             {"on", button && button->Interactable()},
                             {"aimed", item.IsUsing}});
    }
    hud["equipment"] = equipment;
    HeadUI* head = Showing<HeadUI>(HeadUI::NAME);
    hud["hearts"] = head ? nlohmann::json(head->CurHP()) : nlohmann::json(nullptr);
    SkillTipUI* tip = Showing<SkillTipUI>(SkillTipUI::NAME);
    hud["skillTip"] = tip ? nlohmann::json(tip->Text()) : nlohmann::json(nullptr);
    hud["hint"] = Hint();
    hud["rows"] = Rows();
    return hud;
}
