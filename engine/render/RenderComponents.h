#pragma once
// Object templates can carry the render components: "Camera", "SpriteRenderer", "TextMesh" and
// "SortingGroup". Their fields (all optional):
//   Camera:         orthographicSize, depth, cullingMask (int), clearFlags ("SolidColor" | "Nothing"),
//                   backgroundColor
//   SpriteRenderer: sprite, color, sortingLayerName, sortingOrder, flipX, flipY, drawMode
//                   ("Simple" | "Sliced"), size [w, h], border [left, bottom, right, top] (sprite
//                   pixels), pixelsPerUnit, material
//   TextMesh:       text, fontSize, characterSize, lineSpacing, anchor ("UpperLeft" ... "LowerRight"),
//                   alignment ("Left" | "Center" | "Right"), color, bold, sortingLayerName, sortingOrder
//   SortingGroup:   sortingLayerName, sortingOrder
// Colours are written as MathJson.h says. A sprite is "Atlas/name" (drawn from that atlas once it
// arrives through the late-bound atlas request) or a bare name given to the sprite lookup. A
// material is a material object written inline ({"shader": "Grey"}) or a name given to the
// material lookup. The game's resource layer installs the lookups.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Material.h"

namespace engine {

class Sprite;

class RenderComponents {
public:
    using SpriteLookup = std::function<std::shared_ptr<Sprite>(const std::string& name)>;
    using MaterialLookup = std::function<MaterialPtr(const std::string& name)>;

    // Registers the four components with the template registry (again: replaces).
    static void Register();
    static void SetSpriteLookup(SpriteLookup lookup);
    static void SetMaterialLookup(MaterialLookup lookup);
    // A sprite drawn from an atlas frame by name; its rectangle comes from the atlas.
    static std::shared_ptr<Sprite> AtlasSprite(const std::string& atlasName, const std::string& spriteName);
    // The one rule for sprite names in templates (world renderers and UI alike): "Atlas/name" is
    // that atlas's frame, a bare name goes to the installed lookup. nullptr when nothing matches.
    static std::shared_ptr<Sprite> ResolveSprite(const std::string& name);
};

}  // namespace engine
