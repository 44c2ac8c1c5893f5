#pragma once
// A whole number stored as an integer under one key of the settings store.
#include <string>

#include "framework/storage/PrefsValue.h"

namespace Extend::PlayerPrefsValues {

class PrefsInt : public PrefsValue<int> {
public:
    // Reads the stored number, `defaultValue` standing in for an absent key; writes nothing.
    // Throws std::invalid_argument("prefsKey must not be null or empty") for an empty key.
    PrefsInt(std::string prefsKey, int defaultValue);

    // The number in decimal.
    std::string ToString() const override;
    // Caches the number and writes it to the store at once.
    void SetValue(int value) override;
    // SetValue(GetValue() + delta). Arithmetic wraps around like a 32-bit register.
    void ChangeValue(int delta);
    // The same on `value`, which is returned.
    static PrefsInt& Increment(PrefsInt& value, int delta);

    // ++ and -- change the number by one and write it.
    PrefsInt& operator++() { return Increment(*this, 1); }
    PrefsInt& operator--() { return Increment(*this, -1); }
    // + and - give a plain number and store nothing.
    friend int operator+(const PrefsInt& value, int n) { return Add(value.GetValue(), n); }
    friend int operator-(const PrefsInt& value, int n) { return Add(value.GetValue(), -n); }

    operator int() const { return GetValue(); }

protected:
    // a + b with 32-bit wrap-around, never undefined.
    static int Add(int a, int b);
};

}  // namespace Extend::PlayerPrefsValues
