/*
 * Switches toggles on and off and keeps a group's members exclusive. A click or setter goes
 * through Toggle::Set, which may ask the group whether switching off is allowed, stores the new
 * state, and lets the group turn the others off before its own event is raised. Toggle and group
 * refer to each other through Ref, and either side checks for a target that has gone. Listeners
 * run in the middle of these steps, so the loops work on copies of the member list.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The listeners are left out on purpose of the member list, so a copy starts with none. The copied
// group reference does not register the copy; RemapReferences or Start does that.
Toggle::Toggle(const Toggle& o) : Selectable(o), graphic(o.graphic), isOn_(o.isOn_), group_(o.group_) {}

Toggle::~Toggle() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

void Toggle::RemapReferences(const CloneContext& ctx) {
    Selectable::RemapReferences(ctx);
    graphic = ctx.Map(graphic);
    ToggleGroup* mapped = ctx.Map(group_.Get());
    // Cleared before SetGroup so that it sees no old group to leave; the copy was never registered
    // with the one it was copied from.
    group_.Reset();
    SetGroup(mapped);
}

// Register ignores a toggle it already lists, so one that joined through SetGroup is not entered
// twice.
void Toggle::Start() {
    // A template may have set the group field directly: join it now.
    if (ToggleGroup* g = group_.Get()) g->Register(this);
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = group;
    if (group) {
        group->Register(this);
        // A toggle that joins while on wins over the members already on. Their events are raised,
        // but not its own, since its state did not change.
        if (isOn_) group->NotifyToggleOn(this, true);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.Get();
    // The last one on in a group that does not allow switching off stays on.
    if (!on && g && !g->allowSwitchOff && IsActiveAndEnabled()) {
        const auto active = g->ActiveToggles();
        // Refused only when this is the sole active toggle that is on; if two are on, either can
        // still be switched off.
        if (active.size() == 1 && active.front() == this) return;
    }
    isOn_ = on;
    // The group's pass can run listeners that destroy this toggle, so the reference is tested
    // before any member is used again.
    Ref<Toggle> self(this);
    if (on && g) g->NotifyToggleOn(this, notify);
    if (!self) return;
    ShowGraphic();
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void ToggleGroup::Register(Toggle* t) {
    // Entries whose toggle has gone are removed here and in Unregister, so the list does not keep
    // growing with dead references.
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // A listener may register or unregister toggles, which would invalidate a loop over toggles_
    // itself.
    const auto snapshot = toggles_;
    for (const Ref<Toggle>& r : snapshot) {
        Toggle* t = r.Get();
        if (!t || t == on || !t->isOn_) continue;
        // Written directly instead of through Set: if the toggle being turned on is inactive, Set
        // would see this one as the last active one and refuse.
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged_.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn_ && t->IsActiveAndEnabled()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool keep = allowSwitchOff;
    // Lifted for the pass because Set would otherwise keep the last active toggle on; the former
    // setting is put back afterwards.
    allowSwitchOff = true;
    const auto snapshot = toggles_;
    for (const Ref<Toggle>& r : snapshot)
        if (Toggle* t = r.Get()) t->Set(false, notify);
    allowSwitchOff = keep;
}

}  // namespace engine
