/*
 * Keeps one queue for the whole process, each message stamped with the frame it is due, and hands
 * out the due ones from a hook in the Input phase. Post only appends; DeliverDue takes the due
 * messages out and passes them to Deliver, which offers each to the receivers on the named object.
 * The queue belongs to no scene, so without Clear between runs leftovers would reach the next
 * scene attached.
 */
#include "platform/PlatformMessages.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"
#include "platform/IPlatformMessageReceiver.h"
#include "platform/SdkCallLog.h"

namespace {

struct Message {
    uint64_t frame;
    std::string object, method, text;
};

std::vector<Message>& Queue() {
    static std::vector<Message> queue;
    return queue;
}

void DeliverDue(engine::Scene& scene) {
    const uint64_t now = engine::Time::FrameCount();
    std::vector<Message> due;
    std::vector<Message>& queue = Queue();
    // Due messages leave the queue before the first is delivered, because a receiver may post
    // again and a growing vector would invalidate the iterator. They keep their posting order,
    // even when their frames differ.
    for (auto it = queue.begin(); it != queue.end();) {
        if (it->frame <= now) {
            due.push_back(std::move(*it));
            it = queue.erase(it);
        } else {
            ++it;
        }
    }
    // Answers posted while these run wait for a later frame.
    for (const Message& m : due) PlatformMessages::Deliver(scene, m.object, m.method, m.text);
}

}  // namespace

void PlatformMessages::Attach(engine::Scene& scene) {
    engine::Scene* s = &scene;
    scene.AddFrameHook(engine::FramePhase::Input, [s] { DeliverDue(*s); });
}

void PlatformMessages::Post(std::string object, std::string method, std::string text, uint64_t frame) {
    // Inside a frame that frame's start has passed: the message waits for the next one.
    const uint64_t earliest = engine::Time::FrameCount() + 1;
    // At frame count 10, a request for frame 7 or 10 is stored as 11, and one for 15 stays 15.
    Queue().push_back(Message{frame < earliest ? earliest : frame, std::move(object), std::move(method), std::move(text)});
}

void PlatformMessages::PostNextFrame(std::string object, std::string method, std::string text) {
    Post(std::move(object), std::move(method), std::move(text), engine::Time::FrameCount() + 1);
}

bool PlatformMessages::Deliver(engine::Scene& scene, std::string_view object, std::string_view method, std::string_view text) {
    engine::GameObject* target = scene.FindByName(object, true);
    bool taken = false, anyReceiver = false;
    if (target) {
        std::vector<IPlatformMessageReceiver*> receivers;
        for (const auto& c : target->Components())
            if (auto* r = dynamic_cast<IPlatformMessageReceiver*>(c.get()); r && !c->IsDestroying()) receivers.push_back(r);
        for (IPlatformMessageReceiver* receiver : receivers) {
            anyReceiver = true;
            // The call stands left of the ||, so a later receiver is still asked after an earlier
            // one took the message.
            taken = receiver->OnPlatformMessage(method, text) || taken;
        }
    }
    if (!anyReceiver)
        engine::Log::Warning("platform message " + std::string(method) + " to " + std::string(object) +
                             ": no such object takes messages, dropped");
    // When receivers exist but all refuse, the message is counted here without the warning above.
    if (!taken) SdkCallLog::Ignored();
    return taken;
}

void PlatformMessages::Clear() { Queue().clear(); }

size_t PlatformMessages::Waiting() { return Queue().size(); }
