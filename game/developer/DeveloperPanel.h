#pragma once
// Building blocks of the small developer panels: a full-size panel under one of the game's
// canvases, text lines and sliders placed by height (canvas units of the 1080 x 1920 design,
// origin at the canvas centre). Buttons come from ScreensScene::AddButton.
#include <string>

#include "engine/core/GameObject.h"

namespace engine {
class InputField;
class Scene;
class Slider;
class Text;
}  // namespace engine

namespace DeveloperPanel {

// A panel filling the canvas at `canvasPath` (e.g. "/UIRoot/MiddleCanvas"), named `name`;
// nullptr, logged at error level, when the canvas is missing. Reads the bundle index first (a
// scene without the game has not).
engine::GameObject* Make(engine::Scene& scene, const char* canvasPath, const char* name);
// A line of text 900 wide at height y (never catches touches).
engine::Text* AddLabel(engine::Scene& scene, engine::GameObject* panel, const char* name, float y, const std::string& text, int fontSize = 40);
// A one-line text field 600 wide at height y, empty, with a grey `placeholder` text.
engine::InputField* AddInputField(engine::Scene& scene, engine::GameObject* panel, const char* name, float y, const std::string& placeholder);
// A whole-number slider 700 wide at height y over [minValue, maxValue], set to `value` silently.
engine::Slider* AddSlider(engine::Scene& scene, engine::GameObject* panel, const char* name, float y, float minValue, float maxValue, float value);

}  // namespace DeveloperPanel
