/*
 * Builds, evaluates and serialises keyframed curves. Evaluate first brings the time into the key
 * range according to the wrap modes, then EvaluateInside finds the segment by binary search and
 * blends its two keys. That search relies on keys sorted by time, so the constructor, AddKey and
 * FromJson each keep that order. Keys may share a time, which makes a jump in the curve.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/math/JsonRead.h"
#include "engine/math/Mathf.h"

namespace engine {

// The stable sort matters for keys of equal time: the earlier one ends the segment before the jump
// and the later one starts the segment after it. With values 0 then 5 at time 1, the curve runs
// towards 0 and answers 5 at time 1 itself.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With both tangents equal to the slope, the cubic reduces to a line. From (0, 0) to (2, 4)
    // the slope is 2; equal times get 0 instead of a division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    // The index is taken before the insert, which may reallocate and invalidate the iterator. A
    // new key goes after existing keys of the same time.
    auto index = it - keys_.begin();
    keys_.insert(it, key);
    return static_cast<int>(index);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    // An infinite time has no position within a loop, so it gets the end value whatever the wrap
    // mode.
    if (std::isinf(time)) return time < 0 ? keys_.front().value : keys_.back().value;
    float first = keys_.front().time, last = keys_.back().time;
    float length = last - first;
    if (time < first || time > last) {
        WrapMode mode = time < first ? preWrap_ : postWrap_;
        // Keys that all share one time leave no span to wrap over, so they clamp too.
        if (mode == WrapMode::Clamp || !(length > 0.0f)) {
            return time < first ? keys_.front().value : keys_.back().value;
        }
        // The offset is measured from the first key, so a curve need not start at 0: with keys
        // from 1 to 3, time 3.5 is wrapped as offset 2.5 in a length of 2.
        time = first + (mode == WrapMode::Loop ? Mathf::Repeat(time - first, length)
                                               : Mathf::PingPong(time - first, length));
    }
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    // The first key whose time is past `time`; the segment runs from the key before it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // Reached when the time equals the last key's, since no key lies past it.
    if (next == keys_.end()) return keys_.back().value;
    if (next == keys_.begin()) return keys_.front().value;
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    float dt = k1.time - k0.time;
    if (!(dt > 0.0f)) return k1.value;
    // Checked before the blend, where an infinite tangent would spoil the sum. The held value
    // lasts until k1's time, when the next segment takes over.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    float s = (time - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Tangents are per unit of time but s runs from 0 to 1, hence the factor dt. On the line from
    // (0, 0) to (2, 4) at time 1, s = 0.5 and m0 = m1 = 4, giving 0.5 + 2 - 0.5 = 2.
    float m0 = k0.outTangent * dt, m1 = k1.inTangent * dt;
    return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * k1.value +
           (s3 - s2) * m1;
}

const char* WrapModeName(WrapMode mode) {
    switch (mode) {
        case WrapMode::Loop: return "Loop";
        case WrapMode::PingPong: return "PingPong";
        case WrapMode::Clamp: break;
    }
    return "Clamp";
}

// Compares with WrapModeName, so reading and writing share one spelling. The match is
// case-sensitive, and `out` is untouched when nothing matches.
bool WrapModeFromName(const std::string& name, WrapMode& out) {
    for (WrapMode m : {WrapMode::Clamp, WrapMode::Loop, WrapMode::PingPong}) {
        if (name == WrapModeName(m)) {
            out = m;
            return true;
        }
    }
    return false;
}

namespace {
bool ReadWrap(const nlohmann::json& j, const char* field, WrapMode& out, std::string* error) {
    auto it = j.find(field);
    // An absent field is no error; the caller's default stays.
    if (it == j.end()) return true;
    if (!it->is_string() || !WrapModeFromName(it->get<std::string>(), out)) {
        return json_read::Fail(error, std::string(field) + ": expected \"Clamp\", \"Loop\" or \"PingPong\"");
    }
    return true;
}
}  // namespace

bool AnimationCurve::FromJson(const nlohmann::json& j, AnimationCurve& out, std::string* error) {
    // Recurses just once, because the wrapped value is an object.
    if (j.is_array()) return FromJson(nlohmann::json{{"keys", j}}, out, error);  // keys alone
    if (!j.is_object()) return json_read::Fail(error, "curve: expected an object or an array of keys");
    // Filled apart from `out` and moved there at the end, so a fault halfway through changes
    // nothing for the caller.
    AnimationCurve curve;
    auto keys = j.find("keys");
    if (keys != j.end()) {
        if (!keys->is_array()) return json_read::Fail(error, "keys: expected an array");
        for (size_t i = 0; i < keys->size(); ++i) {
            const auto& k = (*keys)[i];
            std::string at = "keys[" + std::to_string(i) + "]";
            if (!k.is_object()) return json_read::Fail(error, at + ": expected an object");
            Keyframe key;
            if (!json_read::Float(k, "time", key.time, true, at, error) ||
                !json_read::Float(k, "value", key.value, true, at, error) ||
                !json_read::Tangent(k, "inTangent", key.inTangent, at, error) ||
                !json_read::Tangent(k, "outTangent", key.outTangent, at, error)) {
                return false;
            }
            curve.keys_.push_back(key);
        }
    }
    if (!ReadWrap(j, "preWrapMode", curve.preWrap_, error) || !ReadWrap(j, "postWrapMode", curve.postWrap_, error)) {
        return false;
    }
    // Keys were appended in file order, which need not be time order.
    std::stable_sort(curve.keys_.begin(), curve.keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    out = std::move(curve);
    return true;
}

nlohmann::json AnimationCurve::ToJson() const {
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& k : keys_) {
        keys.push_back({{"time", k.time},
                        {"value", k.value},
                        {"inTangent", json_read::TangentJson(k.inTangent)},
                        {"outTangent", json_read::TangentJson(k.outTangent)}});
    }
    return {{"keys", keys}, {"preWrapMode", WrapModeName(preWrap_)}, {"postWrapMode", WrapModeName(postWrap_)}};
}

}  // namespace engine
