#pragma once
// The installed SDK channel of the run (the app installs the desktop stand-in at start-up, tests
// a recording one). The bridge asks for it at every call, so a replaced channel is never called
// through a kept pointer.
#include <memory>

#include "platform/ISdkChannel.h"

class SdkChannel {
public:
    SdkChannel() = delete;
    // Replaces the channel (nullptr: none; calls then return their kind's default).
    static void Install(std::unique_ptr<ISdkChannel> channel);
    static ISdkChannel* Current();
};
