#pragma once
// The library's type-keyed pool of free objects, guarded by one lock. Objects are not reset by the
// pool: each caller resets before recycling. Only objects with a single owner are pooled (bundle
// items, clone records, callback items, temporary lists); operations are not, because other
// operations and callers may still look at a finished one.
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace ABSystem {

class ObjectPool {
public:
    template <class T>
    static std::unique_ptr<T> Spawn() {
        std::lock_guard lock(Mutex());
        auto& stack = Stacks()[typeid(T)];
        if (stack.empty()) return std::make_unique<T>();
        std::unique_ptr<T> obj(static_cast<T*>(stack.back().release()));
        stack.pop_back();
        return obj;
    }
    // maxCount above 0 caps the free objects kept for T; past it the object is dropped.
    template <class T>
    static void Recycle(std::unique_ptr<T> obj, int maxCount = -1) {
        if (!obj) return;
        std::lock_guard lock(Mutex());
        auto& stack = Stacks()[typeid(T)];
        if (maxCount > 0 && static_cast<int>(stack.size()) >= maxCount) return;
        stack.push_back(Holder(obj.release(), &Delete<T>));
    }
    template <class T>
    static size_t FreeCount() {
        std::lock_guard lock(Mutex());
        auto it = Stacks().find(typeid(T));
        return it == Stacks().end() ? 0 : it->second.size();
    }
    static void Clear() {
        std::lock_guard lock(Mutex());
        Stacks().clear();
    }

private:
    using Holder = std::unique_ptr<void, void (*)(void*)>;
    template <class T>
    static void Delete(void* p) { delete static_cast<T*>(p); }
    // Never destroyed, so that objects recycled while the program ends still find the pool.
    static std::recursive_mutex& Mutex() {
        static auto* m = new std::recursive_mutex;
        return *m;
    }
    static std::unordered_map<std::type_index, std::vector<Holder>>& Stacks() {
        static auto* s = new std::unordered_map<std::type_index, std::vector<Holder>>;
        return *s;
    }
};

}  // namespace ABSystem
