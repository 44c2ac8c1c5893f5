#pragma once
// The process-wide pool of plain objects: one stack of free objects per type, made on first need.
// Objects are not reset by the pool (ObjectPoolWithAction adds per-type actions for that).
//
// Ownership moves with the object: Spawn hands out a std::unique_ptr and Recycle takes it back, so
// one object can never be stored twice or held by the pool and a user at once. Every operation
// takes one re-entrant lock; objects are destroyed outside it.
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Extend::Pool {

class ObjectPool {
public:
    // A free object of type T, or a new one made with T's parameterless constructor (a class with a
    // non-public one befriends ObjectPool).
    template <class T>
    static std::unique_ptr<T> Spawn() {
        {
            std::lock_guard<std::recursive_mutex> lock(Lock());
            if (auto* stack = Find<T>(); stack && !stack->items.empty()) {
                std::unique_ptr<T> object = std::move(stack->items.back());
                stack->items.pop_back();
                return object;
            }
        }
        return std::unique_ptr<T>(new T());
    }

    // Gives an object back to T's stack. Nothing is ignored.
    template <class T>
    static void Recycle(std::unique_ptr<T> object) {
        if (!object) return;
        std::lock_guard<std::recursive_mutex> lock(Lock());
        auto& slot = Map()[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<Stack<T>>();
        static_cast<Stack<T>*>(slot.get())->items.push_back(std::move(object));
    }

    // Forgets (destroys) the free objects of type T.
    template <class T>
    static void Clear() {
        std::unique_ptr<StackBase> gone;
        {
            std::lock_guard<std::recursive_mutex> lock(Lock());
            auto it = Map().find(std::type_index(typeid(T)));
            if (it == Map().end()) return;
            gone = std::move(it->second);
            Map().erase(it);
        }
    }

    // Forgets every stack.
    static void ClearAll();

    // Number of free objects of type T.
    template <class T>
    static size_t FreeCount() {
        std::lock_guard<std::recursive_mutex> lock(Lock());
        auto* stack = Find<T>();
        return stack ? stack->items.size() : 0;
    }

private:
    struct StackBase {
        virtual ~StackBase() = default;
    };
    template <class T>
    struct Stack final : StackBase {
        std::vector<std::unique_ptr<T>> items;
    };

    template <class T>
    static Stack<T>* Find() {
        auto it = Map().find(std::type_index(typeid(T)));
        return it == Map().end() ? nullptr : static_cast<Stack<T>*>(it->second.get());
    }

    static std::recursive_mutex& Lock();
    static std::unordered_map<std::type_index, std::unique_ptr<StackBase>>& Map();
};

}  // namespace Extend::Pool
