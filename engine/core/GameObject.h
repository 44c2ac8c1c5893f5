#pragma once
// A scene object: a name, an active flag, a layer and a tag, an ordered list of children it owns,
// and its components (the first is always its Transform). Objects are made and destroyed through
// the Scene; destruction is deferred to the end of the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <cstddef>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Transform;
class Scene;

namespace detail {
// Whether a component is a T, and where its T part lies. Both depend only on the component's
// dynamic type (in one complete type every base part sits at a fixed offset), so they are asked
// of the type system once per type and kept in a small table indexed by the type's address; a
// type whose entry another took is asked again. Lookups by type run every frame in the update
// passes, the render walk, canvas updates and the event system.
template <class T>
T* ComponentAs(Component* c) {
    struct Entry {
        const std::type_info* type = nullptr;
        bool is = false;
        std::ptrdiff_t offset = 0;  // bytes from the Component part to the T part
    };
    static Entry table[64];
    const std::type_info* type = &typeid(*c);
    Entry& e = table[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 63];
    if (e.type != type) {
        T* t = dynamic_cast<T*>(c);
        e = {type, t != nullptr, t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : 0};
    }
    if (!e.is) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(c);
    else return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset);
}
}  // namespace detail

class GameObject final : public Tracked {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeEpoch_ == hierarchyEpoch_ ? activeInHierarchy_ : RecomputeActive(); }
    void SetActive(bool active);
    // Destroy has been asked for; the object goes at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    Scene* GetScene() const { return scene_; }
    Transform* GetTransform() const { return transform_; }
    GameObject* GetParent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    // Child path relative to this object: "a/b/c". Inactive children are found too.
    GameObject* Find(std::string_view path) const;
    // The first object named `name` at or under this one, depth first (objects being destroyed
    // are skipped; inactive ones, and what lies under them, unless `includeInactive`).
    GameObject* FindInTree(std::string_view name, bool includeInactive = false);
    // Full path from the scene root, "/UIRoot/BottomCanvas".
    std::string Path() const;

    // worldPositionStays keeps the world placement. A null parent makes the object a root.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        if constexpr (std::is_base_of_v<Transform, T>) {
            ReplaceTransform(std::move(c));
        } else {
            Attach(std::move(c));
        }
        return raw;
    }
    // Adds a component made elsewhere (the template registry, Instantiate).
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    // Depth first, this object first. Inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Scene;
    friend class Component;
    GameObject(Scene* scene, std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->destroying_) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> c);
    void ReplaceTransform(std::unique_ptr<Component> t);
    std::unique_ptr<GameObject> Detach();
    // Runs Awake/OnEnable or OnDisable after activeInHierarchy changed below this object.
    void PropagateActivation(bool nowActive);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    // Every write of activeSelf_ or parent_ calls this: it drops every object's remembered
    // ActiveInHierarchy answer (the render walk and the update passes ask it of every component,
    // every frame, and the answer walks up to the root).
    static void HierarchyChanged() { ++hierarchyEpoch_; }
    bool RecomputeActive() const;

    bool activeSelf_ = true;
    bool destroying_ = false;
    GameObject* parent_ = nullptr;
    // ActiveInHierarchy's last answer, good while activeEpoch_ equals hierarchyEpoch_.
    static inline uint64_t hierarchyEpoch_ = 1;
    mutable uint64_t activeEpoch_ = 0;
    mutable bool activeInHierarchy_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine

#include "engine/core/Transform.h"
