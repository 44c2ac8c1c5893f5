/*
 * Reaches the transform, scene and coroutines through the owning object, and gives null or does
 * nothing without one. Enabling is left to the scene's Wake, while disabling runs OnDisable
 * directly.
 */
#include "engine/core/Component.h"

#include <typeinfo>

#include "engine/core/Scene.h"
#include "engine/system/TypeName.h"

namespace engine {

Transform* Component::GetTransform() const { return gameObject_ ? gameObject_->GetTransform() : nullptr; }

Scene* Component::GetScene() const { return gameObject_ ? gameObject_->GetScene() : nullptr; }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroying_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || destroying_) return;
    Scene* scene = gameObject_->GetScene();
    if (enabled) {
        if (scene) scene->Wake(this);
    } else if (onEnableCalled_) {
        // Cleared before the hook, so a nested disable cannot run OnDisable twice for one
        // OnEnable.
        onEnableCalled_ = false;
        OnDisable();
    }
}

RoutineId Component::StartCoroutine(Routine routine) {
    Scene* scene = GetScene();
    // The routine is dropped unrun; callers cannot tell this 0 from a routine that finished in its
    // first run.
    if (!scene) return 0;
    return scene->StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    if (Scene* scene = GetScene()) scene->StopRoutine(id);
}

void Component::StopAllCoroutines() {
    if (Scene* scene = GetScene()) scene->StopRoutinesOf(*this);
}

std::string Component::TypeName() const { return DottedTypeName(typeid(*this)); }

}  // namespace engine
