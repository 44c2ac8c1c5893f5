#pragma once
// The resource library's component singleton: a thin adapter over the framework's MonoSingleton
// (framework/states/MonoSingleton.h), whose lookup and storage it shares.
//
// Contract of ABSystem::MonoSingleton<T>: Instance() gives T&, never nothing: the stored component
// if it still lives; else the first T in the scene, inactive ones included; else a new object
// named after T (the full type name, "ABSystem.AsyncOperationManager") carrying a new T, under
// "Main" when there is one, else at the root. Without a scene a detached instance serves (logged
// once), so that the library's callers never get nothing; it is dropped once a scene is there.
// The framework contract's Awake and quit rules hold as well.
#include <memory>
#include <string>

#include "engine/system/Log.h"
#include "framework/states/MonoSingleton.h"

namespace ABSystem {

template <class T>
class MonoSingleton : public ::MonoSingleton<T> {
public:
    static T& Instance() {
        if (T* t = ::MonoSingleton<T>::FindOrMake(true, true)) {
            Detached().reset();
            return *t;
        }
        auto& detached = Detached();
        if (!detached) {
            engine::Log::Error(::MonoSingleton<T>::FullTypeName() + ": no scene; running detached");
            detached = std::make_unique<T>();
        }
        return *detached;
    }
    static bool HasInstance() { return ::MonoSingleton<T>::instance_.Get() != nullptr || Detached() != nullptr; }
    // Forgets the detached instance (tests).
    static void DestroyDetached() { Detached().reset(); }

protected:
    MonoSingleton() = default;

private:
    static std::unique_ptr<T>& Detached() {
        static std::unique_ptr<T> d;
        return d;
    }
};

}  // namespace ABSystem
