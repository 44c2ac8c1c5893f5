#include "platform/SdkChannel.h"

#include <utility>

namespace {
std::unique_ptr<ISdkChannel>& Slot() {
    static std::unique_ptr<ISdkChannel> channel;
    return channel;
}
}  // namespace

void SdkChannel::Install(std::unique_ptr<ISdkChannel> channel) {
    // The old channel goes only after the new one is in place, so nothing sees a freed one.
    std::unique_ptr<ISdkChannel> old = std::exchange(Slot(), std::move(channel));
}

ISdkChannel* SdkChannel::Current() { return Slot().get(); }
