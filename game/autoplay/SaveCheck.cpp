/*
 * Checks that what the disk holds matches what the game holds, by turning both sides into JSON
 * objects and comparing them key by key. The player records go through one template and the
 * settings through a second store. All findings collect in one list, so a record that cannot be
 * read adds its line and the check goes on to the next.
 */
#include "autoplay/SaveCheck.h"

#include <nlohmann/json.hpp>

#include "engine/system/FileSystem.h"
#include "engine/system/Settings.h"
#include "framework/storage/FileUtils.h"
#include "progress/PlayerData.h"

namespace Autoplay {

namespace {

// Every member of `live` and of the stored text that is missing from one or differs.
template <class Json>
void Compare(const std::string& prefix, const std::string& file, const Json& stored, const Json& live, std::vector<std::string>& out) {
    for (auto it = live.begin(); it != live.end(); ++it) {
        // The key test has to come first: indexing a const JSON object with a missing key is
        // undefined.
        if (!stored.contains(it.key())) out.push_back(prefix + file + "." + it.key() + " is not in the file");
        else if (stored[it.key()] != it.value()) out.push_back(prefix + file + "." + it.key() + " differs from the game's state");
    }
    // Only missing keys are looked for here, since shared keys had their values compared above.
    for (auto it = stored.begin(); it != stored.end(); ++it)
        if (!live.contains(it.key())) out.push_back(prefix + file + "." + it.key() + " is in the file, not in the game's state");
}

template <class Record>
void CheckRecord(const std::string& prefix, const char* name, const Record& live, std::vector<std::string>& out) {
    const std::optional<Record> stored = FileUtils::LoadFile<Record>(name);
    if (!stored) {
        out.push_back(prefix + name + " does not read back");
        return;
    }
    // Both sides pass through the same to_json, so a difference comes from a value and not from
    // the file's layout.
    SaveFileJson a, b;
    to_json(a, *stored);
    to_json(b, live);
    Compare(prefix, name, a, b, out);
}

}  // namespace

std::vector<std::string> CheckSaves(int level, const PlayerData& live, engine::SettingsStore& settings) {
    const std::string prefix = "check-saves: level " + std::to_string(level) + ": ";
    std::vector<std::string> out;
    CheckRecord(prefix, PlayerData::BaseName, live.baseData, out);
    CheckRecord(prefix, PlayerData::SourceName, live.SourceRecord(), out);
    CheckRecord(prefix, PlayerData::EquipName, live.EquipRecord(), out);
    CheckRecord(prefix, PlayerData::ChestName, live.ChestRecord(), out);

    const std::string file = settings.File().filename().string();
    const std::optional<std::string> text = engine::fs::ReadFile(settings.File());
    // A second store takes the file's text, so the live settings are not overwritten by the check.
    engine::SettingsStore stored(settings.File().parent_path() / "check-saves.unused");
    std::string error;
    if (!text || !stored.ReadText(*text, &error)) {
        out.push_back(prefix + file + " does not read back" + (error.empty() ? std::string() : ": " + error));
        return out;
    }
    const nlohmann::json a = nlohmann::json::parse(stored.WriteText()), b = nlohmann::json::parse(settings.WriteText());
    Compare(prefix, file, a, b, out);
    return out;
}

}  // namespace Autoplay
