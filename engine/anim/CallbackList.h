#pragma once
// A list of callbacks, each registered under an owner. Calling walks a snapshot of the list as it
// was when the call began: a callback may add or remove callbacks (itself included) while it runs;
// ones added during a call wait for the next. A callback whose owner is gone is skipped and dropped.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

template <class... Args>
class CallbackList {
public:
    using Fn = std::function<void(Args...)>;

    // Returns an id for Remove (never 0).
    int Add(Fn fn, LifetimeRef owner = {}) {
        const int id = nextId_++;
        items_.push_back({id, std::move(fn), owner, false});
        return id;
    }
    void Remove(int id) {
        for (auto& item : items_)
            if (item.id == id) item.removed = true;
        Compact();
    }
    void Clear() {
        for (auto& item : items_) item.removed = true;
        Compact();
    }
    bool Empty() const {
        for (const auto& item : items_)
            if (!item.removed && item.owner.Alive()) return false;
        return true;
    }

    // `alive` is asked after each callback; once it says no, the walk stops (the callee ended the
    // thing that was calling).
    template <class Alive, class... CallArgs>
    void CallWhile(const Alive& alive, CallArgs&&... args) {
        ++depth_;
        const std::size_t n = items_.size();
        for (std::size_t i = 0; i < n && i < items_.size(); ++i) {
            if (items_[i].removed) continue;
            if (!items_[i].owner.Alive()) {
                items_[i].removed = true;
                continue;
            }
            Fn fn = items_[i].fn;  // the list may grow while it runs
            fn(args...);
            if (!alive()) break;
        }
        --depth_;
        Compact();
    }
    template <class... CallArgs>
    void Call(CallArgs&&... args) {
        CallWhile([] { return true; }, std::forward<CallArgs>(args)...);
    }

private:
    struct Item {
        int id;
        Fn fn;
        LifetimeRef owner;
        bool removed;
    };
    void Compact() {
        if (depth_ == 0) std::erase_if(items_, [](const Item& i) { return i.removed; });
    }
    std::vector<Item> items_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
