#pragma once
// Registers the components of the tutorial overlay's template: "GuideMaskController",
// "GuideMaskLayer". Called once at start-up, beside the framework's widgets.
void RegisterGuideWidgets();
