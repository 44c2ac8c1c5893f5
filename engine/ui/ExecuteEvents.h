#pragma once
// Delivery of UI events to the components that implement a handler interface.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class ExecuteEvents {
public:
    // Calls `fn` on every enabled handler component of `target` (in component order). The list is
    // taken before the first call, and each handler is skipped once it is gone or disabled.
    // Returns whether any handler was called.
    template <class Handler, class Data, class Fn>
    static bool Execute(GameObject* target, Data& data, Fn fn) {
        if (!target || !target->ActiveInHierarchy()) return false;
        std::vector<Ref<Component>> handlers;
        for (auto& c : target->Components())
            if (detail::ComponentAs<Handler>(c.get())) handlers.emplace_back(c.get());
        bool any = false;
        for (auto& ref : handlers) {
            Component* c = ref.Get();
            if (!c || c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
            fn(*detail::ComponentAs<Handler>(c), data);
            any = true;
        }
        return any;
    }

    // The object itself or its nearest parent with an enabled handler; nullptr when none.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* o = start; o; o = o->GetParent()) {
            if (!o->ActiveInHierarchy()) continue;
            for (auto& c : o->Components())
                if (detail::ComponentAs<Handler>(c.get()) && !c->IsDestroying() && c->Enabled()) return o;
        }
        return nullptr;
    }

    // Execute on the handler GetEventHandler finds; returns that object (nullptr when none).
    template <class Handler, class Data, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* start, Data& data, Fn fn) {
        GameObject* handler = GetEventHandler<Handler>(start);
        if (handler) Execute<Handler>(handler, data, fn);
        return handler;
    }
};

}  // namespace engine
