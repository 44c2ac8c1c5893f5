#pragma once
// Registers the template components of the chest pavilion and the inn ("ChestItem",
// "TaskDailyItem"); run once at start-up beside the framework's widgets.
void RegisterMenuScreenWidgets();
