#pragma once
// Registers the vine owners (the plant door boss, the vine elite) with the boss factory and the
// components of their templates (TentacleConfig, SpikeWeed) with the template reader.
namespace GameLogic {

void RegisterPlantEnemies();

}  // namespace GameLogic
