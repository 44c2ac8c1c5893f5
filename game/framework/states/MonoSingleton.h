#pragma once
// Base of the managers that are scene components.
//
// Contract of MonoSingleton<T> (the game's managers): Instance() gives T*, the stored component;
// when there is none it takes the first active one in the scene, and failing that makes one on a
// new child of "Main" named after the type's full name ("SoundManager",
// "GameLogic.AngerGoblinHandler"). Without a scene or a "Main" object it returns nullptr.
//
// A component made by the engine stores itself in Awake when nothing is stored yet; the quit clears
// the stored instance. Managers that override Awake or OnApplicationQuit without calling these
// keep their instance as Instance() set it.
//
// The resource library's ABSystem::MonoSingleton (resources/MonoSingleton.h) is a thin adapter over
// this class with a second contract (T&, never nothing); both find and make through FindOrMake.
#include <string>

#include "engine/core/Scene.h"
#include "engine/system/TypeName.h"

template <class T>
class MonoSingleton : public engine::Component {
public:
    static T* Instance() { return FindOrMake(false, false); }

    // The manager's start-up step; empty in the base. "InitState" calls it once.
    virtual void Initialize() {}

    // The full type name with namespaces joined by dots, as the holder object is named.
    static std::string FullTypeName() { return engine::DottedTypeName<T>(); }

protected:
    void Awake() override {
        if (!instance_.Get()) instance_ = static_cast<T*>(this);
    }
    void OnApplicationQuit() override { instance_.Reset(); }

    // The stored component while it lives; else the first T in the current scene (inactive ones
    // too when `withInactive`), stored; else a new T on a new object named FullTypeName() under
    // "Main" (at the root when there is no "Main" and `rootWithoutMain`). nullptr without a scene,
    // or without "Main" when not `rootWithoutMain`.
    static T* FindOrMake(bool withInactive, bool rootWithoutMain) {
        if (T* t = instance_.Get()) return t;
        engine::Scene* scene = engine::Scene::Current();
        if (!scene) return nullptr;
        T* found = scene->FindObjectOfType<T>(withInactive);
        if (!found) {
            engine::GameObject* main = scene->FindByName("Main");
            if (main || rootWithoutMain) {
                engine::GameObject* holder = scene->CreateObject(FullTypeName(), main);
                found = holder->AddComponent<T>();
            }
        }
        instance_ = found;
        return found;
    }

    static inline engine::Ref<T> instance_{};
};
