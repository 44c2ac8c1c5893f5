#pragma once
// The board camera's tuning, from the file "Tuning/BoardCamera": the two shakes, the follow's speed
// and zoom curves, the area the view keeps inside (by default the resting view itself), the return
// and door-view times, and the door view.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Config/BuiltinText.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace GameLogic {

struct ShakeParams {
    float duration = 0.0f;  // seconds
    float strength = 0.0f;  // world units at the start, falling to 0
    int vibrato = 10;       // direction changes per second
};

struct CameraData {
    static constexpr const char* ResourceName = "Tuning/BoardCamera";

    ShakeParams ShortShake{0.15f, 0.12f, 20};
    ShakeParams LongShake{0.4f, 0.3f, 20};
    engine::AnimationCurve FollowSpeedCurve;  // follow speed factor over the follow time
    engine::AnimationCurve SizeChangeCurve;   // zoom-in (size decrease) over the follow time
    std::optional<engine::Vector2> BoardOffset;  // centre of the allowed area (default: resting position)
    std::optional<engine::Vector2> BoardSize;    // its size (default: the resting view)
    float BackDuration = 0.3f;
    float LookDoorDuration = 0.3f;
    float LookDoorSize = 12.0f;
    engine::Vector3 LookDoorPosition{0, 0, -10};

    static std::optional<CameraData> Parse(const nlohmann::json& doc, std::vector<std::string>* errors);
    static CameraData Load(const Config::TextSource& source = Config::LoadBuiltinText);
};

}  // namespace GameLogic
