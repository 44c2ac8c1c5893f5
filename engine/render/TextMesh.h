#pragma once
// World-space text (the number labels on board pieces): lines of UTF-8 text at the transform,
// placed by an anchor and aligned inside their block. One font pixel is characterSize / 10 local
// units, so fontSize 40 with characterSize 0.1 gives lines about 0.4 units apart. The text is
// rasterised at its on-screen size, so it stays sharp when the camera zooms.
#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };

class TextMesh final : public Renderer {
public:
    TextMesh() = default;

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size > 0 ? size : 13; }
    float CharacterSize() const { return characterSize_; }
    void SetCharacterSize(float size) { characterSize_ = size; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    TextAnchor Anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    int Font() const { return font_; }
    void SetFont(int fontId) { font_ = fontId; }

    // The text block in local units.
    Rect LocalBounds() const;

    void Render(RenderContext& context) override;
    std::string TypeName() const override { return "TextMesh"; }
    ENGINE_CLONEABLE(TextMesh)

private:
    TextMesh(const TextMesh&) = default;
    float UnitsPerFontPixel() const { return characterSize_ * 0.1f; }

    std::string text_;
    int fontSize_ = 13;
    float characterSize_ = 1.0f;
    float lineSpacing_ = 1.0f;
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    TextAlignment alignment_ = TextAlignment::Center;
    Color color_ = Color::White();
    bool bold_ = false;
    int font_ = 0;
};

}  // namespace engine
