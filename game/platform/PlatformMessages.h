#pragma once
// Messages from the platform to scene objects, by object name and method name with one text: the
// SDK's answers and the input script's "message" lines both come in here. A message is posted
// for a frame and delivered at the start of that frame (never inside the call that caused it) to
// the components of the named object that take platform messages. A message to an unknown object,
// or one no receiver knows, is a warning and is dropped.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Scene;
}

class PlatformMessages {
public:
    PlatformMessages() = delete;

    // Delivers the due messages at the start of each frame of `scene`.
    static void Attach(engine::Scene& scene);
    // Delivered at the start of frame `frame` (the next frame when that one has begun already).
    static void Post(std::string object, std::string method, std::string text, uint64_t frame);
    // Delivered at the start of the next frame.
    static void PostNextFrame(std::string object, std::string method, std::string text);
    // Delivers one message now; false when no one took it.
    static bool Deliver(engine::Scene& scene, std::string_view object, std::string_view method, std::string_view text);
    // Drops every waiting message.
    static void Clear();
    static size_t Waiting();
};
