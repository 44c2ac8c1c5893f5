#pragma once
// A clip of the state-machine animator: float keyframes (transform and other registered
// properties, linear between keys) and text keyframes (sprite swaps: each key holds from its time
// until the next), on objects named by paths relative to the animator's object ("" is the object
// itself). JSON form, times in seconds:
//   { "length": 0.5, "loop": false,
//     "curves":  [ {"path": "Content", "property": "scale.x", "keys": [[0, 0.8], [0.5, 1.0]]} ],
//     "sprites": [ {"path": "Icon", "keys": [[0, "star_off"], [0.25, "star_on"]]} ] }
// "length" defaults to the last key's time; a sprite track may name another text property with
// "property" (default "sprite").
#include <nlohmann/json.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct FloatKey {
    float time;
    float value;
};

struct FloatCurve {
    std::string path;
    std::string property;
    std::vector<FloatKey> keys;  // sorted by time, at least one
    float Evaluate(float time) const;
};

struct TextKey {
    float time;
    std::string value;
};

struct TextCurve {
    std::string path;
    std::string property = "sprite";
    std::vector<TextKey> keys;  // sorted by time, at least one
    // The key in force at `time` (the first key before the first time).
    const std::string& Evaluate(float time) const;
};

class AnimationClip {
public:
    // nullptr with `error` naming the clip and the bad value.
    static std::shared_ptr<AnimationClip> FromJson(std::string name, const nlohmann::json& json, std::string* error);
    // Used by the controller parser, which reports errors at its own place in the file.
    static AnimationClip Parse(std::string name, const nlohmann::json& json, const std::string& at);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loop() const { return loop_; }
    const std::vector<FloatCurve>& Curves() const { return curves_; }
    const std::vector<TextCurve>& TextCurves() const { return texts_; }

private:
    std::string name_;
    float length_ = 0.0f;
    bool loop_ = false;
    std::vector<FloatCurve> curves_;
    std::vector<TextCurve> texts_;
};

}  // namespace engine
