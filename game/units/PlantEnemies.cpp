/*
 * Ties the names used for vine enemies and their template components to the C++ types behind them.
 */
#include "units/PlantEnemies.h"

#include "board/BossFactory.h"
#include "engine/assets/ComponentRegistry.h"
#include "units/Boss_Plant.h"
#include "units/Elite_Vine.h"
#include "units/SpikeWeed.h"
#include "units/TentacleConfig.h"

namespace GameLogic {

void RegisterPlantEnemies() {
    // A factory is registered, not an object, so each call of it makes a new boss.
    BossFactory::RegisterBoss("Boss_Plant", [] { return std::make_unique<Boss_Plant>(); });
    BossFactory::RegisterBoss("Elite_Vine", [] { return std::make_unique<Elite_Vine>(); });
    engine::ComponentRegistry::Register<TentacleConfig>("TentacleConfig");
    engine::ComponentRegistry::Register<SpikeWeed>("SpikeWeed");
}

}  // namespace GameLogic
