/*
 * Turns the tuning JSON into a SelectionLineData. Parse starts from a struct full of defaults and
 * lets a Reader fetch one key after another, so a bad key costs only its own field and adds one
 * line to the error list. Only a document that is not an object yields nothing. Load passes the
 * text source on to the shared tuning loader.
 */
#include "board/SelectionLineData.h"

#include <nlohmann/json.hpp>

#include "Config/TuningFile.h"

#include "engine/system/Log.h"

namespace GameLogic {
namespace {

using json = nlohmann::json;

// Borrows the document and the error list, so it must not outlive the Parse call that made it. The
// list may be null, in which case problems are dropped silently.
struct Reader {
    const json& doc;
    std::vector<std::string>* errors;

    void Error(const std::string& key, const std::string& why) const {
        if (errors) errors->push_back(key + ": " + why);
    }
    // Whole numbers pass too, since is_number covers them: 2 in the file reads as 2.0.
    void Float(const char* key, float& out) const {
        auto it = doc.find(key);
        if (it == doc.end()) return Error(key, "missing");
        if (!it->is_number()) return Error(key, "not a number");
        out = it->get<float>();
    }
    void Text(const char* key, std::string& out) const {
        auto it = doc.find(key);
        if (it == doc.end()) return Error(key, "missing");
        if (!it->is_string()) return Error(key, "not a text");
        out = it->get<std::string>();
    }
    void Vector(const char* key, engine::Vector3& out) const {
        auto it = doc.find(key);
        if (it == doc.end()) return Error(key, "missing");
        // The size is tested before the elements are indexed, and every element before anything is
        // written, so a bad list never leaves the vector half filled. Four numbers are refused
        // just like two.
        if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() || !(*it)[2].is_number())
            return Error(key, "not three numbers");
        out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    }
    void Gradient(const char* key, engine::Gradient& out) const {
        auto it = doc.find(key);
        if (it == doc.end()) return Error(key, "missing");
        std::string why;
        // The reason given by the gradient parser becomes the text after the key in the error
        // list.
        if (!engine::Gradient::FromJson(*it, out, &why)) Error(key, why);
    }
};

}  // namespace

std::optional<SelectionLineData> SelectionLineData::Parse(const json& doc, std::vector<std::string>* errors) {
    if (!doc.is_object()) {
        if (errors) errors->push_back("the document is not an object");
        return std::nullopt;
    }
    // The member initialisers are the fallback values: without "Interval" in the file the field
    // stays 1.0 and the list gains "Interval: missing".
    SelectionLineData d;
    const Reader r{doc, errors};
    r.Vector("POS_OFFSET", d.PosOffset);
    r.Gradient("Color1", d.Color1);
    r.Gradient("Color2", d.Color2);
    r.Gradient("Color3", d.Color3);
    r.Gradient("Color4", d.Color4);
    r.Gradient("ColorAll", d.ColorAll);
    r.Gradient("ColorPlayer", d.ColorPlayer);
    r.Gradient("AttackColor", d.AttackColor);
    r.Text("ArrowPrefab", d.ArrowPrefab);
    r.Text("SelectRect", d.SelectRectPrefab);
    // Some JSON keys differ from their field names, as here and for "SelectRect", so renaming a
    // field must not change the key.
    r.Text("OriginalTipIcon", d.TipIconPrefab);
    r.Float("Interval", d.Interval);
    r.Float("Speed", d.Speed);
    r.Float("RotateDistance", d.RotateDistance);
    r.Float("NorChangeLength", d.NorChangeLength);
    r.Float("NorChangeSpeed", d.NorChangeSpeed);
    r.Float("AdvChangeLength", d.AdvChangeLength);
    r.Float("AdvChangeSpeed", d.AdvChangeSpeed);
    r.Vector("TipOffsetPos", d.TipOffsetPos);
    if (auto it = doc.find("EffectTipIcons"); it == doc.end() || !it->is_array()) {
        r.Error("EffectTipIcons", "missing or not a list");
    } else {
        for (const json& e : *it) {
            // Presence is tested before each lookup because operator[] on a const json object must
            // not be given an absent key.
            if (!e.is_object() || !e.contains("Type") || !e["Type"].is_number_integer() || !e.contains("Icon") || !e["Icon"].is_string()) {
                r.Error("EffectTipIcons", "an entry is not {\"Type\": number, \"Icon\": text}");
                continue;
            }
            // When two entries share a Type, the later icon replaces the earlier one.
            d.EffectTipIcons[static_cast<EEffectType>(e["Type"].get<int>())] = e["Icon"].get<std::string>();
        }
    }
    if (auto it = doc.find("SoundList"); it == doc.end() || !it->is_array()) {
        r.Error("SoundList", "missing or not a list");
    } else {
        // File order matters, since the sound is later picked by index. A skipped entry closes the
        // gap: "a", 5, "b" gives "a" at 0 and "b" at 1.
        for (const json& s : *it) {
            if (s.is_string()) d.SoundList.push_back(s.get<std::string>());
            else r.Error("SoundList", "an entry is not a text");
        }
    }
    return d;
}

SelectionLineData SelectionLineData::Load(const Config::TextSource& source) { return Config::LoadTuning<SelectionLineData>(source, false); }

}  // namespace GameLogic
