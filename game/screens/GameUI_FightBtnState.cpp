/*
 * Switches the fight button's image between three sprites as it is pressed, released and clicked.
 * _isHighlight remembers the look beneath the press, so a release returns to the right sprite.
 * Awake must run with TargetBtn already set, or the button is never hooked.
 */
#include "screens/GameUI_FightBtnState.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiComponents.h"
#include "framework/widgets/UIButton.h"

void GameUI_FightBtnState::Awake() {
    Show(Normal);
    UIButton* button = TargetBtn.Get();
    if (!button || _hooked) return;
    _hooked = true;
    engine::Ref<GameUI_FightBtnState> self(this);
    // onPress takes no lifetime, unlike the click listener, so it holds a Ref and does nothing
    // once this component is gone.
    button->onPress = [self](bool down) {
        if (GameUI_FightBtnState* s = self.Get()) s->OnPress(down);
    };
    button->OnClick().AddListener([this] { SetHighlight(false); }, Life());
}

void GameUI_FightBtnState::SetHighlight(bool on) {
    _isHighlight = on;
    Show(on ? Highlight : Normal);
}

void GameUI_FightBtnState::OnPress(bool down) {
    if (down) Show(Press);
    else Show(_isHighlight ? Highlight : Normal);
}

void GameUI_FightBtnState::Show(const std::string& sprite) {
    if (engine::Image* image = TargetImage.Get()) {
        // An empty name keeps the sprite that is on the image.
        if (!sprite.empty()) image->SetSprite(engine::UiComponents::ResolveSprite(sprite));
    }
}

void GameUI_FightBtnState::ReadFields(const engine::TemplateFields& fields) {
    if (auto* c = fields.ComponentAs<UIButton>("TargetBtn")) TargetBtn = c;
    if (auto* c = fields.ComponentAs<engine::Image>("TargetImage")) TargetImage = c;
    Normal = fields.String("Normal");
    Press = fields.String("Press");
    Highlight = fields.String("Highlight");
}

void GameUI_FightBtnState::RemapReferences(const engine::CloneContext& ctx) {
    TargetBtn = ctx.Map(TargetBtn);
    TargetImage = ctx.Map(TargetImage);
}
