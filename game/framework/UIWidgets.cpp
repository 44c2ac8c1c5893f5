#include "framework/UIWidgets.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"
#include "engine/anim/Animator.h"
#include "framework/UIButton.h"
#include "framework/UICloseAnimComplete.h"

void RegisterUIWidgets() {
    engine::UiComponents::Register();
    // Animated screens' views carry an animator; its owner registers it when it does, not replaced here.
    if (!engine::ComponentRegistry::Find("Animator")) engine::ComponentRegistry::Register<engine::Animator>("Animator");
    UICloseAnimComplete::RegisterHook();
    engine::ComponentRegistry::Register<UIButton>("UIButton");
}
