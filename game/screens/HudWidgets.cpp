#include "screens/HudWidgets.h"

#include "engine/assets/ComponentRegistry.h"
#include "screens/GameUI_FightBtnState.h"
#include "screens/GameUI_GoalTipItem.h"

void RegisterHudWidgets() {
    engine::ComponentRegistry::Register<GameUI_FightBtnState>("GameUI_FightBtnState");
    engine::ComponentRegistry::Register<GameUI_GoalTipItem>("GameUI_GoalTipItem");
}
