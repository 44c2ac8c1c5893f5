/*
 * Carries one material unit through a flight and delivers it. Init hands over the unit and the
 * owning overlay, FlyToUI starts the move together with a timer of the same length, and Arrive,
 * run by that timer, announces the unit and returns the icon. Init has to come before each flight,
 * because Arrive empties Source.
 */
#include "screens/IGSUI_SourceFlyItem.h"

#include "Config/SourceData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/messaging/Scheduler.h"
#include "framework/sound/SoundManager.h"
#include "screens/InGameSourceUI.h"
#include "units/SourceInfo.h"

engine::RectTransform* IGSUI_SourceFlyItem::RTrans() const { return dynamic_cast<engine::RectTransform*>(GetTransform()); }

void IGSUI_SourceFlyItem::Init(InGameSourceUI* ui, std::shared_ptr<SourceInfo> source) {
    _pickupSourceUI = ui;
    Source = std::move(source);
    _flying = false;
}

void IGSUI_SourceFlyItem::FlyToUI(engine::Vector3 target, float seconds) {
    // The split ends where it was going (its last step may not have run yet this frame).
    engine::Tween::Kill(*GetTransform(), true);
    _flying = true;
    engine::Tween::LocalMove(*GetTransform(), target, seconds);
    // Arrival follows the timer, not the tween's end; Life() ties the timer to this component,
    // which the lambda captures as a bare pointer.
    Scheduler::Instance().AddTimer(seconds, false, Extend::Event::Callback<>([this] { Arrive(); }).Under(Life()));
}

void IGSUI_SourceFlyItem::Arrive() {
    _flying = false;
    // Taking the record out first leaves the icon empty before it is recycled, while the local
    // keeps the pointer in the message valid during the send.
    std::shared_ptr<SourceInfo> source = std::move(Source);
    Source.reset();
    if (source) {
        MessageCenter::SendMessage(MessageID::UI_INGAMESOURCE_ADD, source.get());
        const Config::SourceData* row = source->GetData();
        if (row && !row->SoundFlyUIComplete.empty())
            if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(row->SoundFlyUIComplete);
    }
    GetGameObject()->SetActive(false);
    // Comes after hiding, so the icon is already inactive when the overlay gets it back.
    if (InGameSourceUI* ui = _pickupSourceUI.Get()) ui->RecycleFlyItem(this);
    // The last holder of the one-unit record gives it back to its pool here.
}

void IGSUI_SourceFlyItem::ReadFields(const engine::TemplateFields& fields) {
    if (auto* c = fields.ComponentAs<engine::Image>("Img_Icon")) Img_Icon = c;
}

void IGSUI_SourceFlyItem::RemapReferences(const engine::CloneContext& ctx) { Img_Icon = ctx.Map(Img_Icon); }
