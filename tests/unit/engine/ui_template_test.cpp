/*
 * Turns JSON templates into live UI objects and checks that fields, enums, sprites and cross
 * references arrive on the right components. A template is parsed first and then instantiated into
 * a scene; parsing accepts a bad field value, and the instantiation is what rejects it. Component
 * types have to be registered beforehand, and sprites given by a bare name come from a lookup
 * function installed through RenderComponents. That lookup outlives a single test, so each test
 * sets the state it needs and clears it at the end.
 */
#include <gtest/gtest.h>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/system/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

using namespace engine;

TEST(UiTemplateTest, ScreenTemplateBuildsWidgetsWithTheirFieldsAndReferences) {
    UiComponents::Register();
    // Knows a single sprite and returns null for other names, which lets the same template
    // exercise both a found and a missing sprite.
    RenderComponents::SetSpriteLookup([](const std::string& name) -> std::shared_ptr<Sprite> {
        if (name != "t_btn") return nullptr;
        return std::make_shared<Sprite>("t_btn", "", PixelRect{0, 0, 64, 32}, "UIAtlas");
    });
    // Reference paths start below the root, so they read "Btn" or "Tog/Mark" without "TestUI".
    // Several point from a parent's component to one on its child, so a reference has to resolve
    // even though its target sits deeper in the tree. Enums appear both as names ("Sliced") and as
    // a number (movementType 2).
    const char* json = R"({
      "name": "TestUI", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 3}},
                     {"type": "GraphicRaycaster"}],
      "children": [
        {"name": "Btn", "rectTransform": {"anchoredPosition": [0, -100], "sizeDelta": [300, 120]},
         "components": [{"type": "Image", "fields": {"sprite": "t_btn", "type": "Sliced", "border": [8, 8, 8, 8], "color": "#FF000080"}},
                        {"type": "Button", "fields": {"transition": "SpriteSwap", "pressedSprite": "t_btn",
                                                      "targetGraphic": {"$ref": "Btn", "component": "Image"}}}],
         "children": [{"name": "Label", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                       "components": [{"type": "Text", "fields": {"text": "开始", "fontSize": 36, "alignment": "MiddleCenter"}}]}]},
        {"name": "Tog", "rectTransform": {},
         "components": [{"type": "Toggle", "fields": {"isOn": true, "graphic": {"$ref": "Tog/Mark", "component": "Image"}}}],
         "children": [{"name": "Mark", "rectTransform": {}, "components": [{"type": "Image", "fields": {"sprite": "missing"}}]}]},
        {"name": "Field", "rectTransform": {},
         "components": [{"type": "Image"},
                        {"type": "InputField", "fields": {"textComponent": {"$ref": "Field/Text", "component": "Text"},
                                                          "characterLimit": 4, "text": "12345"}}],
         "children": [{"name": "Text", "rectTransform": {}, "components": [{"type": "Text"}]}]},
        {"name": "Scroll", "rectTransform": {},
         "components": [{"type": "ScrollRect", "fields": {"content": {"$ref": "Scroll/Content", "component": "RectTransform"},
                                                          "horizontal": false, "movementType": 2}}],
         "children": [{"name": "Content", "rectTransform": {}}]}
      ]})";
    std::string error;
    auto tmpl = ObjectTemplate::Parse("TestUI", json, &error);
    // An assertion rather than an expectation, because the next steps dereference the result.
    ASSERT_TRUE(tmpl) << error;
    Scene scene;
    // Must exist before the instantiation, since the warning about the missing sprite is raised
    // there.
    LogCapture log;
    GameObject* root = TemplateInstantiator::Instantiate(*tmpl, scene, nullptr, false, &error);
    ASSERT_TRUE(root) << error;

    EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder, 3);
    auto* image = root->Find("Btn")->GetComponent<Image>();
    EXPECT_EQ(image->GetSprite()->Name(), "t_btn");
    EXPECT_EQ(image->type, Image::Type::Sliced);
    EXPECT_FLOAT_EQ(image->borderTop, 8);
    // The last two hex digits of #FF000080 are the alpha: 0x80 is 128 out of 255.
    EXPECT_NEAR(image->GetColor().a, 128.0f / 255.0f, 1e-4);
    auto* button = root->Find("Btn")->GetComponent<Button>();
    EXPECT_EQ(button->transition, Selectable::Transition::SpriteSwap);
    // Compares pointers: the reference must lead to the very Image on Btn, not to an equal one.
    EXPECT_EQ(button->targetGraphic.Get(), image);
    EXPECT_EQ(button->spriteState.pressedSprite->Name(), "t_btn");
    auto* text = root->Find("Btn/Label")->GetComponent<Text>();
    EXPECT_EQ(text->GetText(), "开始");
    EXPECT_EQ(text->FontSize(), 36);
    EXPECT_EQ(text->alignment, TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(root->Find("Btn")->GetComponent<RectTransform>()->AnchoredPosition().y, -100);
    auto* toggle = root->Find("Tog")->GetComponent<Toggle>();
    EXPECT_TRUE(toggle->IsOn());
    // Mark keeps its Image although its sprite was not found, so the reference still resolves.
    EXPECT_EQ(toggle->graphic.Get(), root->Find("Tog/Mark")->GetComponent<Image>());
    auto* field = root->Find("Field")->GetComponent<InputField>();
    EXPECT_EQ(field->textComponent.Get(), root->Find("Field/Text")->GetComponent<Text>());
    EXPECT_EQ(field->characterLimit, 4);
    // The limit of 4 applies to text that comes from the template too, so "12345" loses its last
    // character.
    EXPECT_EQ(field->GetText(), "1234") << "cut to the limit";
    auto* scroll = root->Find("Scroll")->GetComponent<ScrollRect>();
    EXPECT_EQ(scroll->content.Get(), root->Find("Scroll/Content")->GetTransform());
    EXPECT_FALSE(scroll->horizontal);
    // The template gave the number 2, which stands for Clamped.
    EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Clamped);
    // The missing sprite is a warning, not a failure.
    EXPECT_TRUE(log.Contains("no sprite named 'missing'"));

    // A bad enum value fails the instantiation with a message naming the field.
    auto bad = ObjectTemplate::Parse("Bad", R"({"name": "Bad", "rectTransform": {},
        "components": [{"type": "Image", "fields": {"type": "Tiled"}}]})", &error);
    // Parsing succeeds because the value "Tiled" is not checked against the Image type at this
    // stage.
    ASSERT_TRUE(bad);
    // The same scene is used again; the failure is reported through a null result and the error
    // text.
    EXPECT_EQ(TemplateInstantiator::Instantiate(*bad, scene, nullptr, false, &error), nullptr);
    EXPECT_NE(error.find("type"), std::string::npos);
    // Removes the lookup so that later tests do not resolve names through it.
    RenderComponents::SetSpriteLookup(nullptr);
}

TEST(UiTemplateTest, UiAndWorldSpritesShareOneNamingRule) {
    UiComponents::Register();
    // Starts without a lookup, to show that a name with an atlas prefix resolves by itself.
    RenderComponents::SetSpriteLookup(nullptr);
    auto atlasFrame = UiComponents::ResolveSprite("UIAtlas/btn_blue");
    ASSERT_TRUE(atlasFrame);
    // The sprite is named by the part after the slash; the atlas prefix is not kept in the name.
    EXPECT_EQ(atlasFrame->Name(), "btn_blue");
    EXPECT_EQ(UiComponents::ResolveSprite("bare"), nullptr) << "a bare name needs the installed lookup";
    RenderComponents::SetSpriteLookup([](const std::string& n) { return std::make_shared<Sprite>(n, "", PixelRect{0, 0, 4, 4}, ""); });
    // The lookup was installed through RenderComponents but is used by UiComponents, so both sides
    // resolve a bare name in the same way. The same call returned null a moment ago, so that miss
    // must not be remembered.
    EXPECT_EQ(UiComponents::ResolveSprite("bare")->Name(), "bare");
    RenderComponents::SetSpriteLookup(nullptr);
}
