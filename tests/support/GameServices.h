#pragma once
// Drops what a run of the game leaves behind once its scene is stopped: the object, resource and
// bundle managers, detached loads, queued asset loads and scheduled timers. Tests and benchmarks
// that start the game's scene call it after GameEntry::Stop, so the next run starts clean.
#include "engine/assets/AssetLoadQueue.h"
#include "framework/messaging/Scheduler.h"
#include "resources/AssetBundleManager.h"
#include "resources/AsyncOperationManager.h"
#include "resources/ObjectManager.h"
#include "resources/ResourceManager.h"

namespace test {

inline void ReleaseGameServices() {
    ABSystem::ObjectManager::DestroyInstance();
    ABSystem::ResourceManager::DestroyInstance();
    ABSystem::AssetBundleManager::DestroyInstance();
    ABSystem::AsyncOperationManager::DestroyDetached();
    engine::AssetLoadQueue::Clear();
    Scheduler::Instance().Clear();
}

}  // namespace test
