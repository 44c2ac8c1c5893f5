// Feeds arbitrary settings texts to the settings store. Whatever the text holds, reading must not
// crash, and the store must read back what it writes with the same values (a store that cannot read
// what it wrote would lose the player's settings). The texts are read and written in memory; one
// input in 128 (picked by its bytes, so a crash reproduces) goes the whole way through the file in a
// private temporary directory, removed at exit: load, save, load again.
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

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
}

const char* kKeys[] = {"key_soundstate", "key_musicstate", "key_VibatorState", "GameAnalyticsUtil_isFirstLaunch",
                       "PlayerManager_latestSword", "Normal_CurLevelID", "Normal_GoalCompleteSign_1", "", "a"};

bool SameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// FNV-1a of the input: picks the inputs that go through the file.
uint32_t Hash(std::string_view bytes) {
    uint32_t h = 2166136261u;
    for (unsigned char c : bytes) h = (h ^ c) * 16777619u;
    return h;
}

void Query(engine::SettingsStore& store) {
    for (const char* key : kKeys) {
        (void)store.HasKey(key);
        (void)store.GetInt(key, 1);
        (void)store.GetFloat(key, 1.0f);
        (void)store.GetString(key, "x");
    }
}

void ExpectSame(engine::SettingsStore& store, engine::SettingsStore& again) {
    for (const char* key : kKeys) {
        if (store.HasKey(key) != again.HasKey(key)) std::abort();
        if (store.GetInt(key, 1) != again.GetInt(key, 1)) std::abort();
        if (!SameFloat(store.GetFloat(key, 1.0f), again.GetFloat(key, 1.0f))) std::abort();
        if (store.GetString(key, "x") != again.GetString(key, "x")) std::abort();
    }
    if (store.GetString("fuzz") != again.GetString("fuzz")) std::abort();
}

// Texts that are not UTF-8 are saved with replacement characters; this one is ASCII so it must
// come back exactly.
std::string AsciiOf(std::string_view bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size() && i < 64; ++i) text.push_back(static_cast<char>(0x20 + static_cast<unsigned char>(bytes[i]) % 0x5f));
    return text;
}

void ThroughTheFile(std::string_view bytes) {
    const auto file = g_dir / "settings.json";
    std::error_code ec;
    for (const char* suffix : {".bad", ".bad.1", ".bad.2"}) std::filesystem::remove(file.string() + suffix, ec);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    engine::SettingsStore store(file);
    Query(store);
    store.SetString("fuzz", AsciiOf(bytes));
    if (!store.Save()) std::abort();
    engine::SettingsStore again(file);
    ExpectSame(store, again);
}

void InMemory(std::string_view bytes) {
    engine::SettingsStore store(g_dir / "never-written.json");
    (void)store.ReadText(bytes);
    Query(store);
    store.SetString("fuzz", AsciiOf(bytes));
    const std::string written = store.WriteText();
    engine::SettingsStore again(g_dir / "never-written.json");
    if (!again.ReadText(written)) std::abort();
    ExpectSame(store, again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogSilence quiet;
    static bool ready = (Setup(), true);
    (void)ready;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (Hash(bytes) % 128 == 0) ThroughTheFile(bytes);
    else InMemory(bytes);
    return 0;
}
