/*
 * Turns clip JSON into float and text curves and samples those curves at a given time. Parse
 * checks everything while it reads, passing along the place in the JSON so that an error can name
 * the bad value, and leaves each track with at least one key in time order. Both Evaluate methods
 * rely on that order for their binary search. FromJson wraps Parse for callers that want a null
 * result and a message instead of an exception.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/anim/JsonRead.h"

namespace engine {

using namespace animjson;

// The two early returns hold the end values outside the keys and guarantee a key on both sides of
// the search result. With keys (0, 0.8) and (0.5, 1.0), time 0.25 gives 0.8 + 0.2 * 0.5 = 0.9.
// Where two inner keys share a time, the later one counts from that time on, which makes a jump.
float FloatCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const FloatKey& k) { return t < k.time; });
    const FloatKey& b = *it;
    const FloatKey& a = *(it - 1);
    const float span = b.time - a.time;
    return span <= 0.0f ? b.value : a.value + (b.value - a.value) * ((time - a.time) / span);
}

// Returns a reference into the curve, or to a static empty string when there are no keys, so the
// result must not outlive the curve.
const std::string& TextCurve::Evaluate(float time) const {
    static const std::string kEmpty;
    if (keys.empty()) return kEmpty;
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const TextKey& k) { return t < k.time; });
    return it == keys.begin() ? keys.front().value : (it - 1)->value;
}

AnimationClip AnimationClip::Parse(std::string name, const nlohmann::json& json, const std::string& at) {
    Object(json, at);
    AnimationClip clip;
    clip.name_ = std::move(name);
    clip.loop_ = BoolOr(json, "loop", false, at);
    float lastKey = 0.0f;
    // Shared by both kinds of track; addKey converts the value and stores it. Equal times pass the
    // order check, only a step back fails. Fail must not return, since the code after it uses what
    // was just checked.
    auto readKeys = [&](const nlohmann::json& track, const std::string& tat, auto&& addKey) {
        const std::string kat = Join(tat, "keys");
        auto it = track.find("keys");
        if (it == track.end()) Fail(kat, "missing");
        Array(*it, kat);
        if (it->empty()) Fail(kat, "needs at least one key");
        float prev = -1.0f;
        for (size_t i = 0; i < it->size(); ++i) {
            const std::string at2 = Join(kat, std::to_string(i));
            const auto& k = Array((*it)[i], at2);
            if (k.size() != 2) Fail(at2, "a key is [time, value]");
            const float t = Time(k[0], Join(at2, "0"));
            if (t < prev) Fail(at2, "keys must be in time order");
            prev = t;
            lastKey = std::max(lastKey, t);
            addKey(t, k[1], Join(at2, "1"));
        }
    };
    if (auto it = json.find("curves"); it != json.end()) {
        Array(*it, Join(at, "curves"));
        for (size_t i = 0; i < it->size(); ++i) {
            const std::string tat = Join(Join(at, "curves"), std::to_string(i));
            const auto& track = Object((*it)[i], tat);
            FloatCurve c;
            c.path = TextOr(track, "path", "", tat);
            c.property = RequiredText(track, "property", tat);
            readKeys(track, tat, [&](float t, const nlohmann::json& v, const std::string& vat) { c.keys.push_back({t, Number(v, vat)}); });
            clip.curves_.push_back(std::move(c));
        }
    }
    if (auto it = json.find("sprites"); it != json.end()) {
        Array(*it, Join(at, "sprites"));
        for (size_t i = 0; i < it->size(); ++i) {
            const std::string tat = Join(Join(at, "sprites"), std::to_string(i));
            const auto& track = Object((*it)[i], tat);
            TextCurve c;
            c.path = TextOr(track, "path", "", tat);
            c.property = TextOr(track, "property", "sprite", tat);
            readKeys(track, tat, [&](float t, const nlohmann::json& v, const std::string& vat) { c.keys.push_back({t, Text(v, vat)}); });
            clip.texts_.push_back(std::move(c));
        }
    }
    // lastKey is the latest key over all tracks, so a clip with neither tracks nor "length" has
    // length 0.
    clip.length_ = json.contains("length") ? Time(json["length"], Join(at, "length")) : lastKey;
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string name, const nlohmann::json& json, std::string* error) {
    // Copied first because name is moved into Parse before the catch block needs it.
    const std::string label = name;
    try {
        return std::make_shared<AnimationClip>(Parse(std::move(name), json, ""));
    } catch (const DataError& e) {
        if (error) *error = "animation clip '" + label + "': " + e.what();
        return nullptr;
    }
}

}  // namespace engine
