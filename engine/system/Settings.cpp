/*
 * Holds typed settings in memory and converts them to and from JSON text, where each key maps to
 * an object with a type and a value. Getters, setters and deletes first go through EnsureLoaded,
 * which reads the file once and hands its text to ReadText. Changes stay in memory until Save
 * writes out what WriteText returns. The static functions at the end choose the store that callers
 * reach: an installed override, or else a default one built on demand.
 */
#include "engine/system/Settings.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <memory>
#include <utility>
#include <nlohmann/json.hpp>

#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"

namespace engine {

using nlohmann::json;

namespace {

// The value as an int; throws when it is not a whole number that fits (never converts with
// undefined behaviour).
int ReadInt(const json& v, const std::string& key) {
    if (v.is_number_integer()) {
        // Signed and unsigned numbers are each tested in their own type, so 3000000000 is refused
        // instead of wrapping to a negative int; it reaches the throw below.
        if (v.is_number_unsigned() ? std::in_range<int>(v.get<uint64_t>()) : std::in_range<int>(v.get<int64_t>())) return v.get<int>();
    } else if (v.is_number_float()) {
        const double d = v.get<double>();
        // A number written as 3.0 is accepted as 3, while 3.5 fails the trunc test. The range test
        // must precede the cast.
        if (std::isfinite(d) && std::trunc(d) == d && d >= INT_MIN && d <= INT_MAX) return static_cast<int>(d);
    }
    throw std::runtime_error("bad int value of " + key);
}

// The value as a finite float; throws otherwise.
float ReadFloat(const json& v, const std::string& key) {
    if (v.is_number()) {
        const double d = v.get<double>();
        // Whole numbers pass too, so 2 loads as 2.0f. The limit is tested on the double: 1e39
        // exceeds FLT_MAX and is refused.
        if (std::isfinite(d) && std::fabs(d) <= FLT_MAX) return static_cast<float>(d);
    }
    throw std::runtime_error("bad float value of " + key);
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

bool SettingsStore::ReadText(std::string_view text, std::string* error) {
    // Set before parsing, so that even a failed text counts as the load and no later access reads
    // the file over it.
    loaded_ = true;
    try {
        json doc = json::parse(text);
        if (!doc.is_object()) throw std::runtime_error("not an object");
        // Entries gather in a local map that replaces the old values only after all of them
        // passed; one bad entry rejects the whole text.
        std::map<std::string, Value> values;
        for (auto& [key, v] : doc.items()) {
            if (!v.is_object() || !v.contains("type") || !v.contains("value")) throw std::runtime_error("bad entry " + key);
            const std::string type = v.at("type").get<std::string>();
            const json& val = v.at("value");
            if (type == "int") values[key] = ReadInt(val, key);
            else if (type == "float") values[key] = ReadFloat(val, key);
            else if (type == "string") values[key] = val.get<std::string>();
            else throw std::runtime_error("bad type of " + key);
        }
        values_ = std::move(values);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        values_.clear();
        return false;
    }
}

void SettingsStore::EnsureLoaded() {
    if (loaded_) return;
    // Set first, so a missing file is looked for once and not again at every access.
    loaded_ = true;
    auto text = fs::ReadFile(file_);
    if (!text) return;  // no file yet: an empty store
    std::string error;
    if (ReadText(*text, &error)) return;
    auto aside = fs::MoveAside(file_);
    Log::Error("settings file " + file_.string() + " is damaged (" + error + "); starting with empty settings" +
               (aside ? ", the old file is kept as " + aside->string() : ""));
}

int SettingsStore::GetInt(const std::string& key, int def) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // Types are not converted: a key stored as the float 2.0 gives def here, just like an absent
    // key.
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return def;
}

float SettingsStore::GetFloat(const std::string& key, float def) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return def;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& def) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return def;
}

// Loading comes before the write, since a later load would replace the whole map and lose the new
// value.
void SettingsStore::SetInt(const std::string& key, int value) { EnsureLoaded(); values_[key] = value; }
void SettingsStore::SetFloat(const std::string& key, float value) {
    EnsureLoaded();
    // The file cannot hold infinities or NaN (JSON has none); storing one would damage the file.
    if (!std::isfinite(value)) {
        Log::Warning("setting " + key + " not changed: the value is not a finite number");
        return;
    }
    values_[key] = value;
}
void SettingsStore::SetString(const std::string& key, const std::string& value) { EnsureLoaded(); values_[key] = value; }

bool SettingsStore::HasKey(const std::string& key) {
    EnsureLoaded();
    return values_.count(key) != 0;
}

void SettingsStore::DeleteKey(const std::string& key) {
    EnsureLoaded();
    values_.erase(key);
}

void SettingsStore::DeleteAll() {
    // Without this load, the next access would read the file and bring the deleted values back.
    EnsureLoaded();
    values_.clear();
}

std::string SettingsStore::WriteText() {
    EnsureLoaded();
    json doc = json::object();
    for (auto& [key, v] : values_) {
        // The type is kept beside the value because the getters depend on it. A float widens to
        // double exactly, so it reads back unchanged.
        if (auto* i = std::get_if<int>(&v)) doc[key] = {{"type", "int"}, {"value", *i}};
        else if (auto* f = std::get_if<float>(&v)) doc[key] = {{"type", "float"}, {"value", *f}};
        else doc[key] = {{"type", "string"}, {"value", std::get<std::string>(v)}};
    }
    // A text that is not UTF-8 is written with replacement characters rather than failing the save.
    return doc.dump(2, ' ', false, json::error_handler_t::replace);
}

bool SettingsStore::Save() {
    // Temporaries of a write that a kill cut short (the file itself is always whole); as the save
    // records do, each save clears them: only this process writes its settings.
    fs::RemoveStaleTemporaries(file_);
    std::string error;
    // WriteText loads first, so saving an untouched store writes the file's settings back rather
    // than an empty object.
    if (!fs::WriteFileAtomic(file_, WriteText(), &error)) {
        Log::Error("settings not saved: " + error);
        return false;
    }
    ++saveCount_;
    return true;
}

namespace {
SettingsStore* g_override = nullptr;
std::unique_ptr<SettingsStore>& DefaultStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}
}  // namespace

SettingsStore& Settings::Store() {
    if (g_override) return *g_override;
    auto& store = DefaultStore();
    if (!store) store = std::make_unique<SettingsStore>(Paths::PersistentDataPath() / "settings.json");
    return *store;
}

// The installed store is not owned and must stay alive while in use. Null also destroys the
// default store, which drops its unsaved changes and invalidates references Store returned to it.
void Settings::Use(SettingsStore* store) {
    g_override = store;
    if (!store) DefaultStore().reset();
}

}  // namespace engine
