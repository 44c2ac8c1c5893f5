#pragma once
// Values that cross the SDK bridge: boxed call arguments (text, 32-bit int, bool) and typed
// results (bool, int, 64-bit integer, float, double, text, or none).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

enum class SdkKind { None, Bool, Int, Long, Float, Double, Text };

using SdkValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;

// "none", "bool", "int", "long", "float", "double", "text".
const char* SdkKindName(SdkKind kind);
// The kind a value holds.
SdkKind SdkKindOf(const SdkValue& value);
// The value of a kind when nothing else is known: false, 0, "" (monostate for none).
SdkValue SdkDefaultOf(SdkKind kind);
// Strings, numbers and booleans as themselves, none as null.
nlohmann::json SdkValueToJson(const SdkValue& value);
