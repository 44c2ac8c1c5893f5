/*
 * Hangs two independent listeners on the engine button's click: one plays the sound, the other
 * starts the cooldown. The cooldown clears the raycast flag of the graphic chosen in Awake and
 * leaves a one-shot Scheduler timer to set it again through ReEnable. Pointer events go to the
 * engine button first and then to the hover and press actions. OnDestroy undoes both listeners and
 * the timer.
 */
#include "framework/widgets/UIButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "framework/states/MDebug.h"
#include "framework/messaging/Scheduler.h"
#include "framework/sound/SoundManager.h"

namespace {
Extend::Event::Callback<> ReEnableOf(UIButton* self, void (UIButton::*fn)()) { return {self, fn, "ReEnable"}; }
}  // namespace

// The listener ids and the sound flag keep their defaults, so the copy's own Awake attaches fresh
// listeners. onHover and onPress are copied with whatever they captured.
UIButton::UIButton(const UIButton& other)
    : engine::Button(other), onHover(other.onHover), onPress(other.onPress), _btnSound(other._btnSound), _cdTimer(other._cdTimer),
      _raycaster(other._raycaster) {}

void UIButton::RemapReferences(const engine::CloneContext& ctx) {
    engine::Button::RemapReferences(ctx);
    _raycaster = ctx.Map(_raycaster);
}

void UIButton::Awake() {
    engine::Button::Awake();
    AttachSound(true);
    if (_cdTimer > 0.0f) AttachCooldown(true);
    // The button's own image is preferred; targetGraphic is the fallback and may be empty, in
    // which case a click logs the warning.
    if (auto* image = GetComponent<engine::Image>()) {
        _raycaster = static_cast<engine::Graphic*>(image);
    } else {
        _raycaster = targetGraphic;
    }
}

void UIButton::OnDestroy() {
    AttachSound(false);
    if (_cdTimer > 0.0f) AttachCooldown(false);
    // A click may have left a timer pending, which would otherwise call into a destroyed button.
    Scheduler::Instance().RemoveTimer(ReEnableOf(this, &UIButton::ReEnable));
}

engine::Graphic* UIButton::Raycaster() const { return _raycaster.Get(); }

void UIButton::AttachSound(bool on) {
    // The flag keeps repeated calls from adding a second listener, which would play the sound
    // twice per click.
    if (on && !_hasAddListener) {
        soundListener_ = OnClick().AddListener([this] { PlayClickSound(); }, Life());
        _hasAddListener = true;
    } else if (!on && _hasAddListener) {
        OnClick().RemoveListener(soundListener_);
        _hasAddListener = false;
    }
}

void UIButton::AttachCooldown(bool on) {
    if (on && cooldownListener_ == 0) {
        cooldownListener_ = OnClick().AddListener([this] { OnCooldownClick(); }, Life());
    } else if (!on && cooldownListener_ != 0) {
        OnClick().RemoveListener(cooldownListener_);
        cooldownListener_ = 0;
    }
}

void UIButton::PlayClickSound() {
    // The default is filled in at the first click, so BtnSound() can return an empty text before
    // that.
    if (_btnSound.empty()) _btnSound = kDefaultSound;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(_btnSound);
}

void UIButton::OnCooldownClick() {
    if (engine::Graphic* g = _raycaster.Get()) {
        g->raycastTarget = false;
    } else {
        MDebug::LogWarning(kNoRaycasterWarning);
    }
    // Dropping the pending timer first makes a further click restart the wait instead of leaving
    // an earlier timer to end it too soon.
    Scheduler::Instance().RemoveTimer(ReEnableOf(this, &UIButton::ReEnable));
    Scheduler::Instance().AddTimer(_cdTimer, false, ReEnableOf(this, &UIButton::ReEnable));
}

void UIButton::ReEnable() {
    if (engine::Graphic* g = _raycaster.Get()) g->raycastTarget = true;
}

void UIButton::SetCDTimer(float seconds) {
    // Both tests need the old _cdTimer, so it is assigned last. A change from 0.5 to 1 touches no
    // listener: OnCooldownClick reads the new value at the next click.
    if (_cdTimer <= 0.0f && seconds > 0.0f) AttachCooldown(true);
    if (_cdTimer > 0.0f && seconds <= 0.0f) AttachCooldown(false);
    _cdTimer = seconds;
}

void UIButton::SetBtnNeedSound(bool needSound) { AttachSound(needSound); }

void UIButton::SetBtnSound(const std::string& sound, bool needSound) {
    if (!sound.empty()) _btnSound = sound;
    AttachSound(needSound);
}

void UIButton::OnPointerDown(engine::PointerEventData& data) {
    engine::Button::OnPointerDown(data);
    if (onPress) onPress(true);
}

void UIButton::OnPointerUp(engine::PointerEventData& data) {
    engine::Button::OnPointerUp(data);
    if (onPress) onPress(false);
}

void UIButton::OnPointerEnter(engine::PointerEventData& data) {
    engine::Button::OnPointerEnter(data);
    if (onHover) onHover(true);
}

void UIButton::OnPointerExit(engine::PointerEventData& data) {
    engine::Button::OnPointerExit(data);
    if (onHover) onHover(false);
}

void UIButton::ReadFields(const engine::TemplateFields& fields) {
    _btnSound = fields.String("_btnSound", _btnSound);
    _cdTimer = fields.Float("_cdTimer", _cdTimer);
}
