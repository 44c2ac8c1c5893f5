#pragma once
// Keyframed curves: cubic Hermite segments between keys with in and out tangents (value per unit
// of time). Used for tuning values set with the scene and as tween eases.
//
// JSON form:
//   {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ...],
//    "preWrapMode": "Clamp", "postWrapMode": "Clamp"}
// Tangents default to 0 (flat); wrap modes to "Clamp" ("Loop" and "PingPong" also exist). A bare
// array of keys is read as a clamped curve with those keys.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes arriving at and leaving the key. A non-finite out tangent (or the next key's in
    // tangent) holds the value constant up to the next key.
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    constexpr bool operator==(const Keyframe&) const = default;
};

// What a curve answers for times before its first key (pre) or after its last key (post).
enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; keys of equal time keep their order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // Inserts a key in time order and returns its index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    const std::vector<Keyframe>& Keys() const { return keys_; }
    int Length() const { return static_cast<int>(keys_.size()); }
    // First and last key times; 0 for a curve without keys.
    float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    // The curve's value at `time`: 0 without keys, the key's value with one key.
    float Evaluate(float time) const;

    WrapMode PreWrapMode() const { return preWrap_; }
    WrapMode PostWrapMode() const { return postWrap_; }
    void SetPreWrapMode(WrapMode m) { preWrap_ = m; }
    void SetPostWrapMode(WrapMode m) { postWrap_ = m; }

    // Reads the JSON form. On failure returns false, leaves `out` alone and says why in `error`
    // (a field path and the fault, e.g. "keys[2].time: not a finite number").
    static bool FromJson(const nlohmann::json& j, AnimationCurve& out, std::string* error = nullptr);
    nlohmann::json ToJson() const;

    bool operator==(const AnimationCurve&) const = default;

private:
    float EvaluateInside(float time) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrap_ = WrapMode::Clamp;
    WrapMode postWrap_ = WrapMode::Clamp;
};

const char* WrapModeName(WrapMode mode);
bool WrapModeFromName(const std::string& name, WrapMode& out);

}  // namespace engine
