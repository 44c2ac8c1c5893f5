#pragma once
// Every SDK method the bridge calls, with the kind of its result. The bridge reads each result
// by this table and the desktop stand-in accepts an answer for a method only in its kind.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/SdkValue.h"

struct SdkMethod {
    std::string_view name;
    SdkKind result;
};

class SdkMethods {
public:
    SdkMethods() = delete;
    static const std::vector<SdkMethod>& All();
    // Nothing for a name the bridge never calls.
    static std::optional<SdkKind> ResultOf(std::string_view method);
};
