#pragma once
// A developer's switchboard on "Main" (the "test-data" scene adds it): set a flag and MyUpdate
// gives the material, weapon or chest named by the fields, as the test-data panel's buttons do,
// then clears the flag. Nothing in the game calls MyUpdate; IsPlayerInvincible and UnlockAllLevel
// are kept for the editor and read by nothing.
#include <cstdint>
#include <string>

#include "framework/states/MonoSingleton.h"

class GMConfig : public MonoSingleton<GMConfig> {
public:
    bool IsPlayerInvincible = false;
    bool UnlockAllLevel = false;
    uint32_t sourceid = 1;
    int sourcenum = 10;
    bool addSource = false;
    uint32_t weaponid = 101;
    bool addWeapon = false;
    uint32_t chestid = 999;
    bool addChest = false;

    // Adds itself to "/Main" (made when missing) unless one exists.
    static GMConfig* AddToMain(engine::Scene& scene);

    void AddSource();
    void AddWeapon();
    void AddChest();
    // Runs each operation whose flag is set and clears that flag.
    void MyUpdate();

    std::string TypeName() const override { return "GMConfig"; }
};
