#pragma once
// The one scene of the run: it owns every root object (and through them all objects), runs the
// lifecycle hooks and the frame order, and defers destruction to the end of the frame.
//
// Frame order of Tick: Input hooks, FixedUpdate (as many fixed steps as time allows, then the
// FixedUpdate hooks), Start, Update, Coroutines, Tweens hooks, LateUpdate, Animation hooks,
// Render hooks, deferred destroys. Hooks are how engine services (input, tweens, animation,
// rendering, audio) join the frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

enum class FramePhase { Input, FixedUpdate, Update, Tweens, LateUpdate, Animation, Render, EndOfFrame };

// Maps objects of a cloned tree to their copies (used by RemapReferences).
class CloneContext {
public:
    // The copy of `original` when it lies inside the cloned tree, else `original` itself.
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        auto it = map_.find(static_cast<const Tracked*>(original));
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    Ref<T> Map(const Ref<T>& original) const { return Ref<T>(Map(original.Get())); }
    void Add(const Tracked* original, Tracked* copy) { map_[original] = copy; }

private:
    std::unordered_map<const Tracked*, Tracked*> map_;
};

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the game runs in (the most recently made one that still lives).
    static Scene* Current();

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    std::vector<GameObject*> Roots() const;

    // "/A/B" is a path from a root; "A/B" too; a bare name finds the first active object of that
    // name anywhere (depth first, roots in order).
    GameObject* Find(std::string_view pathOrName) const;
    GameObject* FindByName(std::string_view name, bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (c && !c->destroying_ && (includeInactive || c->IsActiveAndEnabled()))
                if (auto* t = detail::ComponentAs<T>(c)) return t;
        return nullptr;
    }

    // Deferred to the end of the frame. Destroying an object destroys its children.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);

    // Deep copy of an object tree, with references inside the tree pointing into the copy.
    // The copy's lifecycle starts once the whole tree exists.
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr, bool worldPositionStays = false);

    // While a batch is open, Awake/OnEnable of new objects wait until the outermost batch closes,
    // so a tree can be built completely before any of its components wake.
    class Batch {
    public:
        explicit Batch(Scene& scene);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Scene& scene_;
    };

    // One frame of `dt` unscaled seconds.
    void Tick(double dt);
    // Hooks run in their phase in the order added; a hook under a dead owner is dropped.
    int AddFrameHook(FramePhase phase, std::function<void()> fn, LifetimeRef owner = {});
    void RemoveFrameHook(int id);

    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    // Runs now the destruction asked for so far (Tick does this at the end of every frame).
    void FlushDestroyed();
    std::size_t ObjectCount() const { return objectCount_; }

    // Coroutines (Component::StartCoroutine goes here).
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component& owner);
    void StopRoutinesOf(const GameObject& object);

private:
    friend class GameObject;
    friend class Component;

    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
        LifetimeRef owner;
        bool removed = false;
    };
    struct RoutineEntry {
        RoutineId id;
        Ref<Component> owner;
        Routine routine;
    };

    void Register(Component* c);
    void Unregister(Component* c);
    void Wake(Component* c);       // Awake/OnEnable as the object's state asks
    void RunHooks(FramePhase phase);
    void RunStarts();
    // One update pass: `fn` of every started, active and enabled component whose class overrides
    // it (`hook`: its bit in Component::frameHooks_).
    void RunUpdates(void (Component::*fn)(), unsigned char hook);
    // The hooks among Update, LateUpdate and FixedUpdate that the component's class overrides.
    static unsigned char FrameHooksOf(Component* c);
    void RunRoutines();
    void DestroyTree(GameObject* object);  // OnDisable/OnDestroy for the tree, then unregister
    void DestroyComponentNow(Component* c);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;  // creation order; nulled on removal, compacted at flush
    std::vector<Ref<GameObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    std::vector<Hook> hooks_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<Ref<Component>> deferredWake_;
    int batchDepth_ = 0;
    int nextHookId_ = 1;
    RoutineId nextRoutineId_ = 1;
    double fixedAccumulator_ = 0.0;
    std::size_t objectCount_ = 0;
    bool tearingDown_ = false;
};

}  // namespace engine
