#pragma once
// The data of a skeletal-clip player: named parts drawn in list order (each shows one attachment
// at a time, resolved to a sprite name through the current skin), skins, named events, and
// animations with a duration, per-part attachment and placement keys, and events at times.
// JSON form (content files, one per skeleton; times in seconds):
//   { "parts":  [ {"name": "body", "attachment": "body"}, {"name": "sword", "attachment": "sword"} ],
//     "skins":  { "default":     { "body": {"body": "goblin_body"} },
//                 "skin_normal": { "sword": {"sword": "sword_0"} } },
//     "events": ["attack", "die"],
//     "animations": {
//       "attack": { "duration": 0.6,
//                   "parts": { "body": { "attachments": [[0, "body"], [0.3, "body_hit"], [0.5, null]],
//                                        "moves": [ {"time": 0, "x": 0, "y": 0},
//                                                   {"time": 0.3, "x": 0.2, "rotation": -10, "scale": [1.1, 1.1]} ] } },
//                   "events": [[0.3, "attack"]] } } }
// An attachment of null hides the part. "duration" defaults to the last key's time. A part's
// attachment name is looked up in the current skin, then in the "default" skin; a name in neither
// is the sprite name itself. Move keys are offsets from the part object's own placement, linear
// between keys; a missing field is 0 (scale: 1).
#include <nlohmann/json.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct SkeletalEventData {
    std::string name;
};

struct SkeletalPart {
    std::string name;
    std::string attachment;  // shown when no animation keys it; empty: hidden
};

struct PartMoveKey {
    float time = 0.0f;
    float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
};

struct PartTimeline {
    int part = 0;
    std::vector<std::pair<float, std::string>> attachments;  // time order
    std::vector<PartMoveKey> moves;                          // time order
};

struct SkeletalClip {
    std::string name;
    float duration = 0.0f;
    std::vector<PartTimeline> parts;
    std::vector<std::pair<float, const SkeletalEventData*>> events;  // time order
};

class SkeletonData {
public:
    // nullptr with `error` naming the skeleton and the bad value.
    static std::shared_ptr<const SkeletonData> FromJson(std::string name, const nlohmann::json& json, std::string* error);

    const std::string& Name() const { return name_; }
    const std::vector<SkeletalPart>& Parts() const { return parts_; }
    // nullptr when there is none of that name.
    const SkeletalClip* FindAnimation(std::string_view name) const;
    const SkeletalEventData* FindEvent(std::string_view name) const;
    bool HasSkin(std::string_view skin) const { return skins_.find(skin) != skins_.end(); }
    std::vector<std::string> SkinNames() const;
    // The sprite a part shows for an attachment under a skin (see the lookup order above).
    const std::string& ResolveSprite(std::string_view skin, int part, const std::string& attachment) const;
    int FindPart(std::string_view name) const;

private:
    using SkinMap = std::map<std::pair<int, std::string>, std::string>;
    std::string name_;
    std::vector<SkeletalPart> parts_;
    std::vector<std::unique_ptr<SkeletalEventData>> events_;  // stable addresses
    std::map<std::string, SkinMap, std::less<>> skins_;
    std::map<std::string, SkeletalClip, std::less<>> clips_;
};

}  // namespace engine
