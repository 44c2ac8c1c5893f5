/*
 * Turns the tuning JSON into a CurveData, one named field at a time. Parse starts from a default
 * object and passes each field to a small reader that checks the JSON type before storing
 * anything. A bad field costs only its own value, and the caller still gets a usable object with
 * the problems listed. Load connects this to a text source through the shared tuning loader.
 */
#include "Config/CurveData.h"

#include <nlohmann/json.hpp>

#include "Config/TuningFile.h"

#include "engine/math/MathJson.h"
#include "engine/system/Log.h"

namespace {

using nlohmann::json;

// Whole numbers pass too, so 2 and 2.0 both work, but the text "2" is refused and leaves out
// unchanged.
bool ReadFloat(const json& v, float& out) {
    if (!v.is_number()) return false;
    out = v.get<float>();
    return true;
}

// Parses into a local curve first, so a failure cannot leave the target half written. A curve
// without keys counts as a failure, which spares users of the result from handling an empty one
// that came from the file.
bool ReadCurve(const json& v, CurveKeys& out) {
    engine::AnimationCurve curve;
    if (!engine::AnimationCurve::FromJson(v, curve) || curve.Length() == 0) return false;
    out = std::move(curve);
    return true;
}

bool ReadVector2(const json& v, engine::Vector2& out) { return engine::Vector2FromJson(v, out); }

}  // namespace

std::optional<CurveData> CurveData::Parse(const json& doc, std::vector<std::string>* errors) {
    if (!doc.is_object()) {
        if (errors) errors->push_back("not a tuning object");
        return std::nullopt;
    }
    CurveData d;
    // The shared rule for one field. With "DropHeight": "2" the reader refuses the text, the
    // height keeps its default 0 and the message is "field DropHeight is not a number". A null
    // errors pointer silences the messages but changes nothing else. The name must match the JSON
    // key exactly.
    auto field = [&](const char* name, auto& target, auto reader, const char* expected) {
        auto it = doc.find(name);
        if (it == doc.end()) {
            if (errors) errors->push_back(std::string("field ") + name + " is missing");
        } else if (!reader(*it, target)) {
            if (errors) errors->push_back(std::string("field ") + name + " is not " + expected);
        }
    };
    const char* curve = "a curve {\"keys\": [{time, value, inTangent, outTangent}, ...]} with at least one key";
    const char* number = "a number";
    field("FallCurve", d.FallCurve, ReadCurve, curve);
    field("BossFallCurve", d.BossFallCurve, ReadCurve, curve);
    field("DropCurve", d.DropCurve, ReadCurve, curve);
    field("DropTime", d.DropTime, ReadVector2, "[x, y]");
    field("DropHeight", d.DropHeight, ReadFloat, number);
    field("BounceCurve", d.BounceCurve, ReadCurve, curve);
    field("BounceHeight", d.BounceHeight, ReadFloat, number);
    field("BounceTime", d.BounceTime, ReadFloat, number);
    field("MoveUpCurve", d.MoveUpCurve, ReadCurve, curve);
    field("MoveUpHeight", d.MoveUpHeight, ReadFloat, number);
    field("MoveUpScale", d.MoveUpScale, ReadFloat, number);
    field("MoveUpDuration", d.MoveUpDuration, ReadFloat, number);
    field("SourceFlyToUI", d.SourceFlyToUI, ReadFloat, number);
    field("SourceFlyToUIInterval", d.SourceFlyToUIInterval, ReadFloat, number);
    field("PlayerAttackMove", d.PlayerAttackMove, ReadCurve, curve);
    field("PlayerAttackMoveBoss", d.PlayerAttackMoveBoss, ReadCurve, curve);
    field("AttackDelayInit", d.AttackDelayInit, ReadFloat, number);
    field("AttackDelayDec", d.AttackDelayDec, ReadFloat, number);
    field("AttackDelayMin", d.AttackDelayMin, ReadFloat, number);
    field("AttackDelayBoss", d.AttackDelayBoss, ReadFloat, number);
    field("AttackCompleteDelay", d.AttackCompleteDelay, ReadFloat, number);
    field("RetractDelayToNext", d.RetractDelayToNext, ReadFloat, number);
    field("AttackAnimTimeScaleInit", d.AttackAnimTimeScaleInit, ReadFloat, number);
    field("AttackAnimTimeScaleInc", d.AttackAnimTimeScaleInc, ReadFloat, number);
    field("AttackAnimTimeScaleMax", d.AttackAnimTimeScaleMax, ReadFloat, number);
    // Without this check a file that leaves the field out would be reported as incomplete. If the
    // field is present but not a number, it is still reported and 0.3 stays.
    if (doc.contains("AttackDoorMoveDuration"))  // the one value with a default of its own
        field("AttackDoorMoveDuration", d.AttackDoorMoveDuration, ReadFloat, number);
    field("LevelNameEnter", d.LevelNameEnter, ReadCurve, curve);
    field("LevelNameExit", d.LevelNameExit, ReadCurve, curve);
    // Returned even when errors were added, so a caller that needs a complete file has to look at
    // the list as well.
    return d;
}

CurveData CurveData::Load(const Config::TextSource& source) { return Config::LoadTuning<CurveData>(source, true); }
