/*
 * Builds small panels and their widgets in code instead of from prefabs. Make comes first, as it
 * supplies the parent object that the Add functions need. These share two helpers: AddRect creates
 * a bare object on the UI layer, and FillParent stretches one over its parent. Compound widgets
 * create their child parts first and then connect them to the controlling component.
 */
#include "developer/DeveloperPanel.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/states/MDebug.h"
#include "resources/ResourceManager.h"

namespace DeveloperPanel {
namespace {

constexpr int kUILayer = 5;

engine::RectTransform* AddRect(engine::Scene& scene, engine::GameObject* parent, const char* name) {
    engine::GameObject* o = scene.CreateObject(name, parent);
    o->SetLayer(kUILayer);
    return o->AddComponent<engine::RectTransform>();
}

engine::RectTransform* FillParent(engine::Scene& scene, engine::GameObject* parent, const char* name) {
    engine::RectTransform* rt = AddRect(scene, parent, name);
    // The anchors span the parent, so the last size is a difference and not a length: zero fits
    // exactly, and a later SetSizeDelta makes the object larger or smaller than its parent.
    rt->SetLayout({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    return rt;
}

}  // namespace

engine::GameObject* Make(engine::Scene& scene, const char* canvasPath, const char* name) {
    engine::GameObject* canvas = scene.Find(canvasPath);
    if (!canvas) {
        MDebug::LogError(std::string(name) + ": no " + canvasPath);
        return nullptr;
    }
    // Without the game the bundle index is not read yet; the buttons' click sound needs it.
    ABSystem::ResourceManager::Instance().Initialize();
    // Because it is stretched, the panel follows the size of the canvas.
    return FillParent(scene, canvas, name)->GetGameObject();
}

engine::Text* AddLabel(engine::Scene& scene, engine::GameObject* panel, const char* name, float y, const std::string& text, int fontSize) {
    engine::RectTransform* rt = AddRect(scene, panel, name);
    // Both anchors sit at the centre, so y counts from the middle of the panel and the size is
    // absolute.
    rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, y}, {900.0f, 80.0f}, {0.5f, 0.5f});
    auto* t = rt->GetGameObject()->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

engine::InputField* AddInputField(engine::Scene& scene, engine::GameObject* panel, const char* name, float y, const std::string& placeholder) {
    engine::RectTransform* rt = AddRect(scene, panel, name);
    rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, y}, {600.0f, 80.0f}, {0.5f, 0.5f});
    engine::GameObject* o = rt->GetGameObject();
    // The text lines inside ignore touches, which leaves this background to receive the taps on
    // the field.
    o->AddComponent<engine::Image>()->SetColor({0.95f, 0.95f, 0.95f, 1.0f});
    // Hint and typed text are built alike so that they start at the same left edge and one can
    // take the other's place. In a field 600 wide each line is 600 - 40 = 560 wide.
    auto textLine = [&](const char* child, engine::Color color) {
        engine::RectTransform* line = FillParent(scene, o, child);
        line->SetSizeDelta({-40.0f, 0.0f});  // 20 of margin each side
        auto* t = line->GetGameObject()->AddComponent<engine::Text>();
        t->SetFontSize(40);
        t->SetColor(color);
        t->alignment = engine::TextAnchor::MiddleLeft;
        t->raycastTarget = false;
        return t;
    };
    engine::Text* hint = textLine("Placeholder", {0.55f, 0.55f, 0.55f, 1.0f});
    hint->SetText(placeholder);
    engine::Text* text = textLine("Text", {0.1f, 0.1f, 0.1f, 1.0f});
    auto* field = o->AddComponent<engine::InputField>();
    // The field needs to know both texts: one to write the input into, the other to show while it
    // is empty.
    field->textComponent = text;
    field->placeholder = hint;
    return field;
}

engine::Slider* AddSlider(engine::Scene& scene, engine::GameObject* panel, const char* name, float y, float minValue, float maxValue, float value) {
    engine::RectTransform* rt = AddRect(scene, panel, name);
    rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, y}, {700.0f, 40.0f}, {0.5f, 0.5f});
    engine::GameObject* o = rt->GetGameObject();
    o->AddComponent<engine::Image>()->SetColor({0.3f, 0.3f, 0.35f, 1.0f});
    // Fill and handle each sit in an area of their own that covers the bar, so the slider can
    // position them relative to its full length.
    engine::RectTransform* fillArea = FillParent(scene, o, "Fill Area");
    engine::RectTransform* fill = FillParent(scene, fillArea->GetGameObject(), "Fill");
    fill->GetGameObject()->AddComponent<engine::Image>()->SetColor({0.95f, 0.6f, 0.1f, 1.0f});
    engine::RectTransform* handleArea = FillParent(scene, o, "Handle Slide Area");
    engine::RectTransform* handle = FillParent(scene, handleArea->GetGameObject(), "Handle");
    // The handle is still stretched over its area, so 30 is added to the bar's height of 40 and
    // the handle stands 70 high, beyond the bar on both sides.
    handle->SetSizeDelta({60, 30});
    handle->GetGameObject()->AddComponent<engine::Image>()->SetColor({1.0f, 0.85f, 0.2f, 1.0f});
    auto* slider = o->AddComponent<engine::Slider>();
    // The parts and the range are set before the value, so that the value is fitted to the
    // intended range and has a fill and handle to move.
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->minValue = minValue;
    slider->maxValue = maxValue;
    slider->wholeNumbers = true;
    // Setting it silently keeps change listeners from taking the starting value for user input.
    slider->SetValueWithoutNotify(value);
    return slider;
}

}  // namespace DeveloperPanel
