#pragma once
// The run's platform services on the desktop: the SDK stand-in as the SDK channel, the SDK log in
// the data directory, the platform messages, the platform's template components. The entry
// object prepares them before it builds the scene (so the bridge's "Initialize" is recorded) and
// attaches them once the screen root exists.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace PlatformServices {

struct Options {
    std::string sdkAnswersFile;          // --sdk-answers FILE (empty: none)
    std::vector<std::string> sdkFlags;   // --sdk KEY=VALUE, in order
};

// Reads the stand-in's answers (false, with `error` naming the bad file or key, when they are
// wrong), starts a new SDK log, installs the stand-in and registers the components.
bool Prepare(const Options& options, std::string* error);
// The stand-in's screens and the delivery of platform messages in `scene`.
void Attach(engine::Scene& scene);
// {"calls", "callbacks", "ignored", "exitDialog", "videoPanel", "channel"}: the SDK log's line
// counts, the messages no one took, how often the exit dialogue and the video panel were shown,
// and the channel name the stand-in answers.
nlohmann::json Report();
// Closes the log, removes the channel, drops waiting messages, resets the analytics.
void Stop();

}  // namespace PlatformServices
