/*
 * Turns the JSON fields of object templates into settings on render components. Register gives the
 * registry a factory and a reader for each component type; the reader casts the component to that
 * type and calls its setters, so an absent field leaves the component's own value in place. Sprite
 * and material names go through two process-wide lookups that are consulted while a template is
 * read, so they have to be installed before a template with bare names is read.
 */
#include "engine/render/RenderComponents.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Sprite.h"
#include "engine/math/MathJson.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {

// A function-local static exists from its first use, so a lookup can be installed at any point of
// startup. It begins as an empty std::function, which throws when called; that is why users test
// it first.
RenderComponents::SpriteLookup& Sprites() {
    static RenderComponents::SpriteLookup lookup;
    return lookup;
}

RenderComponents::MaterialLookup& Materials() {
    static RenderComponents::MaterialLookup lookup;
    return lookup;
}

// True means `out` holds a parsed colour. An absent field and a malformed one both give false, the
// second with an error, so callers can skip their setter in either case.
bool ReadColor(const TemplateFields& f, const char* key, Color& out) {
    if (!f.Has(key)) return false;
    std::string error;
    if (!ColorFromJson(f.Json().at(key), out, &error)) {
        f.Error(key, error);
        return false;
    }
    return true;
}

// Index of `value` in `names`, or `def` (with an error) when it names none of them.
template <size_t N>
int ReadChoice(const TemplateFields& f, const char* key, const char* const (&names)[N], int def) {
    // Callers cast the returned index to an enum, so the order of `names` must follow the enum's
    // values: "Sliced" in {"Simple", "Sliced"} gives 1. Passing the component's present value as
    // `def` makes an absent or unknown name change nothing.
    if (!f.Has(key)) return def;
    const std::string v = f.String(key);
    for (size_t i = 0; i < N; ++i)
        if (v == names[i]) return static_cast<int>(i);
    f.Error(key, "unknown value \"" + v + "\"");
    return def;
}

void ReadSorting(const TemplateFields& f, Renderer& r) {
    if (f.Has("sortingLayerName")) r.SetSortingLayerName(f.String("sortingLayerName"));
    if (f.Has("sortingOrder")) r.SetSortingOrder(f.Int("sortingOrder"));
}

// An empty name is a valid way to ask for no sprite and reports nothing. An unknown name also
// gives nullptr, but with an error.
std::shared_ptr<Sprite> ReadSprite(const TemplateFields& f, const char* key) {
    const std::string name = f.String(key);
    if (name.empty()) return nullptr;
    if (auto s = RenderComponents::ResolveSprite(name)) return s;
    f.Error(key, "no sprite named \"" + name + "\"");
    return nullptr;
}

MaterialPtr ReadMaterial(const TemplateFields& f, const char* key) {
    if (!f.Has(key)) return nullptr;
    const nlohmann::json& j = f.Json().at(key);
    if (j.is_object()) {
        std::string error;
        // Material::FromJson takes text, so the parsed object is serialised again; one without a
        // name is called "inline".
        auto m = Material::FromJson(j.value("name", std::string("inline")), j.dump(), &error);
        if (!m) f.Error(key, error);
        return m;
    }
    const std::string name = f.String(key);
    // With no lookup installed, a name ends in the same error as one the lookup does not know.
    if (auto& lookup = Materials()) {
        if (auto m = lookup(name)) return m;
    }
    f.Error(key, "no material named \"" + name + "\"");
    return nullptr;
}

void ReadCamera(Component& c, const TemplateFields& f) {
    auto& cam = static_cast<Camera&>(c);
    if (f.Has("orthographicSize")) cam.SetOrthographicSize(f.Float("orthographicSize"));
    if (f.Has("depth")) cam.SetDepth(f.Float("depth"));
    // The mask is read as a signed number and its bits are kept: -1 becomes 0xFFFFFFFF, every bit
    // set.
    if (f.Has("cullingMask")) cam.SetCullingMask(static_cast<uint32_t>(f.Int("cullingMask")));
    static const char* const kFlags[] = {"SolidColor", "Nothing"};
    cam.SetClearFlags(static_cast<CameraClearFlags>(ReadChoice(f, "clearFlags", kFlags, static_cast<int>(cam.ClearFlags()))));
    Color bg;
    if (ReadColor(f, "backgroundColor", bg)) cam.SetBackgroundColor(bg);
}

