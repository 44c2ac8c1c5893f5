#pragma once
// The platform buttons' shared wiring: a click on the UIButton of the component's own object runs
// `onClick` for as long as the component lives (nothing when the object has no UIButton).
#include <functional>

#include "engine/core/Component.h"

void ListenToOwnButton(engine::Component& owner, std::function<void()> onClick);
