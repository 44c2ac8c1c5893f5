#pragma once
// Registers the board elites (the walker "Elite_1", the spitter "Elite_2", the charger
// "Elite_Snow") with the boss factory, and the spit's component "SnakeSpit" for templates.
// Safe to call again.
namespace GameLogic {

void RegisterEliteKinds();

}  // namespace GameLogic
