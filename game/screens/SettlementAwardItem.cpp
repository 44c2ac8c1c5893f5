/*
 * Runs one award row whose number climbs by one per pulse. ShowAnimNumber resets the row and sets
 * the target, then StartPulses runs at once or from a timer and turns the remaining difference
 * into tween loops. The timer and the tweens hang on anim_, so releasing it in StopAnim cancels
 * whichever stage is active. counting_ is true from the request until the last pulse and tells
 * StopAnim whether a final number is still owed.
 */
#include "screens/SettlementAwardItem.h"

#include "Config/Const.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/messaging/Scheduler.h"
#include "framework/sound/SoundManager.h"
#include "screens/ScreenAtlas.h"

using Extend::Event::Callback;

void SettlementAwardItem::SetIcon(std::shared_ptr<engine::Sprite> sprite, const std::string& name) {
    iconName_ = name;
    if (engine::Image* icon = ImgIcon.Get()) ScreenAtlas::SetImage(icon, std::move(sprite));
}

// num_ is stored even when the row has no text, because the pulses count from it.
void SettlementAwardItem::SetNum(int num) {
    num_ = num;
    if (engine::Text* text = TxtNum.Get()) text->SetText(std::to_string(num));
}

void SettlementAwardItem::ShowAnimNumber(int oldNum, int newNum, float duration, float delay) {
    (void)duration;
    // Releasing the previous run first keeps its pulses from adding to the number set below.
    StopAnim(false);
    SetNum(oldNum);
    target_ = newNum;
    ShowAddLabel(false);
    if (engine::Text* add = TxtAddNum.Get()) add->SetText("+" + std::to_string(newNum - oldNum));
    // With nothing to gain, the row stays at the old count with its label hidden and never enters
    // the counting state.
    if (newNum <= oldNum) return;
    counting_ = true;
    if (delay <= 0.0f) {
        StartPulses();
        return;
    }
    Scheduler::Instance().AddTimer(delay, false, Callback<>([this] { StartPulses(); }).Under(Life()).Under(anim_.Life()));
}

void SettlementAwardItem::StartPulses() {
    ShowAddLabel(true);
    engine::RectTransform* rt = RtAnim.Get();
    // From 5 to 8 this gives three pulses, showing 6, 7 and 8.
    const int pulses = target_ - num_;
    if (!rt || pulses <= 0) {
        // Without a part to pulse, the target is shown immediately, since counting_ is still true
        // here.
        StopAnim(true);
        return;
    }
    SetScale(kPulseFrom);
    engine::Tween::Scale(*rt, kPulseTo, delayTimeOneNumber)
        .SetLoops(pulses, engine::LoopType::Restart)
        .SetLink(anim_.Life())
        .OnStepComplete([this] {
            SetNum(num_ + 1);
            if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(Const::Sound::settlement_awardget);
        })
        .OnComplete([this, rt] {
            // Cleared before the closing tween, so a stop during that tween resets the scale but
            // leaves number and label alone.
            counting_ = false;
            engine::Tween::Scale(*rt, 1.0f, AnimTimeClose).SetLink(anim_.Life());
        });
}

void SettlementAwardItem::StopAnim(bool finish) {
    // Read before the flag is cleared, as it decides whether the target must still be shown.
    const bool wasCounting = counting_;
    anim_.Release();
    counting_ = false;
    if (!finish) return;
    SetScale(1.0f);
    if (wasCounting) {
        SetNum(target_);
        ShowAddLabel(true);
    }
}

void SettlementAwardItem::SetScale(float scale) {
    if (engine::RectTransform* rt = RtAnim.Get()) rt->SetLocalScale({scale, scale, 1.0f});
}

void SettlementAwardItem::ShowAddLabel(bool shown) {
    if (engine::Text* add = TxtAddNum.Get()) add->GetGameObject()->SetActive(shown);
}

void SettlementAwardItem::ReadFields(const engine::TemplateFields& fields) {
    if (auto* c = fields.ComponentAs<engine::Image>("ImgIcon")) ImgIcon = c;
    if (auto* c = fields.ComponentAs<engine::Text>("TxtNum")) TxtNum = c;
    if (auto* c = fields.ComponentAs<engine::Text>("TxtAddNum")) TxtAddNum = c;
    if (auto* c = fields.ComponentAs<engine::RectTransform>("RtAnim")) RtAnim = c;
}

// The copy constructor takes over the source row's references; mapping them makes a cloned row
// drive its own parts.
void SettlementAwardItem::RemapReferences(const engine::CloneContext& ctx) {
    ImgIcon = ctx.Map(ImgIcon);
    TxtNum = ctx.Map(TxtNum);
    TxtAddNum = ctx.Map(TxtAddNum);
    RtAnim = ctx.Map(RtAnim);
}
