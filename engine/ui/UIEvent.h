#pragma once
// A multicast event for UI components (a button's click, a toggle's change). Listeners run in the
// order added. A listener added under an owner is skipped, and dropped, once the owner is gone.
// Invoke works on a snapshot, so a listener may add or remove listeners (itself included):
// removed ones that have not run yet do not run, added ones run from the next Invoke on.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    UIEvent() = default;
    // A copied component gets no listeners (they belong to the original's users).
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }
    ~UIEvent() { *alive_ = false; }

    // Returns an id for RemoveListener.
    int AddListener(Listener fn, LifetimeRef owner = {}) {
        auto e = std::make_shared<Entry>(Entry{nextId_++, std::move(fn), owner, false});
        entries_.push_back(e);
        return e->id;
    }
    void RemoveListener(int id) {
        for (auto& e : entries_)
            if (e->id == id) e->removed = true;
        std::erase_if(entries_, [](const auto& e) { return e->removed; });
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    int ListenerCount() const {
        return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                              [](const auto& e) { return !e->removed && e->owner.Alive(); }));
    }

    void Invoke(Args... args) {
        auto snapshot = entries_;
        auto alive = alive_;  // a listener may destroy the event's owner at once
        for (auto& e : snapshot) {
            if (!*alive) return;
            if (e->removed) continue;
            if (!e->owner.Alive()) {
                e->removed = true;
                continue;
            }
            e->fn(args...);
        }
        if (!*alive) return;
        std::erase_if(entries_, [](const auto& e) { return e->removed; });
    }

private:
    struct Entry {
        int id;
        Listener fn;
        LifetimeRef owner;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int nextId_ = 1;
};

}  // namespace engine
