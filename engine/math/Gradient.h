#pragma once
// Colour gradients over [0, 1]: colour keys (RGB) and alpha keys, blended or held.
//
// JSON form:
//   {"mode": "Blend",
//    "colorKeys": [{"time": 0, "color": "#FF0000"}, {"time": 1, "color": [0, 0, 1]}],
//    "alphaKeys": [{"time": 0, "alpha": 1}, {"time": 1, "alpha": 0.5}]}
// A colour key's alpha is ignored. Missing key lists, or empty ones, mean opaque white, like a
// default gradient; "mode" is "Blend" (default) or "Fixed".
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;  // alpha unused
    float time = 0.0f;
    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    bool operator==(const GradientAlphaKey&) const = default;
};

// Blend interpolates between neighbouring keys; Fixed answers the first key at or after t.
enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    // White, fully opaque everywhere.
    Gradient();
    // Keys are sorted by time; empty lists become the default white or opaque keys.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
    GradientMode Mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    // The colour at t, t clamped to [0, 1].
    Color Evaluate(float t) const;

    // Reads the JSON form; on failure returns false, leaves `out` alone and says why in `error`.
    static bool FromJson(const nlohmann::json& j, Gradient& out, std::string* error = nullptr);
    nlohmann::json ToJson() const;

    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
