// Feeds arbitrary settings files to the settings store. Whatever the file holds, reading must not
// crash, and after a save the store must read its own file back with the same values (a store that
// cannot read what it wrote would lose the player's settings). Files live in a private temporary
// directory that is removed at exit.
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/system/Log.h"
#include "engine/system/Settings.h"

namespace {

std::filesystem::path g_dir;

void RemoveDir() {
    std::error_code ec;
    std::filesystem::remove_all(g_dir, ec);
}

void Setup() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "fuzz_settings_file.XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    g_dir = tmpl;
    std::atexit(RemoveDir);
    engine::Log::SetStderr(false);
}

const char* kKeys[] = {"key_soundstate", "key_musicstate", "key_VibatorState", "GameAnalyticsUtil_isFirstLaunch",
                       "PlayerManager_latestSword", "Normal_CurLevelID", "Normal_GoalCompleteSign_1", "", "a"};

bool SameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (Setup(), true);
    (void)ready;
    const auto file = g_dir / "settings.json";
    std::error_code ec;
    for (const char* suffix : {".bad", ".bad.1", ".bad.2"}) std::filesystem::remove(file.string() + suffix, ec);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::SettingsStore store(file);
    for (const char* key : kKeys) {
        (void)store.HasKey(key);
        (void)store.GetInt(key, 1);
        (void)store.GetFloat(key, 1.0f);
        (void)store.GetString(key, "x");
    }
    // Texts that are not UTF-8 are saved with replacement characters; keep this one ASCII so it
    // must come back exactly.
    std::string text;
    for (size_t i = 0; i < size && i < 64; ++i) text.push_back(static_cast<char>(0x20 + data[i] % 0x5f));
    store.SetString("fuzz", text);
    if (!store.Save()) std::abort();

    engine::SettingsStore again(file);
    for (const char* key : kKeys) {
        if (store.HasKey(key) != again.HasKey(key)) std::abort();
        if (store.GetInt(key, 1) != again.GetInt(key, 1)) std::abort();
        if (!SameFloat(store.GetFloat(key, 1.0f), again.GetFloat(key, 1.0f))) std::abort();
        if (store.GetString(key, "x") != again.GetString(key, "x")) std::abort();
    }
    if (store.GetString("fuzz") != again.GetString("fuzz")) std::abort();
    return 0;
}
