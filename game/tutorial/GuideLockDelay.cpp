/*
 * Switches its own object on with a fresh deadline and off once game time passes it, so repeated
 * calls extend the lock.
 */
#include "tutorial/GuideLockDelay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void GuideLockDelay::SetCloseTime() {
    CloseTime = engine::Time::GameTime() + kLockSeconds;
    GetGameObject()->SetActive(true);
}

void GuideLockDelay::Update() {
    if (engine::Time::GameTime() > CloseTime) GetGameObject()->SetActive(false);
}
