#pragma once
// Registers the components of the in-level display's template: "GameUI_FightBtnState",
// "GameUI_GoalTipItem". Called once at start-up, beside the framework's widgets.
void RegisterHudWidgets();
