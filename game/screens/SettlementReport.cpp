/*
 * Turns the view returned by the showing result screen's Describe into JSON, or gives JSON null
 * when that screen is not up or has another type.
 */
#include "screens/SettlementReport.h"

#include "framework/screens/UIManager.h"
#include "screens/SettlementUI.h"

nlohmann::json SettlementReport() {
    UIManager& ui = UIManager::Instance();
    auto* screen = ui.IsTheUIShowing(SettlementUI::NAME) ? dynamic_cast<SettlementUI*>(ui.GetUIByName(SettlementUI::NAME)) : nullptr;
    if (!screen) return nullptr;
    const SettlementUI::View v = screen->Describe();
    nlohmann::json out;
    out["success"] = v.success;
    // Created as an array up front, so an empty list is written as [] and not null; awards does
    // the same.
    out["stars"] = nlohmann::json::array();
    for (SettlementUI::StarState s : v.stars) out["stars"].push_back(SettlementUI::StarName(s));
    out["awards"] = nlohmann::json::array();
    for (const auto& a : v.awards) out["awards"].push_back({{"icon", a.icon}, {"num", a.num}, {"add", a.add}});
    out["tip"] = v.tip;
    out["buttons"] = v.buttons;
    out["hpTip"] = v.hpTip;
    return out;
}
