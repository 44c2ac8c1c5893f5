#pragma once
// Behaviour attached to a GameObject. The scene calls the lifecycle hooks in this order:
// Awake (once, when the object is first active), OnEnable, Start (once, before the first Update),
// then every frame FixedUpdate / Update / LateUpdate while enabled and active, OnDisable when
// disabled or deactivated, OnDestroy when destroyed (at the end of the frame).
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class CloneContext;

using RoutineId = uint64_t;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;
    Scene* GetScene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const { return destroying_; }

    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component; it runs at once up to its first wait.
    // Returns 0 when it finished within that first run.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // The name used in logs and by the template registry (set by the registry or by the class).
    virtual std::string TypeName() const;

    // Deep clone support: a component that can be copied returns a copy of itself (its fields,
    // not its identity). References to objects inside the cloned tree are fixed afterwards by
    // RemapReferences. Components that return nullptr are skipped by Instantiate with an error.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    virtual void RemapReferences(const CloneContext&) {}

protected:
    Component(const Component& other) : Tracked(other), enabled_(other.enabled_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool destroying_ = false;
    // Which of Update, LateUpdate and FixedUpdate the component's class overrides (the scene's
    // bits, set when it joins the scene); the update passes skip the rest, whose hooks do nothing.
    unsigned char frameHooks_ = 0xff;
    std::size_t sceneIndex_ = 0;  // place in the scene's component list
};

// Copy-constructible components can use this in their class body to support Instantiate.
#define ENGINE_CLONEABLE(Type) \
    std::unique_ptr<::engine::Component> Clone() const override { return std::unique_ptr<::engine::Component>(new Type(*this)); }

}  // namespace engine

// GameObject completes the templates above.
#include "engine/core/GameObject.h"
