#include "tutorial/GuideReport.h"

#include "board/SelectionLine.h"
#include "framework/screens/UIManager.h"
#include "tutorial/GuideDataBase.h"
#include "tutorial/GuideHistory.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuideUI.h"

nlohmann::json TutorialReport() {
    Guide::GuideDataBase* guide = GuideManager::Instance().CurGuide();
    if (!guide) return nullptr;
    nlohmann::json j = {{"script", guide->Name()}, {"step", guide->CurrentStep()}};
    auto* ui = UIManager::Instance().IsTheUIShowing(GuideUI::NAME) ? dynamic_cast<GuideUI*>(UIManager::Instance().GetUIByName(GuideUI::NAME)) : nullptr;
    const std::string dialogue = ui ? ui->DialogueText() : std::string();
    j["dialogue"] = dialogue.empty() ? nlohmann::json(nullptr) : nlohmann::json(dialogue);
    j["mask"] = ui && ui->IsMaskShown();
    const char* pointer = ui ? ui->PointerShown() : nullptr;
    j["pointer"] = pointer ? nlohmann::json(pointer) : nlohmann::json(nullptr);
    j["drawing"] = GameLogic::SelectionLine::Instance().IsActive();
    return j;
}

nlohmann::json GuideReport() {
    nlohmann::json guide = nlohmann::json::object();
    guide["tutorial"] = TutorialReport();
    guide["history"] = GuideHistory::Run().Report();
    return guide;
}
