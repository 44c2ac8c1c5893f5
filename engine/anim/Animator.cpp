/*
 * Runs a state machine of animation clips on a scene object. A hook in the scene's animation phase
 * calls Step, which moves time on, takes at most one transition, writes the pose and runs the
 * update hooks. Enter is the way into a new state for both Play and transitions: exit hooks, then
 * the switch, Bind, the first pose and the enter hooks. Hooks may call back into the animator, so
 * serial_ grows on every Enter that goes through and every Restart; code that has run hooks
 * compares it to learn whether its state is still the one playing.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"

namespace engine {

namespace {
std::map<std::string, AnimatorHookRegistry::Factory, std::less<>>& HookFactories() {
    static std::map<std::string, AnimatorHookRegistry::Factory, std::less<>> map;
    return map;
}
}  // namespace

void AnimatorHookRegistry::Register(std::string name, Factory factory) { HookFactories()[std::move(name)] = std::move(factory); }

void AnimatorHookRegistry::Unregister(std::string_view name) {
    if (auto it = HookFactories().find(name); it != HookFactories().end()) HookFactories().erase(it);
}

const AnimatorHookRegistry::Factory* AnimatorHookRegistry::Find(std::string_view name) {
    auto it = HookFactories().find(name);
    return it == HookFactories().end() ? nullptr : &it->second;
}

// Hooks made from the old controller's data are only marked here, because RunHooks may be walking
// the list by index. Hooks added by code stay and look up their state again by name. Restart must
// follow, since its Bind drops the bindings that point into the old controller's curves.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    for (Hook& h : hooks_) {
        if (h.fromData) h.removed = true;
        else h.state = controller_ ? controller_->FindState(h.stateName) : -1;
    }
    MakeDataHooks();
    Restart();
}

void Animator::ReadFields(const TemplateFields& fields) {
    if (fields.Has("controller")) {
        std::string error;
        const std::string name = GetGameObject() ? GetGameObject()->Name() : std::string("controller");
        // A controller that fails to parse is reported and the present one stays in place.
        if (auto c = AnimatorController::FromJson(name, fields.Json()["controller"], &error)) SetController(std::move(c));
        else fields.Error("controller", error);
    }
    if (fields.Has("atlas")) {
        auto set = std::make_shared<SpriteSet>();
        set->RequestAtlas(fields.String("atlas"));
        SetSprites(std::move(set));
    }
}

// Calls the factory once for every state that names the hook, so states do not share what it
// makes. A name has to be registered before the controller is set; an unknown one is skipped with
// a warning.
void Animator::MakeDataHooks() {
    if (!controller_) return;
    const auto& states = controller_->States();
    for (size_t i = 0; i < states.size(); ++i) {
        for (const std::string& name : states[i].hooks) {
            const AnimatorHookRegistry::Factory* make = AnimatorHookRegistry::Find(name);
            if (!make) {
                WarnOnce("hook:" + name, "animator controller '" + controller_->Name() + "': state '" + states[i].name +
                                             "' names the unknown hook '" + name + "'");
                continue;
            }
            hooks_.push_back({nextHookId_++, states[i].name, static_cast<int>(i), (*make)(), Life(), false, true});
        }
    }
}

// Goes back to the default state and parameter values without running exit hooks. Enter hooks wait
// for the next Step, as entered_ is false. Triggers start lowered, whatever default they carry.
void Animator::Restart() {
    state_ = controller_ ? controller_->DefaultState() : -1;
    time_ = 0.0f;
    entered_ = false;
    ++serial_;
    values_.assign(controller_ ? controller_->Parameters().size() : 0, 0);
    if (controller_)
        for (size_t i = 0; i < values_.size(); ++i)
            values_[i] = controller_->Parameters()[i].type == AnimatorParameterType::Bool && controller_->Parameters()[i].defaultValue;
    Bind();
}

// Enabling begins again from the default state, so a state or parameter set while disabled does
// not last.
void Animator::OnEnable() {
    Restart();
    if (Scene* scene = GetScene())
        frameHook_ = scene->AddFrameHook(FramePhase::Animation, [this] {
            if (IsActiveAndEnabled()) Step(Time::DeltaTime());
        }, Life());
}

void Animator::OnDisable() {
    if (frameHook_ && GetScene()) GetScene()->RemoveFrameHook(frameHook_);
    frameHook_ = 0;
}

const AnimatorStateData* Animator::Current() const {
    return controller_ && state_ >= 0 ? &controller_->States()[state_] : nullptr;
}

AnimatorStateInfo Animator::CurrentStateInfo() const {
    AnimatorStateInfo info;
    const AnimatorStateData* s = Current();
    if (!s) return info;
    info.name = s->name;
    info.time = time_;
    if (s->clip >= 0) {
        const AnimationClip& clip = controller_->Clips()[s->clip];
        info.length = clip.Length();
        info.loop = clip.Loop();
    }
    // Not wrapped for loops: 3 seconds into a 2 second clip gives 1.5. A state without a clip, or
    // with one of zero length, counts as finished at 1, so exit times up to 1 pass at once.
    info.normalizedTime = info.length > 0.0f ? time_ / info.length : 1.0f;
    return info;
}

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    // insert reports whether the key is new, which keeps a problem met on every frame to one line
    // in the log.
    if (warned_.insert(key).second) Log::Warning(text);
}

// A parameter of the wrong type is treated like a missing one: a warning and -1, which the callers
// turn into no change or false.
int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    const int p = controller_ ? controller_->FindParameter(name) : -1;
    if (p < 0 || controller_->Parameters()[p].type != type) {
        const char* kind = type == AnimatorParameterType::Bool ? "bool" : "trigger";
        const std::string where = GetGameObject() ? GetGameObject()->Path() : std::string("?");
        WarnOnce(std::string("param:") + std::string(name), "animator on " + where + ": no " + kind + " parameter '" + std::string(name) + "'");
        return -1;
    }
    return p;
}

// The trigger stays raised until a transition that tests it fires, ResetTrigger lowers it or the
// animator restarts.
void Animator::SetTrigger(std::string_view name) {
    if (int p = Parameter(name, AnimatorParameterType::Trigger); p >= 0) values_[p] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int p = Parameter(name, AnimatorParameterType::Trigger); p >= 0) values_[p] = 0;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const int p = Parameter(name, AnimatorParameterType::Trigger);
    return p >= 0 && values_[p];
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int p = Parameter(name, AnimatorParameterType::Bool); p >= 0) values_[p] = value;
}
bool Animator::GetBool(std::string_view name) const {
    const int p = Parameter(name, AnimatorParameterType::Bool);
    return p >= 0 && values_[p];
}

// The state may be unknown or the controller not set yet. The hook then keeps index -1, which
// RunHooks does not run, until SetController finds the name.
int Animator::AddStateHook(std::string state, StateHooks hooks, LifetimeRef owner) {
    const int index = controller_ ? controller_->FindState(state) : -1;
    hooks_.push_back({nextHookId_++, std::move(state), index, std::move(hooks), owner, false, false});
    return hooks_.back().id;
}

void Animator::RemoveStateHook(int id) {
    for (Hook& h : hooks_)
        if (h.id == id) h.removed = true;
    // Erasing during a run would shift the indices RunHooks is using; its outermost call clears
    // the marked hooks instead.
    if (hookDepth_ == 0) std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
}

bool Animator::RunHooks(HookKind kind, int state) {
    if (state < 0) return true;
    Ref<Animator> self(this);
    const uint64_t serial = serial_;
    ++hookDepth_;
    bool still = true;
    // Hooks added during the run lie beyond n and wait for a later one. The list does not shrink
    // meanwhile, because erasing needs a depth of zero.
    const size_t n = hooks_.size();
    for (size_t i = 0; i < n; ++i) {
        Hook& h = hooks_[i];
        if (h.removed || h.state != state) continue;
        if (!h.owner.Alive()) {
            h.removed = true;
            continue;
        }
        // Copied, because the hook may add others and make the vector move its elements, which
        // would leave h dangling.
        auto fn = kind == HookKind::Enter ? h.hooks.onEnter : kind == HookKind::Update ? h.hooks.onUpdate : h.hooks.onExit;
        if (!fn) continue;
        fn(*this, CurrentStateInfo());
        if (!self) return false;  // destroyed at once inside the hook: touch nothing
        // The hook switched state or restarted the animator, so the remaining hooks of the old
        // state are passed over.
        if (serial_ != serial) {
            still = false;
            break;
        }
    }
    --hookDepth_;
    if (hookDepth_ == 0) std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
    return still;
}

// Entering the state already playing is a full re-entry, with exit and enter hooks. The index must
// be valid for the present controller.
void Animator::Enter(int state, float normalizedTime) {
    if (entered_ && state_ >= 0) {
        const uint64_t serial = serial_;
        Ref<Animator> self(this);
        RunHooks(HookKind::Exit, state_);
        if (!self || serial_ != serial) return;  // an exit hook chose another state
    }
    state_ = state;
    // Raised before the pose and the enter hooks, so that callers further up see the change.
    ++serial_;
    entered_ = true;
    const AnimatorStateData& s = controller_->States()[state];
    const float length = s.clip >= 0 ? controller_->Clips()[s.clip].Length() : 0.0f;
    // A normalized time of 0.5 in a 2 second clip starts at 1 second; without a clip the time is
    // 0.
    time_ = normalizedTime * length;
    Bind();
    ApplyPose();
    RunHooks(HookKind::Enter, state_);
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    const int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        const std::string where = GetGameObject() ? GetGameObject()->Path() : std::string("?");
        WarnOnce("state:" + std::string(state), "animator on " + where + ": no state '" + std::string(state) + "'");
        return false;
    }
    Enter(index, normalizedTime);
    return true;
}

bool Animator::ConditionsHold(const AnimatorTransition& t, bool fromAnyState) const {
    // Without this, an any-state transition on a bool would restart its target on every step for
    // as long as the bool holds.
    if (fromAnyState && t.to == state_ && !t.toSelf) return false;
    if (t.hasExitTime && CurrentStateInfo().normalizedTime < t.exitTime) return false;
    for (const AnimatorCondition& c : t.conditions) {
        const bool v = values_[c.parameter] != 0;
        // A trigger only has to be raised, its condition's value is ignored; a bool has to equal
        // the value. With no conditions at all, the exit time alone decides.
        if (controller_->Parameters()[c.parameter].type == AnimatorParameterType::Trigger ? !v : v != c.value) return false;
    }
    return true;
}

bool Animator::TryTransition() {
    const auto fire = [&](const AnimatorTransition& t) {
        // Lowered before Enter, so a hook that raises the same trigger again is not undone.
        // Triggers the transition does not test stay raised.
        for (const AnimatorCondition& c : t.conditions)
            if (controller_->Parameters()[c.parameter].type == AnimatorParameterType::Trigger) values_[c.parameter] = 0;
        Enter(t.to, 0.0f);
    };
    // Any-state transitions come before the state's own, and within a list the first that holds
    // wins. The loops return right after firing because hooks may have replaced the controller
    // that owns the list.
    for (const AnimatorTransition& t : controller_->AnyStateTransitions())
        if (ConditionsHold(t, true)) {
            fire(t);
            return true;
        }
    for (const AnimatorTransition& t : controller_->States()[state_].transitions)
        if (ConditionsHold(t, false)) {
            fire(t);
            return true;
        }
    return false;
}

void Animator::Step(float seconds) {
    if (!controller_ || state_ < 0) return;
    Ref<Animator> self(this);
    // First step after a restart: the pose is written before the enter hooks run, and if none of
    // them changes state the same step goes on to move time.
    if (!entered_) {
        entered_ = true;
        ApplyPose();
        const uint64_t serial = serial_;
        RunHooks(HookKind::Enter, state_);
        if (!self || serial_ != serial) return;
    }
    // Time moves before transitions are tested, so an exit time crossed in this step takes effect
    // in it.
    time_ += std::max(0.0f, seconds) * Current()->speed;
    const uint64_t serial = serial_;
    TryTransition();
    if (!self) return;
    // After a transition Enter has already written the pose. The update hooks below then run for
    // the new state, in the same step as its enter hooks.
    if (serial_ == serial) ApplyPose();
    RunHooks(HookKind::Update, state_);
}

// Resolves the clip's paths and property names once per state entry, so posing needs no lookups.
// The bindings point at curves inside the controller and must be rebuilt whenever the state or the
// controller changes. A missing object or property costs just its own curve, and an object created
// later is picked up at the next Bind.
void Animator::Bind() {
    floatBindings_.clear();
    textBindings_.clear();
    const AnimatorStateData* s = Current();
    GameObject* root = GetGameObject();
    if (!s || s->clip < 0 || !root) return;
    const AnimationClip& clip = controller_->Clips()[s->clip];
    auto target = [&](const std::string& path) -> GameObject* {
        GameObject* o = path.empty() ? root : root->Find(path);
        if (!o) WarnOnce("path:" + path, "animator on " + root->Path() + ": clip '" + clip.Name() + "' animates the missing object '" + path + "'");
        return o;
    };
    for (const FloatCurve& c : clip.Curves()) {
        const auto* setter = AnimationBindings::FindFloat(c.property);
        if (!setter) {
            WarnOnce("prop:" + c.property, "animator on " + root->Path() + ": clip '" + clip.Name() + "' animates the unknown property '" + c.property + "'");
            continue;
        }
        if (GameObject* o = target(c.path)) floatBindings_.push_back({o, setter, &c});
    }
    for (const TextCurve& c : clip.TextCurves()) {
        // "sprite" is left without a setter on purpose: ApplyPose takes null to mean that it shows
        // the sprite itself, from this animator's own set.
        const auto* setter = c.property == "sprite" ? nullptr : AnimationBindings::FindText(c.property);
        if (!setter && c.property != "sprite") {
            WarnOnce("prop:" + c.property, "animator on " + root->Path() + ": clip '" + clip.Name() + "' animates the unknown property '" + c.property + "'");
            continue;
        }
        if (GameObject* o = target(c.path)) textBindings_.push_back({o, setter, &c});
    }
}

void Animator::ApplyPose() {
    if (floatBindings_.empty() && textBindings_.empty()) return;
    const AnimatorStateInfo info = CurrentStateInfo();
    float t = info.time;
    // With a length of 0.5, time 1.3 samples a looping clip at 0.3 and holds any other at 0.5.
    // Exactly at the length a loop is back at 0.
    if (info.length > 0.0f) t = info.loop ? std::fmod(t, info.length) : std::min(t, info.length);
    else t = 0.0f;
    for (const FloatBinding& b : floatBindings_)
        if (GameObject* o = b.target.Get()) (*b.setter)(*o, b.curve->Evaluate(t));
    for (const TextBinding& b : textBindings_) {
        GameObject* o = b.target.Get();
        if (!o) continue;
        const std::string& value = b.curve->Evaluate(t);
        if (b.setter) (*b.setter)(*o, value);
        else if (ShowSpriteByName(*o, value, sprites_.get()) == SpriteShown::NotInSet && !sprites_->Pending())
            WarnOnce("sprite:" + value, "animator on " + o->Path() + ": no sprite '" + value + "' in its sprite set");
    }
}

}  // namespace engine
