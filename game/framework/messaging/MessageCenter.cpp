#include "framework/messaging/MessageCenter.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/system/Log.h"

namespace Extend::Event::detail {

struct Entry {
    // On the heap so that a callback stays in place while it runs, whatever it adds.
    std::unique_ptr<CallbackBase> callback;
    bool removed = false;
};

// A key's listeners in the order they were added. Entries are only marked while a send walks the
// list and are erased when no send of this key is running.
struct KeyList {
    std::vector<Entry> entries;
    int sending = 0;
    bool dirty = false;

    bool IsLive(Entry& e) {
        if (e.removed) return false;
        if (!e.callback->Alive()) {
            e.removed = true;
            dirty = true;
            return false;
        }
        return true;
    }
    void Compact() {
        if (sending > 0 || !dirty) return;
        std::erase_if(entries, [](const Entry& e) { return e.removed; });
        dirty = false;
    }
};

namespace {

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Bus {
    std::recursive_mutex lock;
    // A key's list, once made, stays (also when empty). Node-based, so a list stays in place while
    // listeners add keys during a send.
    std::unordered_map<std::string, KeyList, KeyHash, std::equal_to<>> lists;

    KeyList* Find(std::string_view key) {
        auto it = lists.find(key);
        return it == lists.end() ? nullptr : &it->second;
    }
};

Bus& TheBus() {
    static Bus bus;
    return bus;
}

}  // namespace

DispatchScope::DispatchScope(std::string_view key) : lock_(TheBus().lock), key_(key) {
    list_ = TheBus().Find(key);
    if (!list_) return;
    ++list_->sending;
    count_ = list_->entries.size();
}

DispatchScope::~DispatchScope() {
    if (!list_) return;
    --list_->sending;
    list_->Compact();
}

const CallbackBase* DispatchScope::At(std::size_t i) const {
    // Entries are never erased while a send of this key runs, so the index still names the entry
    // that was there when the send began.
    Entry& e = list_->entries[i];
    return list_->IsLive(e) ? e.callback.get() : nullptr;
}

void DispatchScope::LogMismatch(const CallbackBase& callback) const {
    std::string text = "事件发送参数与接收方法不匹配=>MsgName:";
    text.append(key_);
    text += ",TargetName:";
    text += callback.TargetName();
    text += ",MethodName:";
    text += callback.MethodName();
    engine::Log::Error(text);
}

void AddListener(std::string_view key, std::unique_ptr<CallbackBase> callback) {
    Bus& bus = TheBus();
    std::lock_guard guard(bus.lock);
    KeyList* list = bus.Find(key);
    if (!list) list = &bus.lists.emplace(std::string(key), KeyList{}).first->second;
    for (Entry& e : list->entries) {
        if (list->IsLive(e) && e.callback->SameAs(*callback)) return;
    }
    list->entries.push_back(Entry{std::move(callback)});
    list->Compact();
}

void RemoveListener(std::string_view key, const CallbackBase& callback) {
    Bus& bus = TheBus();
    std::lock_guard guard(bus.lock);
    KeyList* list = bus.Find(key);
    if (!list) return;
    for (Entry& e : list->entries) {
        if (list->IsLive(e) && e.callback->SameAs(callback)) {
            e.removed = true;
            list->dirty = true;
            break;
        }
    }
    list->Compact();
}

}  // namespace Extend::Event::detail

void MessageCenter::Clear() {
    using namespace Extend::Event::detail;
    Bus& bus = TheBus();
    std::lock_guard guard(bus.lock);
    for (auto it = bus.lists.begin(); it != bus.lists.end();) {
        KeyList& list = it->second;
        if (list.sending == 0) {
            it = bus.lists.erase(it);
            continue;
        }
        // A send of this key is running: its entries go when that send ends.
        for (Entry& e : list.entries) e.removed = true;
        list.dirty = true;
        ++it;
    }
}

std::size_t MessageCenter::ListenerCount(std::string_view key) {
    using namespace Extend::Event::detail;
    Bus& bus = TheBus();
    std::lock_guard guard(bus.lock);
    KeyList* list = bus.Find(key);
    if (!list) return 0;
    std::size_t n = 0;
    for (Entry& e : list->entries) n += list->IsLive(e);
    return n;
}
