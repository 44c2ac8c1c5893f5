#include "framework/storage/PrefsCheatInt.h"

#include "engine/core/Random.h"
#include "engine/system/Settings.h"

namespace Extend::PlayerPrefsValues {

PrefsCheatInt::PrefsCheatInt(std::string prefsKey, int defaultValue) : PrefsInt(std::move(prefsKey), defaultValue) {
    // The base constructor cached the plain number; from here on only the masked one is kept.
    const int mask = engine::Random::Range(0, kMaskBound);
    _value = Encrypt(_value, mask);
    _cryptKey = mask;
}

void PrefsCheatInt::SetValue(int value) {
    _value = Encrypt(value, _cryptKey);
    engine::Settings::SetInt(_prefsKey, value);
}

PrefsCheatInt& PrefsCheatInt::Increment(PrefsCheatInt& input, int n) {
    input.SetValue(Add(input.GetValue(), n));
    return input;
}

}  // namespace Extend::PlayerPrefsValues
