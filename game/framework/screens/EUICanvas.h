#pragma once
// The layer a screen lives on: one of the three canvases under "/UIRoot". Their drawing order is
// set on the canvases; within a canvas the screen brought up last is in front.
enum class EUICanvas { Bottom = 0, Middle = 1, Top = 2 };
