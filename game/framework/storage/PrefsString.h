#pragma once
// A text stored as a string under one key of the settings store.
#include <string>

#include "framework/storage/PrefsValue.h"

namespace Extend::PlayerPrefsValues {

class PrefsString : public PrefsValue<std::string> {
public:
    // Reads the stored text, `defaultValue` standing in for an absent key. Writes nothing.
    PrefsString(std::string prefsKey, std::string defaultValue);

    std::string ToString() const override { return GetValue(); }
    // Caches the text and writes it at once.
    void SetValue(std::string value) override;

    operator std::string() const { return GetValue(); }
};

}  // namespace Extend::PlayerPrefsValues
