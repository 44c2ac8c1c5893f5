#pragma once
// The resource library's component singleton: the stored component if it still lives; else the
// first T in the scene; else a new object named after T carrying a new T, under the root object
// "Main" when there is one. Without a scene a detached instance serves (logged once), so that
// callers never get nothing.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/system/Log.h"

namespace ABSystem {

template <class T>
class MonoSingleton {
public:
    static T& Instance() {
        if (T* t = Stored().Get()) return *t;
        engine::Scene* scene = engine::Scene::Current();
        if (!scene) {
            auto& detached = Detached();
            if (!detached) {
                engine::Log::Error(std::string(T::kObjectName) + ": no scene; running detached");
                detached = std::make_unique<T>();
            }
            return *detached;
        }
        Detached().reset();
        if (T* found = scene->FindObjectOfType<T>(true)) {
            Stored() = found;
            return *found;
        }
        engine::GameObject* main = nullptr;
        for (engine::GameObject* root : scene->Roots())
            if (root->Name() == "Main") main = root;
        engine::GameObject* obj = scene->CreateObject(T::kObjectName, main);
        T* made = obj->AddComponent<T>();
        if (!Stored().Get()) Stored() = made;
        return *made;
    }
    static bool HasInstance() { return Stored().Get() != nullptr || Detached() != nullptr; }
    // Forgets the detached instance (tests).
    static void DestroyDetached() { Detached().reset(); }

protected:
    MonoSingleton() = default;

private:
    static engine::Ref<T>& Stored() {
        static engine::Ref<T> ref;
        return ref;
    }
    static std::unique_ptr<T>& Detached() {
        static std::unique_ptr<T> d;
        return d;
    }
};

}  // namespace ABSystem
