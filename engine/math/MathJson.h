#pragma once
// JSON forms of the math value types, as content and object templates write them.
//   Color:   "#RRGGBB" or "#RRGGBBAA" (8-bit hex), or [r, g, b] / [r, g, b, a] with channels in 0..1
//            (alpha 1 when left out). Written as [r, g, b, a].
//   Vector2: [x, y].  Vector3: [x, y] or [x, y, z] (z 0 when left out).
// Readers return false on bad input, leave `out` alone and say why in `error`.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

bool ColorFromJson(const nlohmann::json& j, Color& out, std::string* error = nullptr);
nlohmann::json ColorToJson(Color c);
bool Vector2FromJson(const nlohmann::json& j, Vector2& out, std::string* error = nullptr);
bool Vector3FromJson(const nlohmann::json& j, Vector3& out, std::string* error = nullptr);
nlohmann::json VectorToJson(Vector2 v);
nlohmann::json VectorToJson(Vector3 v);

}  // namespace engine
