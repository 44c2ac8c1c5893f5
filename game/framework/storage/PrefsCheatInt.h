#pragma once
// A stored whole number whose copy in memory stays masked (XOR with a per-object mask), so that
// scanning the process memory for the visible number does not find it. The settings store holds
// the plain number. Its text, comparisons and arithmetic all go through the unmasked value.
#include <string>

#include "framework/storage/PrefsInt.h"

namespace Extend::PlayerPrefsValues {

class PrefsCheatInt : public PrefsInt {
public:
    // Masks are drawn from the engine's shared generator in [0, kMaskBound).
    static constexpr int kMaskBound = 10000;

    // As PrefsInt (an empty key throws), then masks the cached number.
    PrefsCheatInt(std::string prefsKey, int defaultValue);

    int GetValue() const override { return Decrypt(_value, _cryptKey); }
    // Caches the masked number and writes the plain one to the store at once.
    void SetValue(int value) override;

    static int Encrypt(int value, int key) { return value ^ key; }
    static int Decrypt(int value, int key) { return value ^ key; }

    // SetValue(GetValue() + n) on `input`, which is returned.
    static PrefsCheatInt& Increment(PrefsCheatInt& input, int n);
    PrefsCheatInt& operator++() { return Increment(*this, 1); }
    PrefsCheatInt& operator--() { return Increment(*this, -1); }
    // Unlike PrefsInt, + and - change and store `input` in place and return it.
    friend PrefsCheatInt& operator+(PrefsCheatInt& input, int n) { return Increment(input, n); }
    friend PrefsCheatInt& operator-(PrefsCheatInt& input, int n) { return Increment(input, -n); }

private:
    int _cryptKey = 0;
};

}  // namespace Extend::PlayerPrefsValues
