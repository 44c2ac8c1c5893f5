#pragma once
// Registers the UI, input and camera components with the object-template registry, with readers
// for their fields, so templates can name them:
//   {"type": "Image", "fields": {"sprite": "t_dikuang_a", "color": "#FFFFFFFF", "type": "Sliced",
//                                "border": [8, 8, 8, 8], "raycastTarget": true}}
// Field names are the components' member names; enums are written by name ("Sliced") or number;
// references to other objects of the template are {"$ref": "path", "component": "Type"}.
// Sprites, textures and fonts are named; the game installs the resolvers that turn names into
// assets. A name that does not resolve is logged as a warning and left empty.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Graphic;
class Selectable;
class Sprite;
class TemplateFields;

class UiComponents {
public:
    using FontResolver = std::function<int(const std::string& name)>;  // a FontLibrary id, -1 unknown

    // Registers Canvas, CanvasScaler, GraphicRaycaster, CanvasGroup, Graphic, Image, RawImage,
    // Text, Outline, RectMask2D, ContentSizeFitter, Button, Toggle, ToggleGroup, Slider,
    // ScrollRect, EventSystem, BoxCollider2D and CircleCollider2D. Safe to call again.
    static void Register();
    static void SetFontResolver(FontResolver resolver);
    // The readers of the base classes, for game components that derive from them:
    // Graphic: color, raycastTarget. Selectable: interactable, transition, targetGraphic,
    // normalColor, highlightedColor, pressedColor, disabledColor, colorMultiplier,
    // highlightedSprite, pressedSprite, disabledSprite.
    static void ReadGraphicFields(Graphic& graphic, const TemplateFields& fields);
    static void ReadSelectableFields(Selectable& selectable, const TemplateFields& fields);
    // Sprite names follow RenderComponents::ResolveSprite; fonts go through the installed
    // resolver (-1 without one).
    static std::shared_ptr<Sprite> ResolveSprite(const std::string& name);
    static int ResolveFont(const std::string& name);
};

}  // namespace engine
