#pragma once
// Registers the statue and snowman door bosses with the boss factory (by their script names) and
// their scene components ("BuddhaHand", "IceCone", "BossDoorControl") with the template reader.
// Called once at start-up by the factory; safe to call again.
namespace GameLogic {

void RegisterDoorBosses();

}  // namespace GameLogic
