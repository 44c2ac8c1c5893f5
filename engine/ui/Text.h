#pragma once
// A UI text label: UTF-8 text with optional markup (see RichText.h) in a font of the font library,
// laid out in its rectangle: wrapped at the rectangle's width (or running on past it), aligned by
// a text anchor, lines spaced by lineSpacing. Sizes are canvas units. An Outline component on the
// same object draws an outline around the glyphs. Layout is cached until something that changes
// it changes; the backend caches the drawn glyphs.
#include <string>
#include <vector>

#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RichText.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
    Text() = default;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    // A font of the font library (FontLibrary::AddFont); 0 is the default CJK font.
    int Font() const { return font_; }
    void SetFont(int font);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool on);
    HorizontalWrapMode HorizontalOverflow() const { return wrap_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    TextAnchor alignment = TextAnchor::UpperLeft;

    // The laid-out lines at the current rectangle width.
    const std::vector<LaidOutLine>& Lines();
    // Width of the widest line without wrapping; height of the lines as wrapped now.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    bool DrawsSomething() const override { return true; }
    void Draw(RenderContext& context, Color color) override;

    std::string TypeName() const override { return "Text"; }
    ENGINE_CLONEABLE(Text)

protected:
    Text(const Text&) = default;

private:
    void Changed();
    std::vector<LaidOutLine> LayoutAt(float width) const;
    float WrapWidth() const;

    std::string text_;
    int fontSize_ = 24;
    int font_ = 0;
    bool bold_ = false;
    bool richText_ = true;
    HorizontalWrapMode wrap_ = HorizontalWrapMode::Wrap;
    float lineSpacing_ = 1.0f;

    // Layout cache.
    std::vector<LaidOutLine> lines_;
    float linesWidth_ = -1.0f;
    uint32_t linesGeneration_ = 0;
    Color linesColor_;
    bool linesValid_ = false;
};

// An outline around the glyphs of the Text on the same object.
class Outline : public Component {
public:
    Outline() = default;
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};  // canvas units; the larger component is the thickness

    Color GetEffectColor() const { return effectColor; }
    void SetEffectColor(Color c) { effectColor = c; }

    std::string TypeName() const override { return "Outline"; }
    ENGINE_CLONEABLE(Outline)

protected:
    Outline(const Outline&) = default;
};

}  // namespace engine
