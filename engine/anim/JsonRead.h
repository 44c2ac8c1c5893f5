/*
 * Checks one JSON value at a time and hands it back as a plain C++ value or as the same reference.
 * The caller passes along the path walked so far, the readers of object members extend it with
 * Join, and every failure ends in Fail.
 */
#pragma once
// Small checked readers for the animation data files. Each throws DataError with the JSON pointer
// of the bad value; the public parsers catch it and report "<what> '<name>': <pointer>: <reason>".
#include <nlohmann/json.hpp>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine::animjson {

// A type of its own, so a parser's catch takes bad data only and lets other exceptions through.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Join("/states/0", "name") gives "/states/0/name"; an empty `at` stands for the root, so Join("",
// "clips") gives "/clips".
inline std::string Join(const std::string& at, const std::string& key) { return at + "/" + key; }

[[noreturn]] inline void Fail(const std::string& at, const std::string& why) { throw DataError(at + ": " + why); }

// Returns its argument, so a check can wrap the value where it is used. The reference lives only
// as long as the JSON it came from.
inline const nlohmann::json& Object(const nlohmann::json& v, const std::string& at) {
    if (!v.is_object()) Fail(at, "expected an object");
    return v;
}
inline const nlohmann::json& Array(const nlohmann::json& v, const std::string& at) {
    if (!v.is_array()) Fail(at, "expected an array");
    return v;
}
inline float Number(const nlohmann::json& v, const std::string& at) {
    if (!v.is_number()) Fail(at, "expected a number");
    const double d = v.get<double>();
    // Tested as a double, before narrowing to float, so huge values are reported and not rounded.
    // Integers pass too; exactly 1e9 is still accepted.
    if (!std::isfinite(d) || std::fabs(d) > 1e9) Fail(at, "number out of range");
    return static_cast<float>(d);
}
inline float Time(const nlohmann::json& v, const std::string& at) {
    const float t = Number(v, at);
    if (t < 0.0f) Fail(at, "time must not be negative");
    return t;
}
inline std::string Text(const nlohmann::json& v, const std::string& at) {
    if (!v.is_string()) Fail(at, "expected a string");
    return v.get<std::string>();
}
inline bool Bool(const nlohmann::json& v, const std::string& at) {
    if (!v.is_boolean()) Fail(at, "expected true or false");
    return v.get<bool>();
}

// Optional members: the default when the key is absent, a checked value when present.
inline float NumberOr(const nlohmann::json& obj, const char* key, float dflt, const std::string& at) {
    // Only a missing key gives the default. A key that is present with null or another wrong type
    // fails, so a mistake in the data is not hidden.
    auto it = obj.find(key);
    return it == obj.end() ? dflt : Number(*it, Join(at, key));
}
inline bool BoolOr(const nlohmann::json& obj, const char* key, bool dflt, const std::string& at) {
    auto it = obj.find(key);
    return it == obj.end() ? dflt : Bool(*it, Join(at, key));
}
inline std::string TextOr(const nlohmann::json& obj, const char* key, std::string dflt, const std::string& at) {
    auto it = obj.find(key);
    return it == obj.end() ? dflt : Text(*it, Join(at, key));
}
inline std::string RequiredText(const nlohmann::json& obj, const char* key, const std::string& at) {
    auto it = obj.find(key);
    // A missing key and a wrong type give different reasons under the same pointer. An empty
    // string counts as present.
    if (it == obj.end()) Fail(Join(at, key), "missing");
    return Text(*it, Join(at, key));
}

}  // namespace engine::animjson
