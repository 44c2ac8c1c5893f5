#pragma once
// The base of everything a canvas draws and touches hit: a coloured rectangle of a rect transform.
// The base itself draws nothing, so a plain Graphic (or a subclass that draws nothing) is an
// invisible touch target. Images, raw images and texts derive from it.
//
// A touch hits a graphic when the graphic is active, raycastTarget is on, the point lies in its
// rectangle, and every raycast filter on its object and its parents (up to a canvas that overrides
// sorting) lets it through: canvas groups that do not block raycasts, rect masks the point lies
// outside of, and game components implementing ICanvasRaycastFilter (touch pass-through).
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class RenderContext;

// A component that decides whether a touch at a screen point may hit the graphics on its object
// and below it. Returning false lets the touch pass to whatever lies beneath.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

class Graphic : public Component {
public:
    Graphic() = default;

    bool raycastTarget = true;

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // The state tint a selectable's colour transition puts on its target graphic (white: none).
    Color Tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    // An extra alpha a control puts on a graphic it shows and hides (a toggle's check mark).
    float FadeAlpha() const { return fadeAlpha_; }
    void SetFadeAlpha(float a) { fadeAlpha_ = a; }
    // What is drawn: colour times tint, alpha times the fade alpha (canvas groups come on top).
    Color DrawColor() const {
        Color c = color_ * tint_;
        c.a *= fadeAlpha_;
        return c;
    }

    RectTransform* GetRectTransform() const;
    // The nearest enabled canvas on this object or above it.
    Canvas* GetCanvas() const;

    // Whether a touch at the screen point hits this graphic (the rectangle test is the
    // raycaster's; this walks the filters).
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    // Whether this graphic puts anything on screen; the base and touch-only graphics do not.
    virtual bool DrawsSomething() const { return false; }
    // Draws the graphic over its rectangle; `color` is DrawColor() with the canvas groups' alpha.
    virtual void Draw(RenderContext& /*context*/, Color /*color*/) {}

    // Raised when something that changes the graphic's preferred size changed (its text, sprite
    // or font size). Layout helpers listen to follow it.
    UIEvent<>& OnLayoutDirty() { return layoutDirty_; }
    void SetLayoutDirty() { layoutDirty_.Invoke(); }

    std::string TypeName() const override { return "Graphic"; }
    ENGINE_CLONEABLE(Graphic)

protected:
    Graphic(const Graphic&) = default;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    float fadeAlpha_ = 1.0f;
    UIEvent<> layoutDirty_;
};

}  // namespace engine
