/*
 * Registers component types under the names templates use, each with a factory and a reader that
 * copies template fields into the new instance. The helpers at the top turn JSON values into
 * enums, colours and sprites, and the shared graphic and selectable readers are reused by the
 * types built on them. Readers offer the component's current value as the fallback, so a field the
 * template omits leaves that value alone. Most fields can be read in any order, but a few setters
 * depend on fields read before them. Font names go through a resolver held in one shared slot,
 * while sprite names go to RenderComponents.
 */
#include "engine/ui/UiComponents.h"

#include <initializer_list>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/RenderComponents.h"
#include "engine/input/Physics2D.h"
#include "engine/math/MathJson.h"
#include "engine/render/Camera.h"
#include "engine/system/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// A function-local static is built on first use, so the resolver can be set from start-up code
// whatever the order in which other globals are initialised.
UiComponents::FontResolver& Fonts() {
    static UiComponents::FontResolver r;
    return r;
}

// An enum field by name or by number; anything else is an error and keeps the default.
template <class E>
E EnumField(const TemplateFields& f, const std::string& key, std::initializer_list<std::string_view> names, E def) {
    if (!f.Has(key)) return def;
    const auto& v = f.Json().at(key);
    if (v.is_string()) {
        // A name's position in the list becomes the enum's value, so names must follow the enum's
        // numbering from 0 without gaps. For a Selectable's transition, "SpriteSwap" is at
        // position 2 and gives the same result as the number 2.
        int i = 0;
        for (std::string_view n : names) {
            if (v.get<std::string>() == n) return static_cast<E>(i);
            ++i;
        }
    } else if (v.is_number_integer()) {
        const int i = v.get<int>();
        // The list's length is also the upper limit for numbers: with three names, 0 to 2 are
        // taken and 3 falls through to the error.
        if (i >= 0 && i < static_cast<int>(names.size())) return static_cast<E>(i);
    }
    f.Error(key, "is not one of the allowed values");
    return def;
}

Color ColorField(const TemplateFields& f, const std::string& key, Color def) {
    if (!f.Has(key)) return def;
    // Starts as the fallback, which is what is returned unless ColorFromJson writes another
    // colour.
    Color c = def;
    std::string error;
    if (!ColorFromJson(f.Json().at(key), c, &error)) f.Error(key, error);
    return c;
}

std::shared_ptr<Sprite> SpriteField(const TemplateFields& f, const std::string& key) {
    const std::string name = f.String(key);
    // Null stands both for a field left out and for a name that is not found; only the second is
    // logged. Callers assign a non-null result only, so in both cases the component keeps the
    // sprite it had.
    if (name.empty()) return nullptr;
    auto s = UiComponents::ResolveSprite(name);
    if (!s) Log::Warning("template field '" + key + "': no sprite named '" + name + "'");
    return s;
}

void ReadGraphic(Graphic& g, const TemplateFields& f) {
    g.SetColor(ColorField(f, "color", g.GetColor()));
    g.raycastTarget = f.Bool("raycastTarget", g.raycastTarget);
}

void ReadSelectable(Selectable& s, const TemplateFields& f) {
    // SetInteractable may already evaluate the visual state, before the fields below are read.
    // Those are plain assignments that repaint nothing; the evaluation in OnEnable or LateUpdate
    // picks them up.
    s.SetInteractable(f.Bool("interactable", s.Interactable()));
    s.transition = EnumField(f, "transition", {"None", "ColorTint", "SpriteSwap"}, s.transition);
    // Left empty when the template names no graphic, so that Awake can fall back to the one on the
    // same object.
    if (Graphic* g = f.ComponentAs<Graphic>("targetGraphic")) s.targetGraphic = g;
    auto& c = s.colors;
    c.normalColor = ColorField(f, "normalColor", c.normalColor);
    c.highlightedColor = ColorField(f, "highlightedColor", c.highlightedColor);
    c.pressedColor = ColorField(f, "pressedColor", c.pressedColor);
    c.disabledColor = ColorField(f, "disabledColor", c.disabledColor);
    c.colorMultiplier = f.Float("colorMultiplier", c.colorMultiplier);
    if (auto sp = SpriteField(f, "highlightedSprite")) s.spriteState.highlightedSprite = sp;
    if (auto sp = SpriteField(f, "pressedSprite")) s.spriteState.pressedSprite = sp;
    if (auto sp = SpriteField(f, "disabledSprite")) s.spriteState.disabledSprite = sp;
}

