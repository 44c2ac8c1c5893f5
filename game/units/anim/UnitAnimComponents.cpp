/*
 * Registers component types under the names templates use. The two engine names are looked up
 * first, so an earlier registration under either one is kept, while IdleAnimRandom is registered
 * on every call.
 */
#include "units/anim/UnitAnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/assets/ComponentRegistry.h"
#include "units/anim/IdleAnimRandom.h"

namespace GameLogic {

void RegisterUnitAnimComponents() {
    using engine::ComponentRegistry;
    if (!ComponentRegistry::Find("SkeletalAnimation")) ComponentRegistry::Register<engine::SkeletalAnimation>("SkeletalAnimation");
    if (!ComponentRegistry::Find("Animator")) ComponentRegistry::Register<engine::Animator>("Animator");
    ComponentRegistry::Register<IdleAnimRandom>("IdleAnimRandom");
}

}  // namespace GameLogic
