#pragma once
// Small readers shared by the JSON forms of engine/math (curves, gradients, colours, vectors).
// Each names the field it failed on, below `at` (a path such as "keys[2]").
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine::json_read {

// Stores `message` in `error` (when given) and returns false.
bool Fail(std::string* error, const std::string& message);
// Reads a finite number from obj[field]. A missing field is an error only when `required`.
bool Float(const nlohmann::json& obj, const char* field, float& out, bool required, const std::string& at,
           std::string* error);
// A curve tangent: a finite number, or "Infinity" / "-Infinity" for a held value. Optional.
bool Tangent(const nlohmann::json& obj, const char* field, float& out, const std::string& at, std::string* error);
nlohmann::json TangentJson(float tangent);

}  // namespace engine::json_read