void ReadSpriteRenderer(Component& c, const TemplateFields& f) {
    auto& r = static_cast<SpriteRenderer&>(c);
    ReadSorting(f, r);
    // The Has test separates an absent field, which keeps the sprite, from an empty or unresolved
    // name, which clears it.
    if (f.Has("sprite")) r.SetSprite(ReadSprite(f, "sprite"));
    Color color;
    if (ReadColor(f, "color", color)) r.SetColor(color);
    r.SetFlipX(f.Bool("flipX", r.FlipX()));
    r.SetFlipY(f.Bool("flipY", r.FlipY()));
    static const char* const kModes[] = {"Simple", "Sliced"};
    r.SetDrawMode(static_cast<SpriteDrawMode>(ReadChoice(f, "drawMode", kModes, static_cast<int>(r.DrawMode()))));
    if (f.Has("size")) r.SetSize(f.Vec2("size"));
    if (f.Has("border")) {
        const auto& b = f.Json().at("border");
        // The types are checked before get<float>, which throws on a value that is not a number.
        // The border is set whole or not at all: [4, 4, "x", 4] leaves the earlier one in place.
        if (b.is_array() && b.size() == 4 && std::all_of(b.begin(), b.end(), [](const nlohmann::json& v) { return v.is_number(); }))
            r.SetBorder({b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()});
        else
            f.Error("border", "not a list of 4 numbers");
    }
    if (f.Has("pixelsPerUnit")) r.SetPixelsPerUnit(f.Float("pixelsPerUnit"));
    // As with the sprite, a material that cannot be resolved sets nullptr and does not keep the
    // earlier one.
    if (f.Has("material")) r.SetMaterial(ReadMaterial(f, "material"));
}

void ReadTextMesh(Component& c, const TemplateFields& f) {
    auto& t = static_cast<TextMesh&>(c);
    ReadSorting(f, t);
    if (f.Has("text")) t.SetText(f.String("text"));
    if (f.Has("fontSize")) t.SetFontSize(f.Int("fontSize"));
    if (f.Has("characterSize")) t.SetCharacterSize(f.Float("characterSize"));
    if (f.Has("lineSpacing")) t.SetLineSpacing(f.Float("lineSpacing"));
    // Listed row by row from the top, left to right within a row, so "MiddleCenter" is 4;
    // TextAnchor has to keep the same order.
    static const char* const kAnchors[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                           "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    t.SetAnchor(static_cast<TextAnchor>(ReadChoice(f, "anchor", kAnchors, static_cast<int>(t.Anchor()))));
    static const char* const kAlign[] = {"Left", "Center", "Right"};
    t.SetAlignment(static_cast<TextAlignment>(ReadChoice(f, "alignment", kAlign, static_cast<int>(t.Alignment()))));
    Color color;
    if (ReadColor(f, "color", color)) t.SetColor(color);
    t.SetBold(f.Bool("bold", t.Bold()));
}

void ReadSortingGroup(Component& c, const TemplateFields& f) {
    auto& g = static_cast<SortingGroup&>(c);
    if (f.Has("sortingLayerName")) g.SetSortingLayerName(f.String("sortingLayerName"));
    if (f.Has("sortingOrder")) g.SetSortingOrder(f.Int("sortingOrder"));
}

}  // namespace

void RenderComponents::Register() {
    ComponentRegistry::Register("Camera", [] { return std::make_unique<Camera>(); }, ReadCamera);
    ComponentRegistry::Register("SpriteRenderer", [] { return std::make_unique<SpriteRenderer>(); }, ReadSpriteRenderer);
    ComponentRegistry::Register("TextMesh", [] { return std::make_unique<TextMesh>(); }, ReadTextMesh);
    ComponentRegistry::Register("SortingGroup", [] { return std::make_unique<SortingGroup>(); }, ReadSortingGroup);
}

void RenderComponents::SetSpriteLookup(SpriteLookup lookup) { Sprites() = std::move(lookup); }

std::shared_ptr<Sprite> RenderComponents::ResolveSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    // Only the first slash splits the name: "ui/icons/star" is frame "icons/star" of atlas "ui".
    // This path does not ask the lookup or check that the atlas exists, so ReadSprite reports no
    // error for a wrong atlas name.
    if (const auto slash = name.find('/'); slash != std::string::npos)
        return AtlasSprite(name.substr(0, slash), name.substr(slash + 1));
    auto& lookup = Sprites();
    return lookup ? lookup(name) : nullptr;
}
void RenderComponents::SetMaterialLookup(MaterialLookup lookup) { Materials() = std::move(lookup); }

std::shared_ptr<Sprite> RenderComponents::AtlasSprite(const std::string& atlasName, const std::string& spriteName) {
    // With no image bytes and an empty rectangle, RenderContext::Resolve takes the rectangle from
    // the atlas frame and has nothing to draw until that atlas is there.
    return std::make_shared<Sprite>(spriteName, std::string(), PixelRect{}, atlasName);
}

}  // namespace engine
