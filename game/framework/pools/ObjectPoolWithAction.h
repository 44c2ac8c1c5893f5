#pragma once
// ObjectPool with an optional action per type, run on an object when it is taken out (Spawn) or
// given back (Recycle) -- used to reset records. The action tables are not locked: main thread
// only. An action may itself use the pools or change the tables.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/system/TypeName.h"
#include "framework/pools/ObjectPool.h"

namespace Extend::Pool {

class ObjectPoolWithAction {
public:
    template <class T>
    using Action = std::function<void(T&)>;

    // The first action registered for a type stays; a second one is refused with an error log.
    template <class T>
    static void SetActionOnSpawn(Action<T> action) {
        Register<T>(SpawnActions(), std::move(action), "Error: SetActionOnSpawn Already Contains actionOnSpawn");
    }
    template <class T>
    static void SetActionOnRecycle(Action<T> action) {
        Register<T>(RecycleActions(), std::move(action), "Error: SetActionOnSpawn Already Contains actionOnRecycle");
    }
    template <class T>
    static void SetActionAll(Action<T> onSpawn, Action<T> onRecycle) {
        SetActionOnSpawn<T>(std::move(onSpawn));
        SetActionOnRecycle<T>(std::move(onRecycle));
    }
    template <class T>
    static void ClearActionOnSpawn() {
        Unregister(SpawnActions(), typeid(T), TypeName<T>(), "Error: SetActionOnSpawn Not Contains actionOnSpawn");
    }
    template <class T>
    static void ClearActionOnRecycle() {
        Unregister(RecycleActions(), typeid(T), TypeName<T>(), "Error: SetActionOnSpawn Not Contains actionOnRecycle");
    }

    // ObjectPool::Spawn, then T's spawn action.
    template <class T>
    static std::unique_ptr<T> Spawn() {
        std::unique_ptr<T> object = ObjectPool::Spawn<T>();
        if (auto action = Lookup<T>(SpawnActions())) action(*object);
        return object;
    }
    // Nothing is ignored; otherwise T's recycle action, then ObjectPool::Recycle.
    template <class T>
    static void Recycle(std::unique_ptr<T> object) {
        if (!object) return;
        if (auto action = Lookup<T>(RecycleActions())) action(*object);
        ObjectPool::Recycle(std::move(object));
    }
    // ObjectPool::Clear for T; the actions stay.
    template <class T>
    static void Clear() {
        ObjectPool::Clear<T>();
    }

    // The name of a type as the logs print it ("GameLogic.SourceInfo").
    template <class T>
    static std::string TypeName() {
        return engine::DottedTypeName<T>();
    }

private:
    // Each entry holds an Action<T> for the type it is keyed by.
    using Table = std::unordered_map<std::type_index, std::shared_ptr<void>>;

    template <class T>
    static void Register(Table& table, Action<T> action, const char* duplicateText) {
        const std::type_index key(typeid(T));
        if (table.count(key)) {
            ReportError(duplicateText + TypeName<T>());
            return;
        }
        table[key] = std::make_shared<Action<T>>(std::move(action));
    }
    // A copy of the action, so that it may change the table while it runs.
    template <class T>
    static Action<T> Lookup(const Table& table) {
        auto it = table.find(std::type_index(typeid(T)));
        return it == table.end() ? Action<T>() : *static_cast<const Action<T>*>(it->second.get());
    }
    static void Unregister(Table& table, std::type_index key, const std::string& typeName, const char* missingText);
    static void ReportError(const std::string& text);
    static Table& SpawnActions();
    static Table& RecycleActions();
};

}  // namespace Extend::Pool
