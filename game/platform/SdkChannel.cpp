#include "platform/SdkChannel.h"

#include <utility>

#include "engine/core/Ref.h"

namespace {
std::unique_ptr<ISdkChannel>& Slot() {
    // A channel may hold tracked objects (the stand-in's screens own their listeners by a token):
    // the table of tracked objects is made first, so that it outlives a channel left at exit.
    engine::detail::TrackTable::Get();
    static std::unique_ptr<ISdkChannel> channel;
    return channel;
}
}  // namespace

void SdkChannel::Install(std::unique_ptr<ISdkChannel> channel) {
    // The old channel goes only after the new one is in place, so nothing sees a freed one.
    std::unique_ptr<ISdkChannel> old = std::exchange(Slot(), std::move(channel));
}

ISdkChannel* SdkChannel::Current() { return Slot().get(); }
