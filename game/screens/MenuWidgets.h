#pragma once
// Makes the menu screens' cell components known to the template registry ("WeaponItem",
// "WeaponEffect", "BagEquipItem"). Called once at start-up beside the other widget registrations.
void RegisterMenuWidgets();
