#pragma once
// Makes the screen widgets (and the engine UI components they build on) nameable in object
// templates. Called once at start-up before any screen is loaded; safe to call again.
void RegisterUIWidgets();