template <class T, class F>
void Add(const char* name, F read) {
    // The cast in the reader is unchecked: it relies on the registry passing it a component made
    // by the factory registered under the same name. T must therefore be the type whose fields
    // read expects.
    ComponentRegistry::Register(
        name, [] { return std::make_unique<T>(); },
        [read](Component& c, const TemplateFields& f) { read(static_cast<T&>(c), f); });
}

}  // namespace

// These two let code outside this unit read the common fields for its own graphics and
// selectables, since the readers themselves are local to it.
void UiComponents::ReadGraphicFields(Graphic& graphic, const TemplateFields& fields) { ReadGraphic(graphic, fields); }
void UiComponents::ReadSelectableFields(Selectable& selectable, const TemplateFields& fields) { ReadSelectable(selectable, fields); }

void UiComponents::SetFontResolver(FontResolver resolver) { Fonts() = std::move(resolver); }
std::shared_ptr<Sprite> UiComponents::ResolveSprite(const std::string& name) { return RenderComponents::ResolveSprite(name); }
// An empty std::function would throw when called, so without a resolver the answer is -1, the same
// negative result the Text reader treats as an unknown name.
int UiComponents::ResolveFont(const std::string& name) { return Fonts() ? Fonts()(name) : -1; }

void UiComponents::Register() {
    Add<Canvas>("Canvas", [](Canvas& c, const TemplateFields& f) {
        c.renderMode = EnumField(f, "renderMode", {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"}, c.renderMode);
        // Reference fields are assigned only when the component is found, so a missing one does
        // not clear an existing reference.
        if (Camera* cam = f.ComponentAs<Camera>("worldCamera")) c.worldCamera = cam;
        c.planeDistance = f.Float("planeDistance", c.planeDistance);
        c.overrideSorting = f.Bool("overrideSorting", c.overrideSorting);
        c.sortingLayerName = f.String("sortingLayerName", c.sortingLayerName);
        c.sortingOrder = f.Int("sortingOrder", c.sortingOrder);
    });
    Add<CanvasScaler>("CanvasScaler", [](CanvasScaler& s, const TemplateFields& f) {
        s.uiScaleMode = EnumField(f, "uiScaleMode", {"ConstantPixelSize", "ScaleWithScreenSize"}, s.uiScaleMode);
        s.referenceResolution = f.Vec2("referenceResolution", s.referenceResolution);
        s.screenMatchMode = EnumField(f, "screenMatchMode", {"MatchWidthOrHeight", "Expand", "Shrink"}, s.screenMatchMode);
        s.matchWidthOrHeight = f.Float("matchWidthOrHeight", s.matchWidthOrHeight);
        s.scaleFactor = f.Float("scaleFactor", s.scaleFactor);
    });
    // There are no fields to read, but the type still has to be registered for a template to
    // create it by name.
    Add<GraphicRaycaster>("GraphicRaycaster", [](GraphicRaycaster&, const TemplateFields&) {});
    Add<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, const TemplateFields& f) {
        g.SetAlpha(f.Float("alpha", g.Alpha()));
        g.interactable = f.Bool("interactable", g.interactable);
        g.blocksRaycasts = f.Bool("blocksRaycasts", g.blocksRaycasts);
        g.ignoreParentGroups = f.Bool("ignoreParentGroups", g.ignoreParentGroups);
    });
    Add<Graphic>("Graphic", [](Graphic& g, const TemplateFields& f) { ReadGraphic(g, f); });
    Add<Image>("Image", [](Image& i, const TemplateFields& f) {
        ReadGraphic(i, f);
        if (auto s = SpriteField(f, "sprite")) i.SetSprite(s);
        i.type = EnumField(f, "type", {"Simple", "Sliced"}, i.type);
        i.preserveAspect = f.Bool("preserveAspect", i.preserveAspect);
        if (f.Has("border")) {
            const auto& b = f.Json().at("border");
            // All four entries are checked before any is stored, so a malformed array cannot leave
            // the border half changed. The order is left, bottom, right, top: [4, 8, 4, 12] gives
            // a bottom of 8 and a top of 12. Layout group padding uses a different order.
            if (b.is_array() && b.size() == 4 && b[0].is_number() && b[1].is_number() && b[2].is_number() && b[3].is_number()) {
                i.borderLeft = b[0].get<float>();
                i.borderBottom = b[1].get<float>();
                i.borderRight = b[2].get<float>();
                i.borderTop = b[3].get<float>();
            } else {
                f.Error("border", "must be [left, bottom, right, top]");
            }
        }
    });
    Add<RawImage>("RawImage", [](RawImage& r, const TemplateFields& f) {
        ReadGraphic(r, f);
        // The name is looked up as a sprite, but only its texture is kept; the part to show is
        // given separately by uvRect.
        if (auto s = SpriteField(f, "texture")) r.texture = s->GetTexture();
        if (f.Has("uvRect")) {
            const auto& u = f.Json().at("uvRect");
            // As with the border, one wrong entry rejects the whole array and uvRect keeps its
            // value.
            if (u.is_array() && u.size() == 4 && u[0].is_number() && u[1].is_number() && u[2].is_number() && u[3].is_number())
                r.uvRect = Rect(u[0].get<float>(), u[1].get<float>(), u[2].get<float>(), u[3].get<float>());
            else
                f.Error("uvRect", "must be [x, y, width, height]");
        }
    });
    Add<Text>("Text", [](Text& t, const TemplateFields& f) {
        ReadGraphic(t, f);
        t.SetText(f.String("text", t.GetText()));
        t.SetFontSize(f.Int("fontSize", t.FontSize()));
        if (f.Has("font")) {
            const int id = UiComponents::ResolveFont(f.String("font"));
            // Font ids start at 0, so the test has to accept 0. An unknown name is logged and the
            // label keeps its font.
            if (id >= 0) t.SetFont(id);
            else Log::Warning("template field 'font': no font named '" + f.String("font") + "'");
        }
        t.SetBold(f.Bool("bold", t.Bold()));
        t.SetSupportRichText(f.Bool("richText", t.SupportRichText()));
        t.SetHorizontalOverflow(EnumField(f, "horizontalOverflow", {"Wrap", "Overflow"}, t.HorizontalOverflow()));
        t.SetLineSpacing(f.Float("lineSpacing", t.LineSpacing()));
        // The order of these names matters beyond the enum: Text::Draw splits the number into a
        // row and a column. "LowerCenter" is 7, which gives row 7 / 3 = 2 and column 7 % 3 = 1.
        t.alignment = EnumField(f, "alignment",
                                {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                                 "LowerCenter", "LowerRight"},
                                t.alignment);
    });
    Add<Outline>("Outline", [](Outline& o, const TemplateFields& f) {
        o.effectColor = ColorField(f, "effectColor", o.effectColor);
        o.effectDistance = f.Vec2("effectDistance", o.effectDistance);
    });
    Add<RectMask2D>("RectMask2D", [](RectMask2D&, const TemplateFields&) {});
    Add<ContentSizeFitter>("ContentSizeFitter", [](ContentSizeFitter& c, const TemplateFields& f) {
        c.horizontalFit = EnumField(f, "horizontalFit", {"Unconstrained", "MinSize", "PreferredSize"}, c.horizontalFit);
        c.verticalFit = EnumField(f, "verticalFit", {"Unconstrained", "MinSize", "PreferredSize"}, c.verticalFit);
    });
    // Shared by the three layout groups. They capture it by copy because it is a local of
    // Register, while their readers can be called after Register has returned.
    auto readGroup = [](LayoutGroup& g, const TemplateFields& f) {
        if (f.Has("padding")) {
            const auto& p = f.Json().at("padding");
            // Padding goes left, right, top, bottom, so [10, 20, 5, 0] pads the left by 10 and the
            // right by 20.
            if (p.is_array() && p.size() == 4 && p[0].is_number() && p[1].is_number() && p[2].is_number() && p[3].is_number())
                g.padding = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>(), p[3].get<float>()};
            else
                f.Error("padding", "must be [left, right, top, bottom]");
        }
        g.childAlignment = EnumField(f, "childAlignment",
                                     {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                                      "LowerCenter", "LowerRight"},
                                     g.childAlignment);
    };
    Add<HorizontalLayoutGroup>("HorizontalLayoutGroup", [readGroup](HorizontalLayoutGroup& g, const TemplateFields& f) {
        readGroup(g, f);
        g.spacing = f.Float("spacing", g.spacing);
    });
    Add<VerticalLayoutGroup>("VerticalLayoutGroup", [readGroup](VerticalLayoutGroup& g, const TemplateFields& f) {
        readGroup(g, f);
        g.spacing = f.Float("spacing", g.spacing);
    });
    Add<GridLayoutGroup>("GridLayoutGroup", [readGroup](GridLayoutGroup& g, const TemplateFields& f) {
        readGroup(g, f);
        g.cellSize = f.Vec2("cellSize", g.cellSize);
        // The grid takes a pair here, one gap for each axis, where the horizontal and vertical
        // groups read a single number under the same field name.
        g.spacing = f.Vec2("spacing", g.spacing);
        g.constraint = EnumField(f, "constraint", {"Flexible", "FixedColumnCount", "FixedRowCount"}, g.constraint);
        g.constraintCount = f.Int("constraintCount", g.constraintCount);
    });
    Add<Button>("Button", [](Button& b, const TemplateFields& f) { ReadSelectable(b, f); });
    Add<Toggle>("Toggle", [](Toggle& t, const TemplateFields& f) {
        ReadSelectable(t, f);
        if (Graphic* g = f.ComponentAs<Graphic>("graphic")) t.graphic = g;
        // The state is set before the group is joined. SetGroup then sees a toggle that is already
        // on and turns the other members off, so if a template marks two toggles of a group as on,
        // the one read later stays on.
        t.SetIsOnWithoutNotify(f.Bool("isOn", t.IsOn()));
        if (ToggleGroup* g = f.ComponentAs<ToggleGroup>("group")) t.SetGroup(g);
    });
    Add<InputField>("InputField", [](InputField& i, const TemplateFields& f) {
        ReadSelectable(i, f);
        if (Text* t = f.ComponentAs<Text>("textComponent")) i.textComponent = t;
        if (Graphic* g = f.ComponentAs<Graphic>("placeholder")) i.placeholder = g;
        i.characterLimit = f.Int("characterLimit", i.characterLimit);
        // Read last, so the text component, placeholder and character limit are in place when the
        // text arrives. The variant without notification is used because loading a template is not
        // an edit by the user.
        i.SetTextWithoutNotify(f.String("text", i.GetText()));
    });
    Add<ToggleGroup>("ToggleGroup", [](ToggleGroup& g, const TemplateFields& f) { g.allowSwitchOff = f.Bool("allowSwitchOff", g.allowSwitchOff); });
    Add<Slider>("Slider", [](Slider& s, const TemplateFields& f) {
        ReadSelectable(s, f);
        if (auto* r = f.ComponentAs<RectTransform>("fillRect")) s.fillRect = r;
        if (auto* r = f.ComponentAs<RectTransform>("handleRect")) s.handleRect = r;
        s.direction = EnumField(f, "direction", {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"}, s.direction);
        s.minValue = f.Float("minValue", s.minValue);
        s.maxValue = f.Float("maxValue", s.maxValue);
        s.wholeNumbers = f.Bool("wholeNumbers", s.wholeNumbers);
        // The value has to come after the range and wholeNumbers, because Set applies them at
        // once. With the default maximum of 1, a value of 50 meant for a range of 0 to 100 would
        // be cut to 1 if it were read first.
        s.SetValueWithoutNotify(f.Float("value", s.Value()));
    });
    Add<ScrollRect>("ScrollRect", [](ScrollRect& s, const TemplateFields& f) {
        // The content and viewport keep their present references when the template does not name
        // them; the remaining fields are plain settings with no order between them.
        if (auto* r = f.ComponentAs<RectTransform>("content")) s.content = r;
        if (auto* r = f.ComponentAs<RectTransform>("viewport")) s.viewport = r;
        s.horizontal = f.Bool("horizontal", s.horizontal);
        s.vertical = f.Bool("vertical", s.vertical);
        s.movementType = EnumField(f, "movementType", {"Unrestricted", "Elastic", "Clamped"}, s.movementType);
        s.elasticity = f.Float("elasticity", s.elasticity);
        s.inertia = f.Bool("inertia", s.inertia);
        s.decelerationRate = f.Float("decelerationRate", s.decelerationRate);
    });
    Add<EventSystem>("EventSystem", [](EventSystem& e, const TemplateFields& f) {
        e.pixelDragThreshold = f.Int("pixelDragThreshold", e.pixelDragThreshold);
    });
    // Both colliders are filled by plain assignment, so their fields can be reordered freely,
    // unlike those of Toggle and Slider.
    Add<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& c, const TemplateFields& f) {
        c.offset = f.Vec2("offset", c.offset);
        c.size = f.Vec2("size", c.size);
        c.isTrigger = f.Bool("isTrigger", c.isTrigger);
    });
    Add<CircleCollider2D>("CircleCollider2D", [](CircleCollider2D& c, const TemplateFields& f) {
        c.offset = f.Vec2("offset", c.offset);
        c.radius = f.Float("radius", c.radius);
        c.isTrigger = f.Bool("isTrigger", c.isTrigger);
    });
}

}  // namespace engine
