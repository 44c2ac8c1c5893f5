#pragma once
// A typed value bound to one key of the engine's settings store. The value is read from the store
// once, by the constructor; later reads never go back to the store, so a change made to the key by
// other code (or by another object bound to the same key) is not seen. Derived classes write every
// change to the store at once (the store itself reaches disk only when the game saves it).
#include <string>
#include <utility>

namespace Extend::PlayerPrefsValues {

template <class T>
class PrefsValue {
public:
    virtual ~PrefsValue() = default;
    PrefsValue(const PrefsValue&) = delete;
    PrefsValue& operator=(const PrefsValue&) = delete;

    virtual std::string ToString() const = 0;
    virtual T GetValue() const { return _value; }
    // Caches the value only; derived classes also write it to the store.
    virtual void SetValue(T value) { _value = std::move(value); }

protected:
    PrefsValue(std::string prefsKey, T value) : _prefsKey(std::move(prefsKey)), _value(std::move(value)) {}

    std::string _prefsKey;
    T _value;
};

}  // namespace Extend::PlayerPrefsValues
