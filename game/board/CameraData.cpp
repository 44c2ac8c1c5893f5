/*
 * Reads the board camera's settings from a JSON object, key by key. The reader lambdas write a
 * field only when its value is good and otherwise add a line to errors, so one bad key leaves that
 * default in place and reading goes on. Only a document that is not an object gives no result, so
 * a caller that wants every key to be right must look at errors as well.
 */
#include "board/CameraData.h"

#include <nlohmann/json.hpp>

#include "Config/TuningFile.h"

#include "engine/math/MathJson.h"
#include "engine/system/Log.h"

namespace GameLogic {
namespace {

using json = nlohmann::json;

// Writes out only after all three members pass, so a half-right shake keeps its defaults. A
// missing member reads as null and fails the number test. A vibrato written as 20.0 is refused,
// since the JSON library holds it as a float.
bool ReadShake(const json& v, ShakeParams& out) {
    if (!v.is_object() || !v.value("duration", json()).is_number() || !v.value("strength", json()).is_number() ||
        !v.value("vibrato", json()).is_number_integer())
        return false;
    out = ShakeParams{v["duration"].get<float>(), v["strength"].get<float>(), v["vibrato"].get<int>()};
    return true;
}

}  // namespace

std::optional<CameraData> CameraData::Parse(const json& doc, std::vector<std::string>* errors) {
    if (!doc.is_object()) {
        if (errors) errors->push_back("the document is not an object");
        return std::nullopt;
    }
    auto error = [&](const char* key, const char* why) {
        if (errors) errors->push_back(std::string(key) + ": " + why);
    };
    CameraData d;
    auto shake = [&](const char* key, ShakeParams& out) {
        if (!doc.contains(key)) return error(key, "missing");
        if (!ReadShake(doc[key], out)) error(key, "not {\"duration\", \"strength\", \"vibrato\"}");
    };
    auto curve = [&](const char* key, engine::AnimationCurve& out) {
        if (!doc.contains(key)) return error(key, "missing");
        // Read into a local first, so a failed read or a curve without keys cannot disturb the
        // field.
        engine::AnimationCurve c;
        if (!engine::AnimationCurve::FromJson(doc[key], c) || c.Length() == 0) return error(key, "not a curve");
        out = std::move(c);
    };
    auto number = [&](const char* key, float& out) {
        if (!doc.contains(key)) return error(key, "missing");
        if (!doc[key].is_number()) return error(key, "not a number");
        out = doc[key].get<float>();
    };
    // Absent and null mean the same and are not errors: the field stays empty, and
    // CameraFollow::Step then works out the value from the resting view.
    auto optionalVector2 = [&](const char* key, std::optional<engine::Vector2>& out) {
        if (!doc.contains(key) || doc[key].is_null()) return;  // the resting view
        engine::Vector2 v;
        if (!engine::Vector2FromJson(doc[key], v)) return error(key, "not [x, y]");
        out = v;
    };
    shake("ShortShake", d.ShortShake);
    shake("LongShake", d.LongShake);
    curve("FollowSpeedCurve", d.FollowSpeedCurve);
    curve("SizeChangeCurve", d.SizeChangeCurve);
    optionalVector2("BoardOffset", d.BoardOffset);
    optionalVector2("BoardSize", d.BoardSize);
    number("BackDuration", d.BackDuration);
    number("LookDoorDuration", d.LookDoorDuration);
    number("LookDoorSize", d.LookDoorSize);
    if (!doc.contains("LookDoorPosition")) error("LookDoorPosition", "missing");
    else if (!engine::Vector3FromJson(doc["LookDoorPosition"], d.LookDoorPosition)) error("LookDoorPosition", "not [x, y, z]");
    return d;
}

CameraData CameraData::Load(const Config::TextSource& source) { return Config::LoadTuning<CameraData>(source, false); }

}  // namespace GameLogic
