/*
 * Loads an integer key once and writes each change through. ChangeValue and Increment both end in
 * the virtual SetValue, so a derived class that overrides it also handles their writes.
 */
#include "framework/storage/PrefsInt.h"

#include <cstdint>
#include <stdexcept>

#include "engine/system/Settings.h"

namespace Extend::PlayerPrefsValues {

namespace {
// Runs while the base is being built, so an empty key throws before the store is read.
std::string CheckedKey(std::string key) {
    if (key.empty()) throw std::invalid_argument("prefsKey must not be null or empty");
    return key;
}
}  // namespace

PrefsInt::PrefsInt(std::string prefsKey, int defaultValue) : PrefsValue(CheckedKey(std::move(prefsKey)), 0) {
    _value = engine::Settings::GetInt(_prefsKey, defaultValue);
}

std::string PrefsInt::ToString() const { return std::to_string(GetValue()); }

void PrefsInt::SetValue(int value) {
    _value = value;
    engine::Settings::SetInt(_prefsKey, value);
}

void PrefsInt::ChangeValue(int delta) { SetValue(Add(GetValue(), delta)); }

PrefsInt& PrefsInt::Increment(PrefsInt& value, int delta) {
    value.ChangeValue(delta);
    return value;
}

int PrefsInt::Add(int a, int b) {
    // Unsigned addition is defined on overflow: 2147483647 + 1 gives 2147483648, which converts to
    // -2147483648.
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace Extend::PlayerPrefsValues
