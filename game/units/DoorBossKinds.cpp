/*
 * Fills two lookup tables at start-up: the boss factory gets a maker for each script name, and the
 * component registry gets a type for each component name.
 */
#include "units/DoorBossKinds.h"

#include "board/BossFactory.h"
#include "engine/assets/ComponentRegistry.h"
#include "units/BossDoorControl.h"
#include "units/Boss_LittleBuddha.h"
#include "units/Boss_SnowMan.h"
#include "units/BuddhaHand.h"
#include "units/IceCone.h"

namespace GameLogic {

void RegisterDoorBosses() {
    // The lambda makes a new boss on each call, and the caller owns it.
    BossFactory::RegisterBoss(Boss_LittleBuddha::kScriptName, [] { return std::make_unique<Boss_LittleBuddha>(); });
    BossFactory::RegisterBoss(Boss_SnowMan::kScriptName, [] { return std::make_unique<Boss_SnowMan>(); });
    engine::ComponentRegistry::Register<BuddhaHand>("BuddhaHand");
    engine::ComponentRegistry::Register<IceCone>("IceCone");
    engine::ComponentRegistry::Register<BossDoorControl>("BossDoorControl");
}

}  // namespace GameLogic
