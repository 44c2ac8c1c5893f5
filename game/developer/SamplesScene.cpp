/*
 * Puts one panel on the middle canvas and hangs every sample on it as a component, so they share
 * the panel's lifetime. Build loads the configuration tables before it adds the samples that read
 * them, and hands the overlay its text last. Without a panel it stops before touching the tables.
 */
#include "developer/SamplesScene.h"

#include "Config/ConfigManger.h"
#include "developer/ConfigUseSample.h"
#include "developer/DeveloperPanel.h"
#include "developer/FPS.h"
#include "developer/FormatterSample.h"
#include "developer/PlayLv1Sound.h"
#include "developer/TestTentacleArrow.h"
#include "developer/ValueTestCode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void SamplesScene::Build(engine::Scene& scene) {
    engine::GameObject* panel = DeveloperPanel::Make(scene, "/UIRoot/MiddleCanvas", "Samples");
    if (!panel) return;
    // The game does not run here: the samples read the tables themselves.
    Config::ConfigManger::Instance().Initialize();
    panel->AddComponent<SamplesScene>();
    panel->AddComponent<Config::ConfigUseSample>();
    panel->AddComponent<Extend::Formatter::FormatterSample>();
    panel->AddComponent<PlayLv1Sound>();
    auto* arrows = panel->AddComponent<TestTentacleArrow>();
    // One horizontal and one vertical pair of directions, each starting with a null third member.
    arrows->tentacleArrows = {{EDirection::Left, EDirection::Right, nullptr}, {EDirection::Up, EDirection::Down, nullptr}};
    engine::Text* text = DeveloperPanel::AddLabel(scene, panel, "FPS", 700.0f, "", 36);
    // The label is enlarged to hold the four lines that FPS writes.
    text->GetGameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({900.0f, 260.0f});
    auto* fps = panel->AddComponent<FPS>();
    // FPS skips its output while panel is null, so the overlay stays blank without this line.
    fps->panel = text;
}

void SamplesScene::Start() { ValueTestCode::TestFunc(); }
