/*
 * Loads a text key once, then sends each change to both the store and the cache.
 */
#include "framework/storage/PrefsString.h"

#include "engine/system/Settings.h"

namespace Extend::PlayerPrefsValues {

PrefsString::PrefsString(std::string prefsKey, std::string defaultValue) : PrefsValue(std::move(prefsKey), std::move(defaultValue)) {
    _value = engine::Settings::GetString(_prefsKey, _value);
}

void PrefsString::SetValue(std::string value) {
    // Must come before the move below, which leaves value unspecified.
    engine::Settings::SetString(_prefsKey, value);
    _value = std::move(value);
}

}  // namespace Extend::PlayerPrefsValues
