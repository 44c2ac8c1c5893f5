#pragma once
// The resource library's plain singleton: a thin adapter over the framework's store
// (framework/states/Singleton.h, SingletonStore), so both kinds of manager live in one place.
//
// Contract of ABSystem::Singleton<T>: Instance() gives T&, made on first access and kept for the
// run; unlike the game's managers, DestroyInstance ends it (shutdown and tests: the library is torn
// down between runs in one process) and the next access makes a fresh one. No Initialize hook: the
// library's managers have their own start-up calls.
#include "framework/states/Singleton.h"

namespace ABSystem {

template <class T>
class Singleton {
public:
    static T& Instance() {
        return SingletonStore<T>::Get([] { return new T(); });
    }
    static bool HasInstance() { return SingletonStore<T>::Exists(); }
    static void DestroyInstance() { SingletonStore<T>::Destroy(); }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace ABSystem
