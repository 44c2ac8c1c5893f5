#pragma once
// The live instances of a service that has a "current" one (the scene, the render system, the
// audio system): the newest that still lives is current, whatever order they are destroyed in.
// Main thread only.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class LiveInstances {
public:
    static void Add(T* instance) { List().push_back(instance); }
    static void Remove(T* instance) { List().erase(std::remove(List().begin(), List().end(), instance), List().end()); }
    static T* Newest() { return List().empty() ? nullptr : List().back(); }
    static bool Empty() { return List().empty(); }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace engine
