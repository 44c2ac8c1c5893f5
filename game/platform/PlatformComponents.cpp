/*
 * Ties five component types, GameADManager among them, to the name strings the registry files them
 * under. PlatformServices::Prepare calls it, so the names are known before Attach is given a
 * scene.
 */
#include "platform/PlatformComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "platform/GameADManager.h"
#include "platform/InlandSdkTools.h"
#include "platform/JumpRelaxedGameBtn.h"
#include "platform/MoreGame.h"
#include "platform/UserCenterBtn.h"

void RegisterPlatformComponents() {
    engine::ComponentRegistry::Register<JumpRelaxedGameBtn>("JumpRelaxedGameBtn");
    engine::ComponentRegistry::Register<UserCenterBtn>("UserCenterBtn");
    engine::ComponentRegistry::Register<MoreGame>("MoreGame");
    engine::ComponentRegistry::Register<InlandSdkTools>("InlandSdkTools");
    engine::ComponentRegistry::Register<GameADManager>("GameADManager");
}
