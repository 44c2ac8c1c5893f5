#pragma once
// Registers the components of the tutorial overlay's template: "GuideMaskController",
// "GuideMaskLayer", and of the main-line guide's screen and guides. Called once at start-up, beside the framework's widgets.
void RegisterGuideWidgets();
