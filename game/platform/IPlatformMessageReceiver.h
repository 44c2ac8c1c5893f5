#pragma once
// A component that takes platform messages (the SDK's answers, by method name with one text).
#include <string_view>

class IPlatformMessageReceiver {
public:
    virtual ~IPlatformMessageReceiver() = default;
    // False when the method is not one this receiver knows (it warns and drops it).
    virtual bool OnPlatformMessage(std::string_view method, std::string_view text) = 0;
};
