#pragma once
// Registers the components of the in-level display's template: "GameUI_FightBtnState",
// "GameUI_GoalTipItem"; and of the pickup overlay's: "IGSUI_SourceNumItem", "IGSUI_SourceFlyItem".
// Called once at start-up, beside the framework's widgets.
void RegisterHudWidgets();
