#pragma once
// The game's button: the engine button plus a click sound (default "btn_click"), a click cooldown
// (0.5 s of game time by default; 0 or less: none) that switches the button's touch target off and
// back on through the global Scheduler, and hover / press actions.
//
// Template fields: "_btnSound" (text), "_cdTimer" (seconds).
#include <functional>
#include <string>

#include "engine/ui/Button.h"

namespace engine {
class Graphic;
class TemplateFields;
}  // namespace engine

class UIButton : public engine::Button {
public:
    static constexpr const char* kDefaultSound = "btn_click";
    static constexpr const char* kNoRaycasterWarning = "按钮的碰撞检测图片为空，可能导致按钮CD控制失败";

    UIButton() = default;

    std::function<void(bool)> onHover;
    std::function<void(bool)> onPress;

    float CDTimer() const { return _cdTimer; }
    // From none to some attaches the cooldown, from some to none detaches it.
    void SetCDTimer(float seconds);
    // Attaches or detaches the click sound.
    void SetBtnNeedSound(bool needSound);
    // A non-empty sound replaces the click sound; then as SetBtnNeedSound.
    void SetBtnSound(const std::string& sound, bool needSound);
    const std::string& BtnSound() const { return _btnSound; }
    bool HasClickSound() const { return _hasAddListener; }
    // The graphic whose touch-target flag the cooldown switches.
    engine::Graphic* Raycaster() const;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

    // The game's fields; the engine button's are read by its own reader (see UIWidgets).
    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "UIButton"; }
    ENGINE_CLONEABLE(UIButton)
    void RemapReferences(const engine::CloneContext& ctx) override;

protected:
    // A copy has the settings, none of the listeners.
    UIButton(const UIButton& other);
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayClickSound();
    void OnCooldownClick();
    void ReEnable();
    void AttachSound(bool on);
    void AttachCooldown(bool on);

    std::string _btnSound;
    bool _hasAddListener = false;
    float _cdTimer = 0.5f;
    engine::Ref<engine::Graphic> _raycaster;
    int soundListener_ = 0;
    int cooldownListener_ = 0;
};
