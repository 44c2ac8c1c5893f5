/*
 * Builds and tears down scene objects and keeps their tree, activity and components in step. An
 * object is owned by its parent's children_ or, without a parent, by the scene's roots_, so
 * reparenting moves its unique_ptr between those lists. A change to activeSelf_ or parent_ first
 * bumps the shared epoch through HierarchyChanged; PropagateActivation then runs hooks down the
 * tree if the effective state changed.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/system/Log.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {
    // The Transform goes in first because ReplaceTransform counts on finding it at components_[0].
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
    scene_->Register(transform_);
    ++scene_->objectCount_;
}

GameObject::~GameObject() {
    // Children and components go with the object; the scene has already run their hooks.
    children_.clear();
    for (auto& c : components_) scene_->Unregister(c.get());
    components_.clear();
    --scene_->objectCount_;
}

GameObject* GameObject::FindInTree(std::string_view name, bool includeInactive) {
    if (destroying_ || (!includeInactive && !activeSelf_)) return nullptr;
    if (name_ == name) return this;
    for (auto& child : children_)
        if (GameObject* f = child->FindInTree(name, includeInactive)) return f;
    return nullptr;
}

bool GameObject::RecomputeActive() const {
    // The parent's answer is remembered on the way, so a frame's walk asks each object once.
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->ActiveInHierarchy());
    activeEpoch_ = hierarchyEpoch_;
    return activeInHierarchy_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent the flag changes but the effective state stays false, so no hooks
    // run.
    const bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    HierarchyChanged();
    if (parentActive && !destroying_) PropagateActivation(active);
}

void GameObject::PropagateActivation(bool nowActive) {
    // A hook may destroy this object or add components, so the loops recheck the ref and index
    // afresh instead of holding iterators.
    Ref<GameObject> self(this);
    if (nowActive) {
        for (size_t i = 0; i < components_.size() && self; ++i) scene_->Wake(components_[i].get());
    } else {
        scene_->StopRoutinesOf(*this);
        for (size_t i = 0; i < components_.size() && self; ++i) {
            Component* c = components_[i].get();
            if (c->onEnableCalled_) {
                // Cleared before the call, so a nested deactivation from within OnDisable does not
                // call it a second time.
                c->onEnableCalled_ = false;
                c->OnDisable();
            }
        }
    }
    for (size_t i = 0; self && i < children_.size(); ++i) {
        GameObject* child = children_[i].get();
        // A hook may have changed this object's state again; follow the current state.
        if (child->activeSelf_ && ActiveInHierarchy() == nowActive) child->PropagateActivation(nowActive);
    }
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

// Walks one name per slash: "a/b" looks for a among the children, then for b among the children of
// a. Empty parts are skipped, so "a//b" finds the same object. An empty path returns this object,
// while "/" alone returns nullptr.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (!part.empty()) {
            const GameObject* next = nullptr;
            for (auto& c : cur->children_)
                if (c->name_ == part && !c->destroying_) {
                    next = c.get();
                    break;
                }
            cur = next;
        }
        start = end + 1;
    }
    return cur == this ? (path.empty() ? const_cast<GameObject*>(this) : nullptr) : const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
    std::string path = "/" + name_;
    for (const GameObject* p = parent_; p; p = p->parent_) path = "/" + p->name_ + path;
    return path;
}

// Hands ownership to the caller, who must store the pointer: dropping it destroys the object.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            list.erase(it);
            parent_ = nullptr;
            HierarchyChanged();
            return owned;
        }
    }
    return nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Walking up from the new parent catches a cycle, including an object made its own parent,
    // before anything has changed.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("cannot make " + Path() + " a child of its own descendant " + parent->Path());
            return;
        }
    }
    // The old activity and world placement are read while the old parent is still in place.
    const bool wasActive = ActiveInHierarchy();
    const Vector3 worldPos = transform_->Position();
    const float worldRot = transform_->RotationZ();
    const Vector3 worldScale = transform_->LossyScale();

    std::unique_ptr<GameObject> owned = Detach();
    parent_ = parent;
    HierarchyChanged();
    (parent ? parent->children_ : scene_->roots_).push_back(std::move(owned));

    if (worldPositionStays) {
        transform_->SetPosition(worldPos);
        transform_->SetRotationZ(worldRot);
        Vector3 ps = parent ? parent->transform_->LossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 2 gives local scale 3. A zero parent scale keeps
        // the world value instead of dividing by zero.
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        transform_->SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive && activeSelf_ && !destroying_) PropagateActivation(nowActive);
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const int from = GetSiblingIndex();
    const int last = static_cast<int>(list.size()) - 1;
    const int to = std::clamp(index, 0, last);
    if (from == to) return;
    std::unique_ptr<GameObject> owned = std::move(list[static_cast<size_t>(from)]);
    // The target index counts places after this removal: moving A to 2 in A B C D leaves B C D,
    // then gives B C A D.
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* raw = component.get();
    // The run-time check sends a Transform to ReplaceTransform, so it takes the place of the
    // current one instead of joining it.
    if (dynamic_cast<Transform*>(raw)) ReplaceTransform(std::move(component));
    else Attach(std::move(component));
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    scene_->Register(raw);
    scene_->Wake(raw);
}

void GameObject::ReplaceTransform(std::unique_ptr<Component> t) {
    auto* fresh = static_cast<Transform*>(t.get());
    // Placement is copied and the old Transform unregistered before the assignment to
    // components_[0], which destroys it.
    fresh->CopyPlacementFrom(*transform_);
    fresh->gameObject_ = this;
    scene_->Unregister(transform_);
    components_[0] = std::move(t);
    transform_ = fresh;
    scene_->Register(fresh);
    scene_->Wake(fresh);
}

}  // namespace engine
