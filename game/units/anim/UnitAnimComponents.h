#pragma once
// Makes the board pieces' animation components nameable in object templates: "IdleAnimRandom",
// and the engine's "SkeletalAnimation" and "Animator" they work with when nothing registered them
// yet. Called once at start-up before any piece template is loaded; safe to call again.
namespace GameLogic {

void RegisterUnitAnimComponents();

}  // namespace GameLogic
