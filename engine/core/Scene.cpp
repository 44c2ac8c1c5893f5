/*
 * Drives components through their lifecycle and runs the frame. Objects own their components
 * through the tree, while a flat list of raw pointers gives the frame passes their order.
 * Callbacks may create or destroy things at any moment, so the passes walk by index up to a count
 * taken at the start, and Ref handles show whether something survived a call. Removal therefore
 * happens in two steps: a slot is nulled, a flag set or an owner reset during the frame, and the
 * lists are compacted once no pass is walking them.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/LiveInstances.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"

namespace engine {
Scene::Scene() { LiveInstances<Scene>::Add(this); }

Scene::~Scene() {
    tearingDown_ = true;
    // Routines go first, while the objects they belong to still exist. The roots are freed only
    // after each tree has had its OnDisable and OnDestroy calls.
    routines_.clear();
    for (auto& root : roots_) DestroyTree(root.get());
    roots_.clear();
    LiveInstances<Scene>::Remove(this);
}

Scene* Scene::Current() { return LiveInstances<Scene>::Newest(); }

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
    GameObject* raw = owned.get();
    if (parent) {
        raw->parent_ = parent;
        GameObject::HierarchyChanged();
        parent->children_.push_back(std::move(owned));
    } else {
        roots_.push_back(std::move(owned));
    }
    return raw;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

GameObject* Scene::Find(std::string_view path) const {
    // Without a slash the name is looked up at any depth; with one, the path is anchored at a
    // root.
    if (path.find('/') == std::string_view::npos) return FindByName(path);
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    // "/A/B/C" gives the root name "A" and the rest "B/C"; "/A" leaves the rest empty, which means
    // the root itself.
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (auto& r : roots_) {
        // Roots may share a name, so a root that does not lead to an active match is passed over
        // and the next one is tried.
        if (r->Name() != rootName || r->IsDestroying()) continue;
        GameObject* found = rest.empty() ? r.get() : r->Find(rest);
        if (found && found->ActiveInHierarchy()) return found;
    }
    return nullptr;
}

GameObject* Scene::FindByName(std::string_view name, bool includeInactive) const {
    for (auto& r : roots_)
        if (GameObject* f = r->FindInTree(name, includeInactive)) return f;
    return nullptr;
}

namespace {

// Separate bits, so one byte holds any combination: a class overriding Update and FixedUpdate gets
// 1 | 4 = 5.
constexpr unsigned char kUpdateHook = 1, kLateUpdateHook = 2, kFixedUpdateHook = 4;

}  // namespace

// GCC gives the function a virtual call would reach; other compilers run every hook.
unsigned char Scene::FrameHooksOf(Component* c) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
    using Hook = void (*)(Component*);
    unsigned char hooks = 0;
    // Compares the function this object would really run with the base version. If they are equal
    // nothing is overridden, and RunUpdates can skip the component without a virtual call.
    if (reinterpret_cast<Hook>(c->*(&Component::Update)) != reinterpret_cast<Hook>(&Component::Update)) hooks |= kUpdateHook;
    if (reinterpret_cast<Hook>(c->*(&Component::LateUpdate)) != reinterpret_cast<Hook>(&Component::LateUpdate)) hooks |= kLateUpdateHook;
    if (reinterpret_cast<Hook>(c->*(&Component::FixedUpdate)) != reinterpret_cast<Hook>(&Component::FixedUpdate)) hooks |= kFixedUpdateHook;
    return hooks;
#pragma GCC diagnostic pop
#else
    (void)c;
    return kUpdateHook | kLateUpdateHook | kFixedUpdateHook;
#endif
}

void Scene::Register(Component* c) {
    // The component must be fully constructed by now: inside a base constructor the virtual lookup
    // would still give the base versions, and the comparison would find no overrides.
    c->frameHooks_ = FrameHooksOf(c);
    c->sceneIndex_ = components_.size();
    components_.push_back(c);
}

void Scene::Unregister(Component* c) {
    // The slot is nulled, not erased, so the indices of the other components and any walk in
    // progress stay valid. The comparison makes a second call, or a stale index, harmless.
    if (c->sceneIndex_ < components_.size() && components_[c->sceneIndex_] == c) components_[c->sceneIndex_] = nullptr;
}

void Scene::Wake(Component* c) {
    if (batchDepth_ > 0) {
        deferredWake_.emplace_back(c);
        return;
    }
    if (c->destroying_ || !c->gameObject_ || !c->gameObject_->ActiveInHierarchy()) return;
    // Awake can destroy its own component, so the handle is checked before the pointer is used
    // again.
    Ref<Component> alive(c);
    if (!c->awoken_) {
        // Set before the call, so a nested Wake from inside Awake does not run it twice.
        c->awoken_ = true;
        c->Awake();
        if (!alive || !c->gameObject_->ActiveInHierarchy()) return;
    }
    // Tested after Awake, so a component that disables itself there gets no OnEnable. The flag set
    // below also records that an OnDisable is owed later.
    if (c->enabled_ && !c->onEnableCalled_ && !c->destroying_) {
        c->onEnableCalled_ = true;
        c->OnEnable();
    }
}

Scene::Batch::Batch(Scene& scene) : scene_(scene) { ++scene_.batchDepth_; }

Scene::Batch::~Batch() {
    // Inner batches only lower the depth; the outermost one wakes what was queued.
    if (--scene_.batchDepth_ > 0) return;
    // The queue is moved out first because a waking component may open a batch of its own and
    // queue more. Components that died in the meantime give a null Ref and are skipped.
    std::vector<Ref<Component>> pending = std::move(scene_.deferredWake_);
    scene_.deferredWake_.clear();
    for (auto& ref : pending)
        if (Component* c = ref.Get()) scene_.Wake(c);
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    // Marked at once though freed later: a repeated request is ignored, and Find, Instantiate and
    // RunRoutines already treat the object as going away.
    object->destroying_ = true;
    pendingObjects_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    if (component == component->GetTransform()) {
        Log::Error("a Transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    pendingComponents_.emplace_back(component);
}

void Scene::DestroyImmediate(GameObject* object) {
    if (!object) return;
    object->destroying_ = true;
    DestroyTree(object);
    // Detach hands over ownership, so the object and its subtree are freed when this pointer goes
    // out of scope.
    std::unique_ptr<GameObject> owned = object->Detach();
}

// Runs the callbacks for an object's own components first, then for its children. It frees nothing
// itself; the caller does that afterwards.
void Scene::DestroyTree(GameObject* object) {
    Ref<GameObject> self(object);
    object->destroying_ = true;
    StopRoutinesOf(*object);
    // The size is read again on each turn because a callback may add components, and self ends the
    // loop if a callback deletes the object.
    for (size_t i = 0; i < object->components_.size() && self; ++i) {
        Component* c = object->components_[i].get();
        c->destroying_ = true;
        if (c->onEnableCalled_) {
            // Cleared before the call, so a nested teardown cannot send OnDisable twice. A
            // component that never woke gets no OnDestroy either.
            c->onEnableCalled_ = false;
            c->OnDisable();
        }
        if (self && c->awoken_) c->OnDestroy();
    }
    for (size_t i = 0; self && i < object->children_.size(); ++i) DestroyTree(object->children_[i].get());
    if (self)
        for (auto& c : object->components_) Unregister(c.get());
}

void Scene::DestroyComponentNow(Component* c) {
    // Read up front, since the callbacks below may delete the component.
    GameObject* owner = c->gameObject_;
    c->destroying_ = true;
    StopRoutinesOf(*c);
    Ref<Component> alive(c);
    if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        c->OnDisable();
    }
    if (alive && c->awoken_) c->OnDestroy();
    if (!alive || !owner) return;
    // Has to come before the erase, which frees the component and the index stored in it.
    Unregister(c);
    auto& list = owner->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            list.erase(it);
            break;
        }
    }
}

// Must not be called from inside a walk over the components: compaction shifts entries and
// shortens the list, while a walk keeps its old count.
void Scene::FlushDestroyed() {
    // OnDestroy may ask for more destruction; keep going until nothing is pending.
    for (int round = 0; round < 64 && (!pendingObjects_.empty() || !pendingComponents_.empty()); ++round) {
        // Taken out of the member so that requests made by the callbacks land in a fresh list for
        // the next round, not in the one being walked.
        auto components = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& ref : components)
            if (Component* c = ref.Get()) DestroyComponentNow(c);
        auto objects = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (auto& ref : objects) {
            GameObject* o = ref.Get();
            if (!o) continue;  // already gone with a parent
            DestroyTree(o);
            if (ref.Get()) std::unique_ptr<GameObject> owned = o->Detach();
        }
    }
    // Compact the component list from its first hole (most frames have none: the scan reads only
    // the list, not the components).
    const auto hole = std::find(components_.begin(), components_.end(), nullptr);
    if (hole == components_.end()) return;
    // With [A, null, B, C] the hole is at 1: B moves to slot 1, C to slot 2, and the list shrinks
    // to 3. Each moved component gets its new index, which Unregister relies on.
    size_t w = static_cast<size_t>(hole - components_.begin());
    for (size_t r = w; r < components_.size(); ++r) {
        if (Component* c = components_[r]) {
            c->sceneIndex_ = w;
            components_[w++] = c;
        }
    }
    components_.resize(w);
}

GameObject* Scene::Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
    CloneContext ctx;
    std::vector<Component*> cloned;
    GameObject* root = nullptr;
    {
        // Keeps Awake and OnEnable back until the inner scope closes, when the tree is complete
        // and its references are remapped.
        Batch batch(*this);
        // A lambda cannot name itself, so the recursion goes through a std::function captured by
        // reference.
        std::function<GameObject*(const GameObject&, GameObject*)> copy = [&](const GameObject& src, GameObject* dstParent) {
            GameObject* dst = CreateObject(src.Name(), dstParent);
            dst->layer_ = src.layer_;
            dst->tag_ = src.tag_;
            dst->activeSelf_ = src.activeSelf_;
            GameObject::HierarchyChanged();
            ctx.Add(&src, dst);
            for (size_t i = 0; i < src.components_.size(); ++i) {
                const Component* sc = src.components_[i].get();
                if (sc->destroying_) continue;
                std::unique_ptr<Component> cc = sc->Clone();
                if (!cc) {
                    Log::Error("Instantiate: component " + sc->TypeName() + " of " + src.Path() + " cannot be copied; left out");
                    continue;
                }
                // A copy must not carry over the state of a running original, or Wake and
                // RunStarts would take its Awake, OnEnable and Start as already done.
                cc->awoken_ = cc->started_ = cc->onEnableCalled_ = cc->destroying_ = false;
                Component* raw = dst->AddComponent(std::move(cc));
                // A transform copy replaces the new object's own and takes over its placement;
                // the copy stands where the original stands.
                if (auto* t = dynamic_cast<Transform*>(raw)) t->CopyPlacementFrom(static_cast<const Transform&>(*sc));
                ctx.Add(sc, raw);
                cloned.push_back(raw);
            }
            for (auto& child : src.children_)
                if (!child->destroying_) copy(*child, dst);
            return dst;
        };
        root = copy(original, parent);
        // Take an original at x = 3 without a parent, copied under a plain parent at x = 10. The
        // copied local 3 puts it at world 13; with worldPositionStays the local becomes -7 and it
        // stays at 3.
        if (worldPositionStays) {
            root->transform_->SetPosition(original.transform_->Position());
            root->transform_->SetRotationZ(original.transform_->RotationZ());
        }
        // Waits for the whole tree, since a component may refer to an object copied after it.
        for (Component* c : cloned) c->RemapReferences(ctx);
    }
    return root;
}

int Scene::AddFrameHook(FramePhase phase, std::function<void()> fn, LifetimeRef owner) {
    int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(fn), owner});
    return id;
}

void Scene::RemoveFrameHook(int id) {
    // Only marked, because erasing would shift the list under a running RunHooks; Tick erases
    // marked hooks at the end of the frame.
    for (auto& h : hooks_)
        if (h.id == id) h.removed = true;
}

void Scene::RunHooks(FramePhase phase) {
    // Hooks added during this pass lie beyond the count and wait for the next run of their phase.
    const size_t n = hooks_.size();
    for (size_t i = 0; i < n; ++i) {
        if (hooks_[i].phase != phase || hooks_[i].removed) continue;
        if (!hooks_[i].owner.Alive()) {
            hooks_[i].removed = true;
            continue;
        }
        auto fn = hooks_[i].fn;  // the hook list may grow while it runs
        fn();
    }
}

void Scene::RunStarts() {
    // Components created by a Start wait for the next frame. One that is inactive now is simply
    // tested again then.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && !c->started_ && c->IsActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
}

void Scene::RunUpdates(void (Component::*fn)(), unsigned char hook) {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        // Requiring started_ keeps updates from running before Start. As Tick runs fixed steps
        // ahead of RunStarts, a new component's first FixedUpdate comes in a later frame.
        if (c && (c->frameHooks_ & hook) && c->started_ && c->IsActiveAndEnabled()) (c->*fn)();
    }
}

RoutineId Scene::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid() || owner.destroying_ || !owner.gameObject_ || !owner.gameObject_->ActiveInHierarchy()) {
        if (routine.Valid() && !owner.destroying_) Log::Warning("a routine cannot start on the inactive object " + owner.gameObject_->Path());
        return 0;
    }
    auto entry = std::make_unique<RoutineEntry>(RoutineEntry{nextRoutineId_++, Ref<Component>(&owner), std::move(routine)});
    try {
        // The first step runs right here. A routine that finishes or throws in it is never stored
        // and yields 0, which no stored routine has because ids count up from 1.
        if (!entry->routine.Step()) return 0;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
        return 0;
    }
    RoutineId id = entry->id;
    routines_.push_back(std::move(entry));
    return id;
}

void Scene::StopRoutine(RoutineId id) {
    // Resetting the owner is the stop signal. The entry itself stays until RunRoutines sweeps it,
    // since a routine may be stopping itself and must not be freed while it runs.
    for (auto& e : routines_)
        if (e && e->id == id) e->owner.Reset();
}

void Scene::StopRoutinesOf(const Component& owner) {
    for (auto& e : routines_)
        if (e && e->owner.Get() == &owner) e->owner.Reset();
}

void Scene::StopRoutinesOf(const GameObject& object) {
    for (auto& e : routines_)
        if (e) {
            Component* c = e->owner.Get();
            if (c && c->gameObject_ == &object) e->owner.Reset();
        }
}

void Scene::RunRoutines() {
    // Routines started during the walk have had their first step already, so their next one comes
    // in the next frame.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        // The entry lives on the heap, so this pointer stays valid even if a step starts routines
        // and the vector reallocates.
        RoutineEntry* e = routines_[i].get();
        Component* owner = e->owner.Get();
        bool dying = !owner || owner->destroying_;
        // Destroy marks only the object it is given, so the ancestors are checked too: a routine
        // on a child stops as soon as a parent is doomed.
        for (GameObject* o = owner ? owner->gameObject_ : nullptr; o && !dying; o = o->parent_) dying = o->destroying_;
        if (dying) {
            e->owner.Reset();
            continue;
        }
        try {
            if (!e->routine.Step()) e->owner.Reset();
        } catch (const std::exception& ex) {
            // A throwing routine is dropped, and the others still get their step.
            Log::Error(std::string("routine failed: ") + ex.what());
            e->owner.Reset();
        }
    }
    // Finished and stopped routines are dropped here, outside the walk.
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return !e->owner.Get(); });
}

void Scene::Tick(double dt) {
    // Comes first, so that the delta read below belongs to this frame.
    Time::BeginFrame(dt);
    RunHooks(FramePhase::Input);

    // Uses scaled time, so a time scale of 0 adds nothing and fixed steps stop.
    fixedAccumulator_ += Time::DeltaTime();
    const double step = Time::FixedDeltaTime() > 0 ? Time::FixedDeltaTime() : 0.02;
    // With a step of 0.02, a 0.05 frame runs two steps and carries 0.01 over. A 0.5 frame stops at
    // the cap of 8 steps, and the 0.34 left is dropped.
    for (int i = 0; fixedAccumulator_ >= step && i < 8; ++i) {
        fixedAccumulator_ -= step;
        RunUpdates(&Component::FixedUpdate, kFixedUpdateHook);
        RunHooks(FramePhase::FixedUpdate);
    }
    if (fixedAccumulator_ >= step) fixedAccumulator_ = 0.0;  // a long stall: drop what is left

    RunStarts();
    RunUpdates(&Component::Update, kUpdateHook);
    RunHooks(FramePhase::Update);
    RunRoutines();
    RunHooks(FramePhase::Tweens);
    RunUpdates(&Component::LateUpdate, kLateUpdateHook);
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::Animation);
    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::EndOfFrame);
    // No walk is active any more, so the component and hook lists can be compacted here.
    FlushDestroyed();
    std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
}

void Scene::BroadcastApplicationPause(bool paused) {
    // started_ is not tested, so a component still waiting for its Start is told as well.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->IsActiveAndEnabled()) c->OnApplicationPause(paused);
}

void Scene::BroadcastApplicationQuit() {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->IsActiveAndEnabled()) c->OnApplicationQuit();
}

}  // namespace engine
