/*
 * Turns JSON values into colours, vectors and curve tangents, and writes them back as numbers,
 * arrays or strings. The colour and vector readers parse into a local buffer first and assign the
 * result only after the whole value has passed, so bad input leaves the caller's object as it was.
 * Array input goes through one shared routine that checks length and finiteness. Failures end in a
 * single helper that stores the message and yields false.
 */
#include "engine/math/MathJson.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/math/JsonRead.h"

namespace engine {

namespace json_read {

// The constant false lets a reader report and leave in one return statement; with a null `error`
// the message is dropped.
bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

// With `at` "keys[2]" and field "time" this gives "keys[2].time"; an empty `at` gives just "time",
// without a leading dot.
static std::string Path(const std::string& at, const char* field) {
    return at.empty() ? std::string(field) : at + "." + field;
}

bool Float(const nlohmann::json& obj, const char* field, float& out, bool required, const std::string& at,
           std::string* error) {
    auto it = obj.find(field);
    // An absent optional field counts as success and leaves `out` untouched, so the caller must
    // set its default before the call.
    if (it == obj.end()) return required ? Fail(error, Path(at, field) + ": missing") : true;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        return Fail(error, Path(at, field) + ": not a finite number");
    }
    out = it->get<float>();
    return true;
}

bool Tangent(const nlohmann::json& obj, const char* field, float& out, const std::string& at, std::string* error) {
    auto it = obj.find(field);
    // Strings have to be handled before Float, which rejects anything that is not a number. An
    // absent field falls through to Float and keeps the caller's value.
    if (it != obj.end() && it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        if (s == "Infinity") { out = INFINITY; return true; }
        if (s == "-Infinity") { out = -INFINITY; return true; }
        return Fail(error, Path(at, field) + ": expected a number, \"Infinity\" or \"-Infinity\"");
    }
    return Float(obj, field, out, false, at, error);
}

nlohmann::json TangentJson(float tangent) {
    // JSON numbers cannot express infinity, so it is written as the strings that Tangent accepts.
    // NaN has no such form and becomes 0.
    if (std::isinf(tangent)) return tangent > 0 ? "Infinity" : "-Infinity";
    if (std::isnan(tangent)) return 0.0f;
    return tangent;
}

}  // namespace json_read

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads n finite numbers from a JSON array of n (or, with `optional`, n - 1) entries.
bool Numbers(const nlohmann::json& j, float* out, size_t n, bool lastOptional, const char* what, std::string* error) {
    if (!j.is_array() || j.size() > n || j.size() < (lastOptional ? n - 1 : n)) {
        return json_read::Fail(error, std::string(what) + ": expected an array of " +
                                          (lastOptional ? std::to_string(n - 1) + " or " : "") + std::to_string(n) +
                                          " numbers");
    }
    // Entries are stored as they pass, so a failure at index 2 has already overwritten out[0] and
    // out[1]. An omitted last entry keeps what the caller put there.
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number() || !std::isfinite(j[i].get<double>())) {
            return json_read::Fail(error, std::string(what) + "[" + std::to_string(i) + "]: not a finite number");
        }
        out[i] = j[i].get<float>();
    }
    return true;
}

}  // namespace

bool ColorFromJson(const nlohmann::json& j, Color& out, std::string* error) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            uint8_t bytes[4] = {0, 0, 0, 255};
            bool ok = true;
            // Each step takes two digits after the '#': i = 0, 2, 4 for seven characters, and also
            // 6 for nine. "#FF8000" gives 255, 8 * 16 + 0 = 128 and 0, while alpha stays at its
            // preset 255.
            for (size_t i = 0; i + 1 < s.size() && ok; i += 2) {
                int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
                ok = hi >= 0 && lo >= 0;
                if (ok) bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
            }
            if (ok) {
                out = Color32(bytes[0], bytes[1], bytes[2], bytes[3]).ToColor();
                return true;
            }
        }
        return json_read::Fail(error, "colour: expected \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
    }
    // The preset 1 is the alpha of a three-entry array: [1, 0, 0] reads as opaque red.
    float c[4] = {0, 0, 0, 1};
    if (!Numbers(j, c, 4, true, "colour", error)) return false;
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
}

nlohmann::json ColorToJson(Color c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

bool Vector2FromJson(const nlohmann::json& j, Vector2& out, std::string* error) {
    float v[2] = {0, 0};
    if (!Numbers(j, v, 2, false, "vector", error)) return false;
    out = Vector2(v[0], v[1]);
    return true;
}

bool Vector3FromJson(const nlohmann::json& j, Vector3& out, std::string* error) {
    float v[3] = {0, 0, 0};
    if (!Numbers(j, v, 3, true, "vector", error)) return false;
    out = Vector3(v[0], v[1], v[2]);
    return true;
}

nlohmann::json VectorToJson(Vector2 v) { return nlohmann::json::array({v.x, v.y}); }
nlohmann::json VectorToJson(Vector3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }

}  // namespace engine
