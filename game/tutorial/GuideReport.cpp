/*
 * Builds the guide block of the run report as JSON from the state at the moment of the call.
 * GuideReport() reads the main-line progress and joins the results of ShownReport() and
 * TutorialReport() with the history. Both helpers give null instead of an empty object when they
 * have nothing to tell, so a reader can test one value before looking at its fields.
 */
#include "tutorial/GuideReport.h"

#include "board/SelectionLine.h"
#include "framework/screens/UIManager.h"
#include "tutorial/GuideDataBase.h"
#include "tutorial/GuideHistory.h"
#include "tutorial/GuideLineBase.h"
#include "tutorial/GuideLineData.h"
#include "tutorial/GuideLineManager.h"
#include "tutorial/GuideLineShaderController.h"
#include "tutorial/MainLineGuideUI.h"
#include "engine/ui/Image.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuideUI.h"

nlohmann::json TutorialReport() {
    Guide::GuideDataBase* guide = GuideManager::Instance().CurGuide();
    if (!guide) return nullptr;
    nlohmann::json j = {{"script", guide->Name()}, {"step", guide->CurrentStep()}};
    // The screen is used only while it shows. With a script running and the overlay closed, the
    // dialogue and pointer come out null and the mask false, while the script and step are still
    // reported.
    auto* ui = UIManager::Instance().IsTheUIShowing(GuideUI::NAME) ? dynamic_cast<GuideUI*>(UIManager::Instance().GetUIByName(GuideUI::NAME)) : nullptr;
    const std::string dialogue = ui ? ui->DialogueText() : std::string();
    j["dialogue"] = dialogue.empty() ? nlohmann::json(nullptr) : nlohmann::json(dialogue);
    j["mask"] = ui && ui->IsMaskShown();
    const char* pointer = ui ? ui->PointerShown() : nullptr;
    j["pointer"] = pointer ? nlohmann::json(pointer) : nlohmann::json(nullptr);
    j["drawing"] = GameLogic::SelectionLine::Instance().IsActive();
    return j;
}

// The main-line guide step on screen: null unless "MainLineGuideUI" shows a guide.
nlohmann::json ShownReport() {
    GuideLineBase* guide = MainLineGuideUI::curGuide.Get();
    if (!guide || !UIManager::Instance().IsTheUIShowing(MainLineGuideUI::NAME)) return nullptr;
    const GuideLineData* step = guide->CurGuideData();
    const GuideLineShaderController* shader = MainLineGuideUI::BGShaderControl.Get();
    const engine::Image* bg = MainLineGuideUI::imgbg.Get();
    // A true result implies a non-null shader, which is why the raycast entry below reads it
    // without a check of its own.
    const bool lit = step && shader && shader->Target() && bg && bg->Enabled();
    nlohmann::json j = {{"guide", GuideLineName(guide->GuideID)}};
    // Index 0 is a real step and is reported as 0; a negative index stands for no step and becomes
    // null.
    j["step"] = guide->CurIdx() >= 0 ? nlohmann::json(guide->CurIdx()) : nlohmann::json(nullptr);
    j["target"] = step && !step->TargetName.empty() ? nlohmann::json(step->TargetName) : nlohmann::json(nullptr);
    j["lit"] = lit;
    j["raycast"] = lit ? nlohmann::json(GuideRaycastTypeName(shader->RaycastType())) : nlohmann::json(nullptr);
    return j;
}

nlohmann::json GuideReport() {
    nlohmann::json guide = nlohmann::json::object();
    const int progress = GuideLineManager::Instance().CurMainLineGuideID();
    guide["progress"] = progress;
    guide["current"] = GuideLineName(GuideLineManager::Instance().curGuideLineID);
    guide["shown"] = ShownReport();
    guide["tutorial"] = TutorialReport();
    guide["history"] = GuideHistory::Run().Report();
    return guide;
}
