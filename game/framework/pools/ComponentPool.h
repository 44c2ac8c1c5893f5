#pragma once
// A pool of copies of one component (with the object it sits on). New copies are made from the
// template's object under a parent; optional actions run on an element taken out or given back.
// Elements are held through generation-checked handles: one destroyed meanwhile is never handed
// out. Giving back an element that is already in the pool is refused with an error log instead
// of storing it twice.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/system/Log.h"

namespace Extend::Pool {

template <class T>
class ComponentPool {
public:
    using Action = std::function<void(T*)>;

    // With isExistObj the template itself becomes the first pooled element (given back through
    // Recycle, so the recycle action runs on it).
    static std::unique_ptr<ComponentPool> CreateFromTemplete(T* templete, bool isExistObj, Action actionOnSpawn = {},
                                                             Action actionOnRecycle = {}) {
        return CreateFromTemplete(nullptr, templete, isExistObj, std::move(actionOnSpawn), std::move(actionOnRecycle));
    }
    // The same; new copies are made under `parent` (the scene root when there is none).
    static std::unique_ptr<ComponentPool> CreateFromTemplete(engine::Transform* parent, T* templete, bool isExistObj,
                                                             Action actionOnSpawn = {}, Action actionOnRecycle = {}) {
        std::unique_ptr<ComponentPool> pool(new ComponentPool());
        pool->_templete = templete;
        pool->_parent = parent ? parent->GetGameObject() : nullptr;
        pool->_actionOnSpawn = std::move(actionOnSpawn);
        pool->_actionOnRecycle = std::move(actionOnRecycle);
        if (isExistObj && templete) {
            ++pool->countAll;
            pool->Recycle(templete);
        }
        return pool;
    }

    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;

    // A free element, or a new copy of the template; then the spawn action. Nothing (error log)
    // when there is no free element and the template is gone.
    T* Spawn() {
        T* element = nullptr;
        while (!element && !_stack.empty()) {
            element = _stack.back().Get();
            _stack.pop_back();
            if (element && element->IsDestroying()) element = nullptr;
        }
        if (!element) element = MakeCopy();
        if (!element) return nullptr;
        if (auto action = _actionOnSpawn) action(element);
        return element;
    }

    // The recycle action, then the element goes on the stack. Nothing is ignored; an element
    // already in the pool is refused with "Internal error. The element has already recycle.".
    void Recycle(T* element) {
        if (!element) return;
        if (std::any_of(_stack.begin(), _stack.end(), [element](const auto& ref) { return ref.Get() == element; })) {
            engine::Log::Error("Internal error. The element has already recycle.");
            return;
        }
        if (auto action = _actionOnRecycle) action(element);
        _stack.emplace_back(element);
    }

    int countAll = 0;  // elements ever made or adopted
    int countInactive() const { return static_cast<int>(_stack.size()); }
    int countActive() const { return countAll - countInactive(); }

private:
    ComponentPool() = default;

    T* MakeCopy() {
        T* templete = _templete.Get();
        engine::GameObject* source = templete ? templete->GetGameObject() : nullptr;
        if (!source || templete->IsDestroying()) {
            engine::Log::Error("ComponentPool: the template is destroyed; no element made");
            return nullptr;
        }
        // The copy's T that corresponds to the template: same place among the object's Ts.
        auto all = source->template GetComponents<T>();
        const auto at = std::find(all.begin(), all.end(), templete) - all.begin();
        engine::GameObject* copy = source->GetScene()->Instantiate(*source, _parent.Get(), false);
        auto copies = copy->template GetComponents<T>();
        if (at >= static_cast<long>(copies.size())) {
            engine::Log::Error("ComponentPool: the copy of " + source->Name() + " lacks the pooled component");
            source->GetScene()->Destroy(copy);
            return nullptr;
        }
        ++countAll;
        return copies[static_cast<size_t>(at)];
    }

    std::vector<engine::Ref<T>> _stack;
    Action _actionOnSpawn;
    Action _actionOnRecycle;
    engine::Ref<T> _templete;
    engine::Ref<engine::GameObject> _parent;
};

}  // namespace Extend::Pool
