#pragma once
// A message key that carries the argument types of its message. Adding a listener or sending
// through a typed key only compiles with those types, so a sender and a listener cannot disagree
// on the arguments of a key that is declared in MessageID.
#include <string_view>

#include "framework/messaging/Callback.h"

namespace Extend::Event {

template <class... Args>
class MessageKey {
public:
    using CallbackType = Callback<Args...>;

    constexpr explicit MessageKey(std::string_view key) : key_(key) {}
    // The text that travels on the bus.
    constexpr std::string_view Key() const { return key_; }

private:
    std::string_view key_;
};

}  // namespace Extend::Event
