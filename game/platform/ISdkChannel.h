#pragma once
// Where the publisher SDK is reached: on a phone the app's current Android activity, on the
// desktop the stand-in. A call names the SDK method, passes the boxed arguments in order and
// reads the result as the kind asked for (none: the method returns nothing). A channel never
// answers a callback inside a call; its answers arrive as platform messages in a later frame.
#include <span>
#include <string_view>

#include "platform/SdkValue.h"

class ISdkChannel {
public:
    virtual ~ISdkChannel() = default;
    virtual SdkValue Call(std::string_view method, std::span<const SdkValue> args, SdkKind result) = 0;
};
