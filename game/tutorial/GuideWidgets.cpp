#include "tutorial/GuideWidgets.h"

#include "engine/assets/ComponentRegistry.h"
#include "tutorial/GuideMaskController.h"
#include "tutorial/GuideMaskLayer.h"

void RegisterGuideWidgets() {
    engine::ComponentRegistry::Register<GuideMaskController>("GuideMaskController");
    engine::ComponentRegistry::Register<GuideMaskLayer>("GuideMaskLayer");
}
