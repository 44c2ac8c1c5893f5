#pragma once
// Makes every engine component that object templates may name known to the template registry
// (render, UI, input colliders, animators, skeletal players, audio sources). The game calls it
// once at start-up, before any template is instanced; calling it again changes nothing.
namespace engine {

void RegisterEngineComponents();

}  // namespace engine
