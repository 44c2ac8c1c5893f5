#pragma once
// The key-value settings store: int, float and string values by key. Loaded from its file when
// first used, written only by Save, and written atomically. A damaged file is moved aside and the
// store starts empty (one error log).
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SettingsStore {
public:
    // The store reads and writes `file`; it is not touched before the first use.
    explicit SettingsStore(std::filesystem::path file);

    int GetInt(const std::string& key, int defaultValue = 0);
    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    void SetInt(const std::string& key, int value);
    // A value that is not finite is refused with a warning (the file could not hold it).
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the file; false (with an error log) when it could not be written.
    bool Save();
    // The settings file's text: ReadText replaces every value with the ones the text holds (the
    // store counts as loaded, the file is not read); a damaged text leaves the store empty and gives
    // false with the reason in `error`. The file loader reads through it. WriteText is what Save
    // writes.
    bool ReadText(std::string_view text, std::string* error = nullptr);
    std::string WriteText();
    // Number of successful saves (tests use it to see when the game saved).
    int SaveCount() const { return saveCount_; }

    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    void EnsureLoaded();
    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool loaded_ = false;
    int saveCount_ = 0;
};

// The process-wide store the game uses. By default it lives in the persistent-data directory as
// "settings.json", made on first use; tests and the app may install another.
class Settings {
public:
    static SettingsStore& Store();
    // Replaces the store (nullptr: back to the default one, re-created on next use).
    static void Use(SettingsStore* store);

    static int GetInt(const std::string& key, int def = 0) { return Store().GetInt(key, def); }
    static float GetFloat(const std::string& key, float def = 0.0f) { return Store().GetFloat(key, def); }
    static std::string GetString(const std::string& key, const std::string& def = "") { return Store().GetString(key, def); }
    static void SetInt(const std::string& key, int v) { Store().SetInt(key, v); }
    static void SetFloat(const std::string& key, float v) { Store().SetFloat(key, v); }
    static void SetString(const std::string& key, const std::string& v) { Store().SetString(key, v); }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static bool Save() { return Store().Save(); }
};

}  // namespace engine
