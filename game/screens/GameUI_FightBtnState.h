#pragma once
// The fight button's look: its image shows Normal, Highlight while a fight can be started, Press
// while held; a click drops the highlight. Sits on "Content/SelectTip/SelectBtnBG".
//
// Template fields: "TargetBtn" (UIButton reference), "TargetImage" (Image reference), "Normal",
// "Press", "Highlight" (sprite names, "UIAtlas/name").
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class TemplateFields;
}  // namespace engine
class UIButton;

class GameUI_FightBtnState : public engine::Component {
public:
    GameUI_FightBtnState() = default;

    engine::Ref<UIButton> TargetBtn;
    engine::Ref<engine::Image> TargetImage;
    std::string Normal, Press, Highlight;

    void SetHighlight(bool on);
    bool IsHighlight() const { return _isHighlight; }

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "GameUI_FightBtnState"; }
    ENGINE_CLONEABLE(GameUI_FightBtnState)
    void RemapReferences(const engine::CloneContext& ctx) override;

protected:
    // A copy has the settings, not the hooks on the button.
    GameUI_FightBtnState(const GameUI_FightBtnState& other)
        : engine::Component(other), TargetBtn(other.TargetBtn), TargetImage(other.TargetImage), Normal(other.Normal), Press(other.Press),
          Highlight(other.Highlight) {}
    void Awake() override;

private:
    void Show(const std::string& sprite);
    void OnPress(bool down);

    bool _isHighlight = false;
    bool _hooked = false;
};
