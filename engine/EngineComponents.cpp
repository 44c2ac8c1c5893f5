/*
 * Render and UI types are registered by their own groups, the other three directly here. The
 * strings are the names that templates look up, so changing one breaks templates using it.
 */
#include "engine/EngineComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterEngineComponents() {
    RenderComponents::Register();
    UiComponents::Register();
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<SkeletalAnimation>("SkeletalAnimation");
    ComponentRegistry::Register<AudioSource>("AudioSource");
}

}  // namespace engine
