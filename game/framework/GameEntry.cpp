/*
 * Sets up the scene the game runs in and gives the host its start, report and stop calls. Start
 * refuses any named developer scene before touching the scene; otherwise it builds a fixed tree of
 * named objects and attaches Main, from which the game runs. Report reads the current state name
 * from GameState, which Stop resets.
 */
#include "framework/GameEntry.h"

#include "engine/system/Log.h"
#include "framework/GameState.h"
#include "framework/Main.h"

namespace GameEntry {
namespace {

void BuildScene(engine::Scene& scene) {
    engine::GameObject* main = scene.CreateObject("Main");
    engine::GameObject* uiRoot = scene.CreateObject("UIRoot");
    for (const char* name : {"BottomCanvas", "MiddleCanvas", "TopCanvas", "UICamera"}) scene.CreateObject(name, uiRoot);
    scene.CreateObject("BoardRoot");
    scene.CreateObject("SelectionLine");
    scene.CreateObject("Main Camera");
    scene.CreateObject("InlandSdkTools");
    // Attached last, so every named object already exists when Main joins the scene.
    main->AddComponent<Main>();
}

}  // namespace

bool Start(engine::Scene& scene, engine::IPlatform&, const Options& options, std::string* error) {
    if (!options.developerScene.empty()) {
        // The caller may pass no error string, so the text is written only when there is one.
        if (error) *error = "unknown developer scene \"" + options.developerScene + "\"";
        return false;
    }
    BuildScene(scene);
    return true;
}

void OnPlatformEvent(const engine::PlatformEvent&) {}

bool ScreenPointOf(engine::Scene&, const std::string&, float&, float&) { return false; }

void Screenshot(const std::string& file) {
    engine::Log::Warning("screenshot " + file + " not written: nothing is rendered in this build");
}

nlohmann::json Report(engine::Scene&) {
    nlohmann::json report;
    report["state"] = GameState::CurStateName();
    report["screens"] = nlohmann::json::array();
    return report;
}

void Stop(engine::Scene&) { GameState::Reset(); }

}  // namespace GameEntry
