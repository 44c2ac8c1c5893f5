#pragma once
// The state-machine animator: plays the states of an AnimatorController on its object and the
// objects below it. Play a state by name, set triggers and bools, read the current state's
// normalised time (0 at its start, 1 at the end of one run of its clip; it keeps growing while the
// state lasts), and hook the states: hooks run when a state is entered, on every animator step
// while it is current, and when it is left.
//
// Frame: an enabled animator steps once per frame in the scene's Animation phase, after the late
// updates, on scaled game time (one frame hook per animator, added on enable, removed on disable,
// owned by the animator). Tests may call Step by hand instead.
//
// Enabling (also the object becoming active) starts the animator again in its default state with
// every parameter at its default; disabling stops it where it is and leaves the pose as it was.
// Transitions are immediate (no blending); at most one fires per step.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimationBindings.h"
#include "engine/anim/SpriteSet.h"
#include "engine/core/Component.h"

namespace engine {

class Animator;
class TemplateFields;

struct AnimatorStateInfo {
    std::string_view name;  // empty without a controller
    float normalizedTime = 0.0f;
    float time = 0.0f;    // seconds in the state (speed applied)
    float length = 0.0f;  // of its clip; 0 without one
    bool loop = false;
    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

// What a hook does; any member may be empty.
struct StateHooks {
    std::function<void(Animator&, const AnimatorStateInfo&)> onEnter;
    std::function<void(Animator&, const AnimatorStateInfo&)> onUpdate;
    std::function<void(Animator&, const AnimatorStateInfo&)> onExit;
};

// Hooks named in controller data ("hooks": ["UICloseAnimComplete"]) are made here, one set per
// animator that uses the controller; they are owned by that animator.
class AnimatorHookRegistry {
public:
    using Factory = std::function<StateHooks()>;
    static void Register(std::string name, Factory factory);
    static void Unregister(std::string_view name);
    static const Factory* Find(std::string_view name);
};

class Animator : public Component {
public:
    Animator() = default;
    std::string TypeName() const override { return "Animator"; }
    ENGINE_CLONEABLE(Animator)

    // Starts again in the controller's default state. nullptr leaves the animator empty.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }
    // Where the clips' "sprite" keys find their sprites (shared by copies of the object).
    void SetSprites(std::shared_ptr<const SpriteSet> sprites) { sprites_ = std::move(sprites); }

    // Goes to the state at once (its exit and enter hooks run, the pose is applied). False, with a
    // warning, when there is no such state.
    bool Play(std::string_view state, float normalizedTime = 0.0f);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;

    AnimatorStateInfo CurrentStateInfo() const;
    std::string_view CurrentStateName() const { return CurrentStateInfo().name; }
    float NormalizedTime() const { return CurrentStateInfo().normalizedTime; }

    // Hooks on the state of that name, until removed or until the owner is gone.
    int AddStateHook(std::string state, StateHooks hooks, LifetimeRef owner = {});
    void RemoveStateHook(int id);

    // Object-template fields: "controller" (the controller's JSON, inline; named after the
    // object), "atlas" (a sprite set of that atlas, asked for by name).
    void ReadFields(const TemplateFields& fields);

    // Advances the current state by `seconds`, fires at most one transition, applies the pose and
    // runs the current state's update hooks.
    void Step(float seconds);

protected:
    Animator(const Animator& other) : Component(other), controller_(other.controller_), sprites_(other.sprites_) { MakeDataHooks(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Hook {
        int id;
        std::string stateName;
        int state;  // index in the controller; -1 for a state the controller does not have
        StateHooks hooks;
        LifetimeRef owner;
        bool removed = false;
        bool fromData = false;
    };
    struct FloatBinding {
        Ref<GameObject> target;
        const AnimationBindings::FloatSetter* setter;
        const FloatCurve* curve;
    };
    struct TextBinding {
        Ref<GameObject> target;
        const AnimationBindings::TextSetter* setter;  // nullptr: the "sprite" property
        const TextCurve* curve;
    };
    enum class HookKind { Enter, Update, Exit };

    void Restart();
    void MakeDataHooks();
    void Enter(int state, float normalizedTime);
    bool TryTransition();
    bool ConditionsHold(const AnimatorTransition& t, bool fromAnyState) const;
    void Bind();
    void ApplyPose();
    // False when the animator was destroyed or changed state inside a hook.
    bool RunHooks(HookKind kind, int state);
    const AnimatorStateData* Current() const;
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    void WarnOnce(const std::string& key, const std::string& text) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const SpriteSet> sprites_;
    int state_ = -1;
    float time_ = 0.0f;
    bool entered_ = false;     // the current state's enter hooks have run
    uint64_t serial_ = 0;      // counts state entries, so hooks can tell the state changed under them
    std::vector<char> values_;  // per parameter
    std::vector<FloatBinding> floatBindings_;
    std::vector<TextBinding> textBindings_;
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    int hookDepth_ = 0;
    int frameHook_ = 0;
    mutable std::set<std::string> warned_;
};

}  // namespace engine
