/*
 * Returns a shown effect object to the level pool by a timer. Showing arms the timer under the
 * life of _shown; hiding, showing again or recycling releases that life and so drops a pending
 * return.
 */
#include "board/EffectRecycle.h"

#include "board/HitEffectPiece.h"
#include "board/HitEffectSimulator.h"
#include "board/LevelPool.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/messaging/Scheduler.h"

namespace GameLogic {

void EffectRecycle::ReadFields(const engine::TemplateFields& f) { Duration = f.Float("Duration", Duration); }

void EffectRecycle::OnEnable() {
    // Has to come before the timer is armed, or it would cancel the new timer.
    _shown.Release();
    Scheduler::Instance().AddTimer(Duration, false, Extend::Event::Callback<>(this, "RecycleSelf", [this] { RecycleSelf(); }).Under(_shown.Life()));
}

void EffectRecycle::RecycleSelf() {
    // A direct call also drops the timer still waiting.
    _shown.Release();
    if (engine::GameObject* o = GetGameObject()) LevelPool::RecycleEffect(o->Name(), o);
}

void RegisterBoardEffectComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<HitEffectSimulator>("HitEffectSimulator");
    ComponentRegistry::Register<HitEffectPiece>("HitEffectPiece");
    ComponentRegistry::Register<EffectRecycle>("EffectRecycle");
}

}  // namespace GameLogic
