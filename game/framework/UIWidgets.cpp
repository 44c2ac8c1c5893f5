#include "framework/UIWidgets.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"
#include "framework/UIButton.h"

void RegisterUIWidgets() {
    engine::UiComponents::Register();
    engine::ComponentRegistry::Register<UIButton>("UIButton");
}
