/*
 * Keeps a cached flag and an integer key in step: the constructor loads it, SetValue updates both.
 */
#include "framework/storage/PrefsBool.h"

#include "engine/system/Settings.h"

namespace Extend::PlayerPrefsValues {

PrefsBool::PrefsBool(std::string prefsKey, bool defaultValue) : PrefsValue(std::move(prefsKey), defaultValue) {
    // Tested first, so an absent key leaves the default that the base constructor cached.
    if (engine::Settings::HasKey(_prefsKey)) _value = engine::Settings::GetInt(_prefsKey) == 1;
}

std::string PrefsBool::ToString() const { return GetValue() ? "true" : "false"; }

void PrefsBool::SetValue(bool value) {
    _value = value;
    engine::Settings::SetInt(_prefsKey, value ? 1 : 0);
}

}  // namespace Extend::PlayerPrefsValues
