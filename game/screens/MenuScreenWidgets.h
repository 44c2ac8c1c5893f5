#pragma once
// Registers the template components of the chest pavilion, the inn, the smithy and the bag
// ("ChestItem", "TaskDailyItem", "WeaponItem", "WeaponEffect", "BagEquipItem"); run once at
// start-up beside the framework's widgets.
void RegisterMenuScreenWidgets();
