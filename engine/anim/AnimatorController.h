#pragma once
// The data of a state-machine animator: parameters (bools and triggers), states that each play a
// clip, and transitions between them. Read from JSON (content files, one per controller):
//   { "parameters": { "isShow": "bool", "open_ui": "trigger", "isDoor": {"type": "bool", "default": true} },
//     "defaultState": "hide",                                  (default: the first state)
//     "clips": { "open": { ...clip, see AnimationClip.h... } },
//     "states": [
//       { "name": "open", "clip": "open", "speed": 1.0, "hooks": ["UICloseAnimComplete"],
//         "transitions": [
//           { "to": "idle", "exitTime": 1.0 },                 (when normalised time reaches 1)
//           { "to": "close", "trigger": "close_ui" },          (shorthand for one trigger condition)
//           { "to": "shown", "when": [ {"bool": "isShow", "value": true}, {"trigger": "open_ui"} ] } ] } ],
//     "anyState": [ { "to": "close", "trigger": "close_ui", "toSelf": false } ] }
// A transition fires when all its conditions hold (and its exit time is reached, when it has one);
// the triggers it tested are then consumed. "toSelf" (default false) lets an any-state transition
// restart the state it is already in. "hooks" name state hooks made by the registry in Animator.h.
#include <nlohmann/json.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;
};

struct AnimatorCondition {
    int parameter = -1;
    bool value = true;  // the bool's wanted value; triggers must be set
};

struct AnimatorTransition {
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised
    bool toSelf = false;
};

struct AnimatorStateData {
    std::string name;
    int clip = -1;  // index into Clips(); -1 plays nothing
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::string> hooks;
};

class AnimatorController {
public:
    // nullptr with `error` naming the controller and the bad value.
    static std::shared_ptr<const AnimatorController> FromJson(std::string name, const nlohmann::json& json, std::string* error);

    const std::string& Name() const { return name_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorStateData>& States() const { return states_; }
    const std::vector<AnimatorTransition>& AnyStateTransitions() const { return anyState_; }
    const std::vector<AnimationClip>& Clips() const { return clips_; }
    int DefaultState() const { return defaultState_; }
    // -1 when there is none of that name.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

private:
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorStateData> states_;
    std::vector<AnimatorTransition> anyState_;
    std::vector<AnimationClip> clips_;
    int defaultState_ = 0;
};

}  // namespace engine
