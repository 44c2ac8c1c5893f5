/*
 * Holds the one lock and the one type-to-stack map that all template operations share, both made
 * on first use.
 */
#include "framework/pools/ObjectPool.h"

namespace Extend::Pool {

std::recursive_mutex& ObjectPool::Lock() {
    static std::recursive_mutex lock;
    return lock;
}

std::unordered_map<std::type_index, std::unique_ptr<ObjectPool::StackBase>>& ObjectPool::Map() {
    static std::unordered_map<std::type_index, std::unique_ptr<StackBase>> map;
    return map;
}

void ObjectPool::ClearAll() {
    // Declared outside the locked block, so the objects die after the lock is released.
    std::unordered_map<std::type_index, std::unique_ptr<StackBase>> gone;
    {
        std::lock_guard<std::recursive_mutex> lock(Lock());
        gone.swap(Map());
    }
}

}  // namespace Extend::Pool
