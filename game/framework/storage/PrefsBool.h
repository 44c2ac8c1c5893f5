#pragma once
// A flag stored as the integer 1 (true) or 0 (false) under one key of the settings store.
#include <string>

#include "framework/storage/PrefsValue.h"

namespace Extend::PlayerPrefsValues {

class PrefsBool : public PrefsValue<bool> {
public:
    // True when the stored integer is exactly 1 (so a stored 2 reads as false); `defaultValue`
    // when the key is absent. Writes nothing.
    PrefsBool(std::string prefsKey, bool defaultValue);

    // "true" or "false".
    std::string ToString() const override;
    // Caches the flag and writes 1 or 0 at once.
    void SetValue(bool value) override;

    operator bool() const { return GetValue(); }
};

}  // namespace Extend::PlayerPrefsValues
