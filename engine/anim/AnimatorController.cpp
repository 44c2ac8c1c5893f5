/*
 * Builds a controller from JSON and answers name lookups on it. FromJson works in order of
 * dependency: parameters and clips first, then the names of all states, and only then the
 * transitions that refer to them. Names become indexes into the controller's vectors on the way,
 * so the order of those vectors must not change afterwards. Bad data throws DataError from any
 * depth to one catch, so the caller gets a complete controller or nullptr.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/JsonRead.h"

namespace engine {

using namespace animjson;

// Linear search for an exact match. FromJson also calls it on the half-filled list, both to find
// duplicates and to turn transition targets into indexes.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Says nothing about the parameter's type: bools and triggers share one list, so a caller that
// needs one kind must compare the type too, as FromJson does.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// `error` may be null. Only DataError is caught here; an exception of another type passes through
// to the caller.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(std::string name, const nlohmann::json& json, std::string* error) {
    auto c = std::make_shared<AnimatorController>();
    c->name_ = name;
    try {
        Object(json, "");
        if (auto it = json.find("parameters"); it != json.end()) {
            Object(*it, "/parameters");
            // nlohmann::json keeps object keys sorted, so indexes follow the names and not the
            // order in the file: "open_ui" written before "isShow" still gives isShow 0 and
            // open_ui 1.
            for (auto& [pname, decl] : it->items()) {
                const std::string at = "/parameters/" + pname;
                AnimatorParameter p;
                p.name = pname;
                std::string type;
                // The short form, "isShow": "bool", cannot give a default, so the parameter starts
                // out false.
                if (decl.is_string()) {
                    type = decl.get<std::string>();
                } else {
                    Object(decl, at);
                    type = RequiredText(decl, "type", at);
                    p.defaultValue = BoolOr(decl, "default", false, at);
                }
                if (type == "bool") p.type = AnimatorParameterType::Bool;
                else if (type == "trigger") p.type = AnimatorParameterType::Trigger;
                else Fail(at, "type must be \"bool\" or \"trigger\"");
                c->parameters_.push_back(std::move(p));
            }
        }
        // Filled in step with clips_, so a position in one is the same position in the other.
        std::vector<std::string> clipNames;
        if (auto it = json.find("clips"); it != json.end()) {
            Object(*it, "/clips");
            for (auto& [cname, cj] : it->items()) {
                c->clips_.push_back(AnimationClip::Parse(cname, cj, "/clips/" + cname));
                clipNames.push_back(cname);
            }
        }
        auto sit = json.find("states");
        if (sit == json.end()) Fail("/states", "missing");
        Array(*sit, "/states");
        // An empty list must be refused: defaultState_ stays 0 when the data names no default, and
        // that index has to exist.
        if (sit->empty()) Fail("/states", "needs at least one state");
        // Names first, so transitions may point forward.
        for (size_t i = 0; i < sit->size(); ++i) {
            const std::string at = "/states/" + std::to_string(i);
            Object((*sit)[i], at);
            AnimatorStateData s;
            s.name = RequiredText((*sit)[i], "name", at);
            // Only the states before this one are in the list yet, so a match means an earlier
            // state has the same name.
            if (c->FindState(s.name) >= 0) Fail(Join(at, "name"), "state '" + s.name + "' is defined twice");
            c->states_.push_back(std::move(s));
        }
        // Reads the transitions of one state or the any-state list. Call it only once all state
        // names and parameters are in the controller, since it resolves both to indexes.
        auto readTransitions = [&](const nlohmann::json& list, const std::string& at) {
            std::vector<AnimatorTransition> out;
            Array(list, at);
            for (size_t i = 0; i < list.size(); ++i) {
                const std::string tat = Join(at, std::to_string(i));
                const auto& tj = Object(list[i], tat);
                AnimatorTransition t;
                const std::string to = RequiredText(tj, "to", tat);
                t.to = c->FindState(to);
                if (t.to < 0) Fail(Join(tat, "to"), "no state '" + to + "'");
                t.toSelf = BoolOr(tj, "toSelf", false, tat);
                // exitTime is in runs of the clip and may be above 1: 2.5 means halfway through
                // the third run.
                if (tj.contains("exitTime")) {
                    t.hasExitTime = true;
                    t.exitTime = Time(tj["exitTime"], Join(tat, "exitTime"));
                }
                // Shared by the shorthand and the "when" entries. The type check keeps a bool from
                // being used as a trigger, which would otherwise pass because the name exists.
                auto addTrigger = [&](const std::string& pname, const std::string& pat) {
                    const int p = c->FindParameter(pname);
                    if (p < 0 || c->parameters_[p].type != AnimatorParameterType::Trigger) Fail(pat, "no trigger '" + pname + "'");
                    t.conditions.push_back({p, true});
                };
                if (tj.contains("trigger")) addTrigger(Text(tj["trigger"], Join(tat, "trigger")), Join(tat, "trigger"));
                // Adds to the shorthand instead of replacing it: "trigger": "a" together with
                // "when": [{"bool": "b"}] gives two conditions, a set and b true.
                if (auto w = tj.find("when"); w != tj.end()) {
                    const std::string wat = Join(tat, "when");
                    Array(*w, wat);
                    for (size_t k = 0; k < w->size(); ++k) {
                        const std::string cat = Join(wat, std::to_string(k));
                        const auto& cj = Object((*w)[k], cat);
                        if (cj.contains("trigger")) {
                            addTrigger(Text(cj["trigger"], Join(cat, "trigger")), Join(cat, "trigger"));
                        } else {
                            const std::string pname = RequiredText(cj, "bool", cat);
                            const int p = c->FindParameter(pname);
                            if (p < 0 || c->parameters_[p].type != AnimatorParameterType::Bool) Fail(Join(cat, "bool"), "no bool '" + pname + "'");
                            t.conditions.push_back({p, BoolOr(cj, "value", true, cat)});
                        }
                    }
                }
                // An exit time alone is enough, as in {"to": "idle", "exitTime": 1.0}. With
                // neither, the transition would have nothing to wait for.
                if (t.conditions.empty() && !t.hasExitTime) Fail(tat, "a transition needs a condition or an exit time");
                out.push_back(std::move(t));
            }
            return out;
        };
        // Second pass over the same array. states_ no longer grows, so index i still matches the
        // JSON entry and the reference `s` stays valid.
        for (size_t i = 0; i < sit->size(); ++i) {
            const std::string at = "/states/" + std::to_string(i);
            const auto& sj = (*sit)[i];
            AnimatorStateData& s = c->states_[i];
            if (sj.contains("clip")) {
                const std::string clip = Text(sj["clip"], Join(at, "clip"));
                // A state without "clip" never gets here and keeps -1, which plays nothing; a name
                // that matches no clip is an error.
                for (size_t k = 0; k < clipNames.size(); ++k)
                    if (clipNames[k] == clip) s.clip = static_cast<int>(k);
                if (s.clip < 0) Fail(Join(at, "clip"), "no clip '" + clip + "'");
            }
            s.speed = NumberOr(sj, "speed", 1.0f, at);
            // Zero is allowed and holds the state at one point of its clip.
            if (s.speed < 0.0f) Fail(Join(at, "speed"), "speed must not be negative");
            if (sj.contains("transitions")) s.transitions = readTransitions(sj["transitions"], Join(at, "transitions"));
            if (auto h = sj.find("hooks"); h != sj.end()) {
                Array(*h, Join(at, "hooks"));
                for (size_t k = 0; k < h->size(); ++k) s.hooks.push_back(Text((*h)[k], Join(Join(at, "hooks"), std::to_string(k))));
            }
        }
        if (json.contains("anyState")) c->anyState_ = readTransitions(json["anyState"], "/anyState");
        if (json.contains("defaultState")) {
            const std::string d = Text(json["defaultState"], "/defaultState");
            c->defaultState_ = c->FindState(d);
            if (c->defaultState_ < 0) Fail("/defaultState", "no state '" + d + "'");
        }
    } catch (const DataError& e) {
        // e.what() already starts with the pointer, so a nameless first state of "door" reads:
        // animator controller 'door': /states/0/name: missing. The partly built controller is
        // freed on return.
        if (error) *error = "animator controller '" + name + "': " + e.what();
        return nullptr;
    }
    return c;
}

}  // namespace engine
