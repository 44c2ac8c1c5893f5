/*
 * Turns flags into one-shot calls of TestData's static operations, so weapons and chests granted
 * here pass the same table row checks as those from the panel.
 */
#include "developer/GMConfig.h"

#include "developer/TestData.h"
#include "engine/core/GameObject.h"

GMConfig* GMConfig::AddToMain(engine::Scene& scene) {
    if (GMConfig* existing = scene.FindObjectOfType<GMConfig>(true)) return existing;
    engine::GameObject* main = scene.Find("/Main");
    if (!main) main = scene.CreateObject("Main");
    return main->AddComponent<GMConfig>();
}

void GMConfig::AddSource() { TestData::ObtainSource(sourceid, sourcenum); }
void GMConfig::AddWeapon() { TestData::CreateWeapon(weaponid); }
void GMConfig::AddChest() { TestData::AddChestById(chestid); }

void GMConfig::MyUpdate() {
    // Cleared before the call, so a flag raised again during the call survives until the next
    // MyUpdate.
    if (addSource) {
        addSource = false;
        AddSource();
    }
    if (addWeapon) {
        addWeapon = false;
        AddWeapon();
    }
    if (addChest) {
        addChest = false;
        AddChest();
    }
}
