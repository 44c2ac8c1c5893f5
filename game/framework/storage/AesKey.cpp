/*
 * Resolves the save key on the first Get and caches it until Set replaces it or Reset drops it.
 */
#include "framework/storage/AesKey.h"

#include <cstdlib>
#include <optional>

#include "engine/system/Log.h"

namespace {

// The build's built-in key. Changing it makes every existing save unreadable.
constexpr std::string_view kBuiltInKey = "382915740261849305716284qmzvxtrk";

std::optional<std::string>& Current() {
    static std::optional<std::string> key;
    return key;
}

std::string Configured() {
    const char* env = std::getenv(AesKey::kEnvironmentVariable);
    // An unset variable and an empty one both fall through to the built-in key without a log line.
    if (env && *env) {
        if (AesKey::IsValid(env)) return env;
        // Never quote the value: it may be a real key with a typo.
        engine::Log::Error(std::string("the save key in ") + AesKey::kEnvironmentVariable +
                           " is not 24 digits followed by 8 lowercase letters; using the built-in key");
    }
    return std::string(kBuiltInKey);
}

}  // namespace

// The reference points into the cache: Set can change the text behind it and Reset ends it, so
// callers that keep the key need a copy.
const std::string& AesKey::Get() {
    auto& key = Current();
    if (!key) key = Configured();
    return *key;
}

bool AesKey::Set(std::string_view key) {
    if (!IsValid(key)) return false;
    Current() = std::string(key);
    return true;
}

void AesKey::Reset() { Current().reset(); }

bool AesKey::IsValid(std::string_view key) {
    // Checked first, so the indexing below stays within the text.
    if (key.size() != 32) return false;
    for (size_t i = 0; i < 24; ++i)
        if (key[i] < '0' || key[i] > '9') return false;
    for (size_t i = 24; i < 32; ++i)
        if (key[i] < 'a' || key[i] > 'z') return false;
    return true;
}
