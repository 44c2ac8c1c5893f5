#pragma once
// The run report's "guide" block: {"tutorial": null or {"script", "step", "dialogue", "mask",
// "pointer", "drawing"}, "history": [...]}. The main-line guide adds its own fields ("progress",
// "current", "shown") beside them in GuideReport().
#include <nlohmann/json.hpp>

// The in-level tutorial's part: null when no script runs.
nlohmann::json TutorialReport();
nlohmann::json GuideReport();
