/*
 * Evaluates colour gradients and converts them to and from JSON. Colour and alpha are two
 * independent key lists, each sampled at the same t by one shared template and then joined into
 * one colour. SetKeys is where lists are sorted and empty ones replaced; the constructor and
 * FromJson both go through it, because sampling needs sorted lists with at least one key.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/math/JsonRead.h"
#include "engine/math/MathJson.h"

namespace engine {

namespace {

template <class Key>
void SortKeys(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Index of the first key at or after t, or the key count when all lie before t.
template <class Key>
size_t FirstAtOrAfter(const std::vector<Key>& keys, float t) {
    // Of several keys at exactly t, this finds the first.
    auto it = std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float v) { return k.time < v; });
    return static_cast<size_t>(it - keys.begin());
}

// Blends (or holds) a channel given by `get` across the keys at t.
template <class Key, class Get>
auto Sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get) {
    // Outside the keys the nearest end key holds, in either mode. In Fixed mode with keys at 0.5
    // and 1, t = 0.5 answers the first key and t = 0.6 already the second.
    size_t i = FirstAtOrAfter(keys, t);
    if (i >= keys.size()) return get(keys.back());
    if (i == 0 || mode == GradientMode::Fixed) return get(keys[i]);
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    float span = b.time - a.time;
    // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.25. On a key's own time f is 1, so that key's
    // value comes out.
    float f = span > 0.0f ? (t - a.time) / span : 1.0f;
    return get(a) + (get(b) - get(a)) * f;
}

}  // namespace

Gradient::Gradient() { SetKeys({}, {}); }

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // Each list gets its default separately, so a gradient may set just its colours and stay
    // opaque.
    if (colorKeys.empty()) colorKeys = {{Color::White(), 0.0f}, {Color::White(), 1.0f}};
    if (alphaKeys.empty()) alphaKeys = {{1.0f, 0.0f}, {1.0f, 1.0f}};
    SortKeys(colorKeys);
    SortKeys(alphaKeys);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    // NaN is replaced first, since it compares false with everything and would upset both the
    // clamp and the key search.
    t = std::isnan(t) ? 0.0f : Mathf::Clamp01(t);
    Color rgb = Sample(colorKeys_, t, mode_, [](const GradientColorKey& k) { return k.color; });
    float alpha = Sample(alphaKeys_, t, mode_, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

bool Gradient::FromJson(const nlohmann::json& j, Gradient& out, std::string* error) {
    using json_read::Fail;
    if (!j.is_object()) return Fail(error, "gradient: expected an object");
    GradientMode mode = GradientMode::Blend;
    if (auto m = j.find("mode"); m != j.end()) {
        // A value that is not a string compares unequal to both names and ends in the error, so no
        // type check is needed.
        if (*m == "Blend") mode = GradientMode::Blend;
        else if (*m == "Fixed") mode = GradientMode::Fixed;
        else return Fail(error, "mode: expected \"Blend\" or \"Fixed\"");
    }
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    if (auto list = j.find("colorKeys"); list != j.end()) {
        if (!list->is_array()) return Fail(error, "colorKeys: expected an array");
        for (size_t i = 0; i < list->size(); ++i) {
            const auto& k = (*list)[i];
            std::string at = "colorKeys[" + std::to_string(i) + "]";
            if (!k.is_object()) return Fail(error, at + ": expected an object");
            GradientColorKey key;
            if (!json_read::Float(k, "time", key.time, true, at, error)) return false;
            auto c = k.find("color");
            if (c == k.end()) return Fail(error, at + ".color: missing");
            // The colour reader's message is caught here so that the key's path can be put in
            // front of it, as in "colorKeys[1]." followed by the reason.
            std::string why;
            if (!ColorFromJson(*c, key.color, &why)) return Fail(error, at + "." + why);
            colors.push_back(key);
        }
    }
    if (auto list = j.find("alphaKeys"); list != j.end()) {
        if (!list->is_array()) return Fail(error, "alphaKeys: expected an array");
        for (size_t i = 0; i < list->size(); ++i) {
            const auto& k = (*list)[i];
            std::string at = "alphaKeys[" + std::to_string(i) + "]";
            if (!k.is_object()) return Fail(error, at + ": expected an object");
            GradientAlphaKey key;
            if (!json_read::Float(k, "time", key.time, true, at, error) ||
                !json_read::Float(k, "alpha", key.alpha, true, at, error)) {
                return false;
            }
            alphas.push_back(key);
        }
    }
    // Built only once everything has been read, so each early return above leaves `out` as it was.
    // SetKeys also covers lists that were absent or empty.
    Gradient g;
    g.SetKeys(std::move(colors), std::move(alphas));
    g.SetMode(mode);
    out = std::move(g);
    return true;
}

nlohmann::json Gradient::ToJson() const {
    nlohmann::json colors = nlohmann::json::array(), alphas = nlohmann::json::array();
    // Alpha is written as 1 because evaluation ignores a colour key's alpha; a differing stored
    // value is therefore not kept.
    for (const auto& k : colorKeys_) colors.push_back({{"time", k.time}, {"color", ColorToJson(k.color.WithAlpha(1.0f))}});
    for (const auto& k : alphaKeys_) alphas.push_back({{"time", k.time}, {"alpha", k.alpha}});
    return {{"mode", mode_ == GradientMode::Fixed ? "Fixed" : "Blend"}, {"colorKeys", colors}, {"alphaKeys", alphas}};
}

}  // namespace engine
